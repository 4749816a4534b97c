// The splash (511 frames, it cannot be skipped) and the title.
#include "menus/splash_title.h"

#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "render/game_textures.h"
#include "render/text.h"
#include "render/texture.h"
#include "sound/music.h"

int32_t SplashCounter;
int32_t g_TitleAngle;
// 2 turns the ring forward one degree a frame and 3 turns it backward; see TurnRing.
int32_t g_TitleDir = 2;
int32_t TitleHardPresses;
// Starts at 1, so a key already held when the title first runs does not act.
uint8_t TitleLatch = 1;
SpriteQuad TitleStrips[3];
SpriteQuad TitleSidePanel;

void PrepareSplash() {
    LoadTexture(&g_SplashTex, "DATA/AE00206.xml");
    if (FatalShown()) return;
    InitQuad(&g_ScreenQuad, 640, 480, 255);
    SetQuadUV(&g_ScreenQuad, 0, 0.625f, 0, 0.46875f);
    g_Frame = 5;
}

void RunSplash() {
    if (SplashCounter >= SPLASH_LAST_COUNT) {
        g_Frame = 0;
    } else {
        SplashCounter += 1;
    }
    // Counter values below 255 serve as the grey level of the first picture, so at counter 128 its
    // colour is 128, 128, 128. The second picture then shows until SPLASH_LAST_COUNT. After that
    // the counter stops rising and g_Frame is set to 0 each frame.
    if (SplashCounter < 255) {
        // The first picture brightens from black; the captions stay at full brightness.
        ResizeQuad(&g_ScreenQuad, 640, 480, 255);
        SetQuadColor(&g_ScreenQuad, SplashCounter, SplashCounter, SplashCounter);
        SetQuadUV(&g_ScreenQuad, 0, 0.625f, 0, 0.46875f);
        DrawQuad(&g_SplashTex, &g_ScreenQuad);
        // The same quad is resized for the caption and cut from the sheet's right column; a second
        // line below it appears only with a joystick.
        ResizeQuad(&g_ScreenQuad, 192, 32, 255);
        PlaceQuad(&g_ScreenQuad, 0, 416);
        SetQuadUV(&g_ScreenQuad, 0.625f, 0.8125f, 0, 0.03125f);
        DrawQuad(&g_SplashTex, &g_ScreenQuad);
        if (JoystickPresent) {
            PlaceQuad(&g_ScreenQuad, 0, 448);
            SetQuadUV(&g_ScreenQuad, 0.625f, 0.8125f, 0.03125f, 0.0625f);
            DrawQuad(&g_SplashTex, &g_ScreenQuad);
        }
    } else if (SplashCounter < SPLASH_LAST_COUNT) {
        ResizeQuad(&g_ScreenQuad, 640, 480, 255);
        SetQuadColor(&g_ScreenQuad, 255, 255, 255);
        SetQuadUV(&g_ScreenQuad, 0, 0.625f, 0.46875f, 0.9375f);
        DrawQuad(&g_SplashTex, &g_ScreenQuad);
    }
}

const char* TitlePictureFile(int32_t loadData) {
    switch (loadData) {
        case 0:
            return "DATA/AE00314.xml";
        case 5:
            return "DATA/AE00331.xml";
        case 8:
            return "DATA/AE00328.xml";
        default:
            return "DATA/AE00138.xml";
    }
}

bool TitleStopsAt(int32_t angle, int32_t loadData) {
    // The ring halts at 0 and 270 always, and at 180 only with the cleared mark; 90 is always
    // passed through.
    if (angle == 0 || angle == 270) return true;
    return angle == 180 && loadData == PROGRESS_MARK_CLEARED;
}

void PrepareTitle() {
    for (int i = 0; i < 5; ++i) StopMedia();
    // The picture chosen at the first title stays for the whole run of the program.
    if (g_TitleTex == nullptr) {
        LoadTexture(&g_TitleTex, TitlePictureFile(g_LoadData));
        if (FatalShown()) return;
    }
    InitQuad(&g_TitleQuad, 640, 480, 255);
    SetQuadUV(&g_TitleQuad, 0, 0.625f, 0, 0.9375f);
    PlaceQuad(&g_TitleQuad, 0, 0);
    for (int i = 0; i < 3; ++i) {
        InitQuad(&TitleStrips[i], 32, 320, 255);
        SetQuadUV(&TitleStrips[i], 0.84375f + 0.03125f * i, 0.875f + 0.03125f * i, 0.3125f, 0.9375f);
        PlaceQuad(&TitleStrips[i], 608, 160);
    }
    InitQuad(&TitleSidePanel, 192, 320, 255);
    SetQuadUV(&TitleSidePanel, 0.65625f, 0.84375f, 0.3125f, 0.9375f);
    PlaceQuad(&TitleSidePanel, 448, 160);
    g_Frame = 1;
}

