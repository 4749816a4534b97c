// The ending with its choices (modes 9 and 10) and the carry-over slot choice (mode 11).
#pragma once

void PrepareEnding();
void RunEnding();
void RunCarryOverSlots();
