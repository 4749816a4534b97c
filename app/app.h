// Process entry, the paced message loop and the per-frame dispatch.
#pragma once
#include "core/shell.h"

// Runs start-up, the loop and shutdown; gameDir null means the folder of the executable.
// Returns the exit code of the quit message, or 0 when start-up fails.
int GameMain(const char* gameDir);

// Answers to the two start-up questions given before GameMain (the command line): 1 yes,
// 0 no, -1 ask as usual.
void SetStartAnswers(int fullscreen, int smooth);

// A program's own look at each frame (the SDL test driver scripts its keys and takes its
// snapshot here): `before` runs ahead of the frame's input, `after` once it is drawn.
// Frames count from 1; null hooks do nothing.
void SetFrameWatch(void (*before)(uint32_t frame), void (*after)(uint32_t frame));

// One frame: input, clear, the mode handler, present.
void RunFrame();
// Releases every device object, texture slot and sound slot; safe to run twice.
void ReleaseAll();
