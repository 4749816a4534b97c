// Keyboard snapshot from the key events received; the first SDL joystick, polled.
#include <SDL.h>

#include "platform/common/input_map.h"
#include "platform/common/sdl_joystick.h"
#include "platform/input.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system.h"

namespace {
uint8_t s_KeysDown[SDL_NUM_SCANCODES];  // by scancode, 1 = down
}

void SdlNoteKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return;
    const int sc = e.key.keysym.scancode;
    if (sc > 0 && sc < SDL_NUM_SCANCODES) s_KeysDown[sc] = e.type == SDL_KEYDOWN ? 1 : 0;
}

// The events waiting are taken first, so the snapshot holds every key pressed so far.
bool input_GetKeyboardState(uint8_t keys[256]) {
    SdlPumpEvents();
    FillKeyState(s_KeysDown, SDL_NUM_SCANCODES, keys);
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