static bool Held(uint8_t vk, uint32_t pad) {
    return KeyDown(vk) || (PadFlags & pad) != 0;
}
static bool Pressed(uint8_t vk, uint32_t pad) {
    return TitleLatch == 0 && Held(vk, pad);
}

static void TurnRing() {
    // Between stops the angle moves one degree a frame in g_TitleDir. From 0, Right steps to 1 and
    // the ring runs on to 180 with the cleared mark, otherwise to 270. Left steps to -1, which
    // RunTitle wraps to 359, and the ring runs down to 270.
    if (g_TitleAngle % 90 != 0 || !TitleStopsAt(g_TitleAngle, g_LoadData)) {
        g_TitleAngle += g_TitleDir == 2 ? 1 : -1;
        return;
    }
    if (Pressed(VK_LEFT, PAD_LEFT)) {
        g_TitleAngle -= 1;
        g_TitleDir = 3;
        TitleHardPresses = 0;
    }
    if (Pressed(VK_RIGHT, PAD_RIGHT)) {
        g_TitleAngle += 1;
        g_TitleDir = 2;
        TitleHardPresses = 0;
    }
}

static void ChooseLevel() {
    const bool down = Pressed(VK_DOWN, PAD_DOWN);
    const bool up = Pressed(VK_UP, PAD_UP);
    // Down stops at LEVEL_HARD. From LEVEL_EXCITED_HARD only Up moves the level, back to
    // LEVEL_HARD.
    if (down && g_GameLevel < LEVEL_HARD) g_GameLevel += 1;
    if (up && g_GameLevel != LEVEL_EASY) {
        g_GameLevel -= 1;
        TitleHardPresses = 0;
    }
    // Five more presses of Down at "Hard?" open the hidden level.
    if (down && g_GameLevel == LEVEL_HARD) {
        // The Down that reaches Hard already counts as 1. From Normal it takes that press, four
        // more, and then one that opens the hidden level. An Up or a turn of the ring starts the
        // count again.
        if (TitleHardPresses < 5) {
            TitleHardPresses += 1;
        } else {
            g_GameLevel = LEVEL_EXCITED_HARD;
        }
    }
}

static void Confirm() {
    if (!Held(VK_X, PAD_X)) return;
    // The gallery strip only exists with the 777 mark; without it the ring merely passes
    // 180 and confirming there does nothing.
    if (g_TitleAngle == 180 && g_LoadData == PROGRESS_MARK_CLEARED) {
        KeyHeld = 1;
        g_Frame = 6;
    } else if (g_TitleAngle == 270) {
        SaveMenuOpen = 1;
        SaveMenuStep = 2;
        g_Frame = 2;
    } else if (g_TitleAngle == 0) {
        g_Frame = 2;
    }
}

static void DrawLevelNames() {
    static const char* const kNames[3] = {"Easy", "Normal", "Hard?"};
    for (int i = 0; i < 3; ++i) {
        // Only levels 0 to 2 light a name; at LEVEL_EXCITED_HARD all three stay grey and a red
        // line is added below them.
        DrawLabel(kNames[i], 320, 160.0f + 20 * i, g_GameLevel == i ? 0xFFFFFFFFu : 0xFF9B9B9Bu);
    }
    if (g_GameLevel == LEVEL_EXCITED_HARD) DrawLabel("ExcitedHard", 320, 220, 0xFFC80000u);
}

void RunTitle() {
    TurnRing();
    // Level choice is live at 180 even while the ring is only passing it without the cleared mark.
    const bool levelShown = g_TitleAngle == 0 || g_TitleAngle == 180;
    if (levelShown) ChooseLevel();
    Confirm();
    // Wrapped after the turn and before drawing, so the strips start from an angle in 0 to 359.
    if (g_TitleAngle >= 360) g_TitleAngle = 0;
    if (g_TitleAngle < 0) g_TitleAngle = 359;

    DrawQuad(&g_TitleTex, &g_TitleQuad);
    DrawQuadRotated(&g_TitleTex, &TitleStrips[0], static_cast<float>(g_TitleAngle));
    DrawQuadRotated(&g_TitleTex, &TitleStrips[1], static_cast<float>(g_TitleAngle + 90));
    if (g_LoadData == PROGRESS_MARK_CLEARED) {
        DrawQuadRotated(&g_TitleTex, &TitleStrips[2], static_cast<float>(g_TitleAngle + 180));
    }
    DrawQuad(&g_TitleTex, &TitleSidePanel);
    if (g_TitleAngle == 0 || g_TitleAngle == 180) DrawLevelNames();

    // Left and Right also go through Pressed, so they too wait until Down, Up, Space and X are all
    // released.
    TitleLatch =
        (Held(VK_DOWN, PAD_DOWN) || Held(VK_UP, PAD_UP) || Held(VK_SPACE, PAD_SPACE) || Held(VK_X, PAD_X))
            ? 1
            : 0;
}
