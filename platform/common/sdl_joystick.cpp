#include "platform/common/sdl_joystick.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/common/input_map.h"

namespace {

SDL_Joystick* g_Joystick = nullptr;
SDL_GameController* g_Controller = nullptr;  // set when the joystick is a known game pad
bool g_Started = false;

// Opens the first device: as a game controller when SDL knows its layout (its own database,
// SDL_GAMECONTROLLERCONFIG, or the mappings file), else as a plain joystick.
bool OpenFirst() {
    for (int i = 0; i < SDL_NumJoysticks() && !g_Joystick; i++) {
        if (SDL_IsGameController(i)) {
            g_Controller = SDL_GameControllerOpen(i);
            if (g_Controller) {
                g_Joystick = SDL_GameControllerGetJoystick(g_Controller);
                continue;
            }
        }
        g_Joystick = SDL_JoystickOpen(i);
        if (g_Joystick) {
            const char* name = SDL_JoystickName(g_Joystick);
            fprintf(stderr, "miravel2: no pad layout is known for \"%s\"; its buttons are read as numbered\n",
                    name ? name : "?");
        }
    }
    return g_Joystick != nullptr;
}

void CloseDevice() {
    if (g_Controller)
        SDL_GameControllerClose(g_Controller);
    else if (g_Joystick)
        SDL_JoystickClose(g_Joystick);
    g_Controller = nullptr;
    g_Joystick = nullptr;
}

// A game pad's buttons in the places of the plain joystick's buttons, so that one table of
// the game reads both: face buttons B = confirm and specials, A = jump and cancel, X = attack,
// Y the fourth; Start the menu; the pad's cross as buttons 12-15.
struct PadPlace {
    SDL_GameControllerButton button;
    int place;
};
const PadPlace kPadPlaces[] = {
    {SDL_CONTROLLER_BUTTON_Y, 0},
    {SDL_CONTROLLER_BUTTON_B, 1},
    {SDL_CONTROLLER_BUTTON_A, 2},
    {SDL_CONTROLLER_BUTTON_X, 3},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
    {SDL_CONTROLLER_BUTTON_BACK, 9},
    {SDL_CONTROLLER_BUTTON_START, 8},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 12},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 13},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 14},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 15},
};

void ReadController(JoyState* out) {
    out->x = JoyAxisValue(SDL_GameControllerGetAxis(g_Controller, SDL_CONTROLLER_AXIS_LEFTX));
    out->y = JoyAxisValue(SDL_GameControllerGetAxis(g_Controller, SDL_CONTROLLER_AXIS_LEFTY));
    for (const PadPlace& p : kPadPlaces)
        if (SDL_GameControllerGetButton(g_Controller, p.button)) out->buttons[p.place] = 0x80;
    // The triggers count as the shoulder buttons' second pair.
    if (SDL_GameControllerGetAxis(g_Controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 16000)
        out->buttons[6] = 0x80;
    if (SDL_GameControllerGetAxis(g_Controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 16000)
        out->buttons[7] = 0x80;
}

void ReadJoystick(JoyState* out) {
    out->x = JoyAxisValue(SDL_JoystickGetAxis(g_Joystick, 0));
    out->y = JoyAxisValue(SDL_JoystickGetAxis(g_Joystick, 1));
    int buttons = SDL_JoystickNumButtons(g_Joystick);
    for (int i = 0; i < 32 && i < buttons; i++)
        out->buttons[i] = SDL_JoystickGetButton(g_Joystick, i) ? 0x80 : 0;
}

}  // namespace

bool SdlJoystickInit(const char* mappingsPath) {
    if (!g_Started) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
        // Polled, not evented: axis motion would only flood the message queue.
        SDL_JoystickEventState(SDL_IGNORE);
        SDL_GameControllerEventState(SDL_IGNORE);
        g_Started = true;
        SdlLoadControllerMappings(mappingsPath);
    }
    return g_Joystick || OpenFirst();
}

int SdlLoadControllerMappings(const char* path) {
    FILE* f = path ? fopen(path, "rb") : nullptr;
    if (!f) return 0;  // no file: nothing to add
    fclose(f);
    const int added = SDL_GameControllerAddMappingsFromFile(path);
    if (added <= 0) {
        fprintf(stderr, "miravel2: no pad layout could be read from %s; pads keep their own layouts\n", path);
        return -1;
    }
    return added;
}

bool SdlJoystickIsController() {
    return g_Controller != nullptr;
}

int SdlJoystickPoll(JoyState* out) {
    memset(out, 0, sizeof *out);
    if (!g_Started) return JOY_FAILED;
    SDL_JoystickUpdate();
    if (g_Joystick && !SDL_JoystickGetAttached(g_Joystick)) {
        CloseDevice();
        return JOY_LOST;
    }
    if (!g_Joystick && !OpenFirst()) return JOY_LOST;
    if (g_Controller)
        ReadController(out);
    else
        ReadJoystick(out);
    return JOY_OK;
}

void SdlJoystickClose() {
    CloseDevice();
    if (g_Started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    g_Started = false;
}
