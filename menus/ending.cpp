/*
 * Plays the ending and collects the choices for the next game. EndingEnter writes the progress
 * mark above Easy, loads every picture, sets up a full-screen quad, starts the media file, stamps
 * the clock and moves on to mode 10. EndingRun then shows one picture per time slice. Once the
 * last picture is up, it runs the choice menu each frame. CarryOver is shared with the slot
 * screen, which reads the carry flags, the next level and the slot names.
 */
#include "menus/ending.h"

#include "core/game_clock.h"
#include "core/input.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "render/quad.h"
#include "render/text.h"
#include "render/texture.h"
#include "sound/music.h"

CarryOverRecord CarryOver;
uint8_t EndingLatch = 1;
TextureSlot EndingPictures[ENDING_PICTURE_SLOTS];
const char* const kEndingPictureFiles[ENDING_PICTURES] = {
    "DATA/AE01012.xml", "DATA/AE01024.xml", "DATA/AE01033.xml", "DATA/AE01048.xml", "DATA/AE01054.xml",
    "DATA/AE01060.xml", "DATA/AE01074.xml", "DATA/AE01086.xml", "DATA/AE01095.xml", "DATA/AE01108.xml",
    "DATA/AE01111.xml", "DATA/AE01120.xml", "DATA/AE01139.xml", "DATA/AE01142.xml", "DATA/AE01156.xml",
    "DATA/AE01169.xml", "DATA/AE01174.xml", "DATA/AE01183.xml", "DATA/AE01195.xml", "DATA/AE01208.xml",
    "DATA/AE01219.xml", "DATA/AE01225.xml", "DATA/AE01237.xml", "DATA/AE01249.xml", "DATA/AE01253.xml",
    "DATA/AE01269.xml", "DATA/AE01277.xml",
};

namespace {

SpriteQuad g_EndingQuad;

bool Held(uint8_t vk, uint32_t pad) {
    return KeyDown(vk) || (PadFlags & pad) != 0;
}

// Up and Down pick the row; Left and Right turn a carry flag off and on, or step the
// next game level (where the hidden fourth level can be chosen directly).
void ChooseCarryOver() {
    // Input counts only when none of these keys was held last frame, so holding a key changes the
    // choice once per press and not once per frame.
    const bool free = EndingLatch == 0;
    if (free && Held(VK_UP, PAD_UP) && CarryOver.cursor > 0) CarryOver.cursor -= 1;
    if (free && Held(VK_DOWN, PAD_DOWN) && CarryOver.cursor < 4) CarryOver.cursor += 1;
    const bool left = free && Held(VK_LEFT, PAD_LEFT);
    const bool right = free && Held(VK_RIGHT, PAD_RIGHT);
    if (CarryOver.cursor < 4) {
        // The cursor rows 0 to 3 are the carry flags and row 4 is the next game level; the
        // reference writes straight into CarryOver.
        int32_t& flag = CarryOver.carry[CarryOver.cursor];
        if (left && flag == 1) flag = 0;
        if (right && flag == 0) flag = 1;
    } else {
        // The level is clamped between LEVEL_EASY and LEVEL_EXCITED_HARD and never wraps.
        if (left && CarryOver.nextLevel > LEVEL_EASY) CarryOver.nextLevel -= 1;
        if (right && CarryOver.nextLevel < LEVEL_EXCITED_HARD) CarryOver.nextLevel += 1;
    }
    // The latch is set after the keys are read, so it takes effect from the next frame.
    EndingLatch =
        Held(VK_UP, PAD_UP) || Held(VK_DOWN, PAD_DOWN) || Held(VK_LEFT, PAD_LEFT) || Held(VK_RIGHT, PAD_RIGHT)
            ? 1
            : 0;
}

void DrawCarryOverChoice() {
    static const char* const kRows[5] = {"主人公レベル引継ぎ", "お金引継ぎ", "アイテム引継ぎ", "花札引継ぎ",
                                         "次回ゲームレベル選択"};
    static const char* const kLevels[4] = {"Easy", "Normal", "Hard", "ExitedHard"};
    DrawLabel("そのまま止める場合は「Ｎ」実行は「Ｙ」", 12, 12, 0xFF000000u);
    for (int r = 0; r < 5; ++r) {
        // Rows sit 12 apart, for example row 4 at y 134.
        const float y = 86.0f + 12 * r;
        DrawLabel(kRows[r], 66, y, r == CarryOver.cursor ? 0xFF000000u : 0xFF9B9B9Bu);
        const char* value =
            r < 4 ? (CarryOver.carry[r] ? "ＯＮ" : "ＯＦＦ") : kLevels[CarryOver.nextLevel & 3];
        DrawLabel(value, 320, y, 0xFF000000u);
    }
}

}  // namespace

void EndingEnter() {
    if (g_GameLevel != LEVEL_EASY) {
        g_LoadData = PROGRESS_MARK_CLEARED;
        WriteProgressMark(g_LoadData);
    }
    for (int i = 0; i < ENDING_PICTURES; ++i) {
        LoadTexture(&EndingPictures[i], kEndingPictureFiles[i]);
        // On the first failed load this returns with g_Frame unchanged, so mode 10 is never
        // entered.
        if (FatalShown()) return;
    }
    InitQuad(&g_EndingQuad, 640, 480, 255);
    SetQuadUV(&g_EndingQuad, 0, 1, 0, 1);
    PlaceQuad(&g_EndingQuad, 0, 0);
    PlayMedia("DATA/AE00739.xml");
    CarryOver.startTime = CarryOver.currentTime = GameTimeMs();
    g_Frame = 10;
}

void EndingRun() {
    CarryOver.currentTime = GameTimeMs();
    // Elapsed time as an unsigned difference, so the clock wrapping round changes nothing.
    const uint32_t elapsed = CarryOver.currentTime - CarryOver.startTime;
    // For example, 20000 ms elapsed gives picture 2, and 234000 ms or more holds at picture 26.
    CarryOver.picture =
        elapsed >= uint32_t(ENDING_CHOICE_MS) ? ENDING_PICTURES - 1 : int32_t(elapsed / ENDING_PICTURE_MS);
    DrawQuad(&EndingPictures[CarryOver.picture], &g_EndingQuad);
    if (CarryOver.picture != ENDING_PICTURES - 1) return;

    ChooseCarryOver();
    DrawCarryOverChoice();
    if (KeyDown(VK_N)) g_Frame = 0;
    // Y moves to the slot screen only when the slot names could be read.
    if (KeyDown(VK_Y) && ReadSlotNames(CarryOver.names)) g_Frame = 11;
}
