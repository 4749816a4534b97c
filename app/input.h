// The joystick side of the shell: opening it and turning a reading into PadFlags.
#pragma once
#include <cstdint>

#include "core/input.h"

bool InitJoystick();
void PollJoystick();
struct JoyState;
// Builds the flag word from one reading.
uint32_t PadFlagsFromJoy(const JoyState& joy);
