// What the shell shares with every area: the top-level mode, the progress mark, the
// start-up answers and the fatal-error boxes.
#pragma once
#include <cstdint>

// Top-level mode, see the table in app/frame.cpp.
extern uint8_t g_Frame;
extern uint8_t g_Windowed;  // 1 = windowed, 0 = full screen
extern uint8_t g_Smooth;    // 1 = linear magnification
extern int32_t g_LoadData;  // progress mark from Save/LoadData.dat

// Fatal error during play: releases everything, shows the box, then closes the program.
void FatalBox(const char* caption, const char* text);
// Fatal error of a platform object at start-up: releases everything, shows "ERROR".
void InitFailBox(const char* message);
// True once a fatal box was shown: handlers stop drawing and loading after it.
bool FatalShown();
// Forgets a shown fatal box so the shell can start again in the same process (tests).
void ClearFatalBox();
// The shell hands in its release of every device object, texture and sound slot, which
// both boxes run before they show.
void SetFatalRelease(void (*releaseAll)());
