// Keyboard snapshot from SDL's key array; the first SDL joystick, polled.
#include <SDL.h>

#include "platform/common/input_map.h"
#include "platform/common/sdl_joystick.h"
#include "platform/input.h"
#include "platform/system.h"

bool input_GetKeyboardState(uint8_t keys[256]) {
    SDL_PumpEvents();
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    FillKeyState(state, count, keys);
    return true;
}

// Pad layouts of the player's own beside the saves, on top of SDL's database and
// SDL_GAMECONTROLLERCONFIG.
bool input_InitJoystick() {
    char path[1024];
    return SdlJoystickInit(sys_GamePath("Save/gamecontrollerdb.txt", path, sizeof path));
}
int input_PollJoystick(JoyState* out) {
    return SdlJoystickPoll(out);
}
void input_CloseJoystick() {
    SdlJoystickClose();
}
