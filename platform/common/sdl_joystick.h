// The first SDL joystick, polled each frame: a known game pad through SDL's controller
// layout, anything else by its raw buttons. Shared code so that the tests can drive it
// with SDL's virtual joysticks; the game reaches it through input.h.
#pragma once
#include "platform/input.h"

// Starts the pads (with the layouts of the mappings file, if any); true when one is open.
bool SdlJoystickInit(const char* mappingsPath = nullptr);
// Adds the pad layouts of a mappings file (SDL's text format); the number added, 0 without
// the file, -1 for a file with no layout SDL can read (said on stderr; nothing changes).
int SdlLoadControllerMappings(const char* path);
// The open device is read through a game-pad layout.
bool SdlJoystickIsController();
// JOY_LOST when the joystick went away (the next poll looks for one again),
// JOY_FAILED before a successful init of the subsystem.
int SdlJoystickPoll(JoyState* out);
void SdlJoystickClose();
