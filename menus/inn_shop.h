// The inn and the shop, opened at their doors.
#pragma once

void InnEnter();
bool InnRun();  // true when closed
void ShopEnter();
bool ShopRun();  // true when closed
