// The menu's information page: the controls, the time of day, the place, the music that
// plays and the transition-picture wait, which Up and Down change.
#include <cstdio>
#include <ctime>

#include "core/input.h"
#include "core/map_state.h"
#include "core/panel.h"
#include "menus/ingame_menu.h"
#include "menus/menu_pages.h"
#include "render/game_textures.h"
#include "render/text.h"
#include "sound/music.h"
#include "story/text_lines.h"

static const uint32_t kInfoColour = 0xFFC8C8C8u;

// The place names, read from the game's texts by the game start.
static char g_PlaceBytes[4096];
static const char* g_PlaceLines[64];
static TextLines g_PlaceNames{g_PlaceBytes, sizeof g_PlaceBytes, g_PlaceLines, 64, 0};

void LoadPlaceNames() {
    LoadTextLines("DATA\\TEXT\\places.txt", &g_PlaceNames);
}

const char* PlaceName(int32_t place) {
    return TextLine(g_PlaceNames, place);
}

// Up or Down held moves the wait by 1 a frame, by 10 once either has been held 100 frames.
static void ChangeTransitionWait() {
    const bool up = MenuUpDown(), down = MenuDownDown();
    if (!up && !down && (PadFlags & (PAD_UP | PAD_DOWN)) == 0) {
        waitHold = 0;
        return;
    }
    const int32_t step = waitHold >= 100 ? 10 : 1;
    if (up)
        TransitionWait =
            TransitionWait + step > TRANSITION_WAIT_MAX ? TRANSITION_WAIT_MAX : TransitionWait + step;
    if (down) TransitionWait = TransitionWait - step < 0 ? 0 : TransitionWait - step;
    waitHold += 1;
}

static void DrawInfoLabels() {
    SpriteQuad* q = &StatusPanel.menuCursorWide;
    DrawMenuPiece(&g_PanelSheet, q, 224, 32, 400, 320, 0.78125f, 1.0f, 0, 0.03125f, 255);
    static const float kLabelV[4] = {0.59375f, 0.65625f, 0.71875f, 0.84375f};
    for (int i = 0; i < 4; i++) {
        DrawMenuPiece(&g_PanelSheet, q, 160, 32, 0, 320.0f + 32.0f * static_cast<float>(i), 0.8125f, 0.96875f,
                      kLabelV[i], kLabelV[i] + 0.03125f, 255);
    }
}

void FormatMenuClock(const struct tm& t, char* out, size_t size) {
    snprintf(out, size, "%02d時%02d分%02d秒", t.tm_hour, t.tm_min, t.tm_sec);
}

void RunInfoPage() {
    const float half = JoystickPresent ? 0.5f : 0.0f;
    DrawMenuPiece(&g_ControlsTex, &StatusPanel.menuBackground, 640, 240, 0, 64, 0, 1, half, half + 0.5f, 255);
    DrawInfoLabels();
    char text[100];
    const time_t now = time(nullptr);
    const struct tm* local = localtime(&now);
    if (local) {
        FormatMenuClock(*local, text, sizeof text);
        DrawLabel(text, 160, 330, kInfoColour);
    }
    DrawLabel(PlaceName(CurrentPlace()), 160, 362, kInfoColour);
    DrawLabel(GetMusicTitle(g_CurrentTrack), 160, 394, kInfoColour);
    ChangeTransitionWait();
    if (TransitionWait == 0) {
        DrawLabel("ロード無し", 160, 426, kInfoColour);
    } else {
        snprintf(text, sizeof text, "↑：%dmc(1/1000秒)：↓", TransitionWait);
        DrawLabel(text, 160, 426, kInfoColour);
    }
}
