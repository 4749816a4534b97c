// The save screen at save points and the load screen of the title's continue strip.
#pragma once

void SaveMenuEnter();
void SaveMenuRun();
void SaveMenuDraw();
void LoadMenuEnter();
void LoadMenuRun();
void LoadMenuDraw();
// The save screen's cursor back to the first slot (the first game start).
void ResetSaveSlotCursor();
