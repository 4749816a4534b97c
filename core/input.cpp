// Storage of the frame's input snapshot.
#include "core/input.h"

uint8_t KeyState[256];
uint32_t PadFlags;
uint8_t JoystickPresent;
