// The slot screen after the ending: the chosen slot receives the next game's record.
#include "core/game_clock.h"
#include "core/input.h"
#include "core/shell.h"
#include "menus/ending.h"
#include "menus/save_record.h"
#include "render/text.h"

uint8_t CarryOverLatch = 1;

namespace {

const float kSlotY[SAVE_SLOTS] = {80, 165, 250, 335};
int32_t g_FailTimer;  // frames the failure line still shows

bool Held(uint8_t vk, uint32_t pad) {
    return KeyDown(vk) || (PadFlags & pad) != 0;
}

}  // namespace

bool WriteCarryOver() {
    const CarryChoice choice{CarryOver.carry[0], CarryOver.carry[1], CarryOver.carry[2], CarryOver.carry[3],
                             CarryOver.nextLevel};
    int32_t values[SAVE_VALUES];
    BuildCarryOverRecord(choice, values);
    if (!WriteSlotFile(CarryOver.slot, values)) return false;
    GamePause(1000);
    g_Frame = 0;
    return true;
}

void CarryOverSlotRun() {
    DrawLabel("⇒", 320, kSlotY[CarryOver.slot], 0xFF000000u);
    const bool free = CarryOverLatch == 0;
    if (free && Held(VK_DOWN, PAD_DOWN) && CarryOver.slot < SAVE_SLOTS - 1) CarryOver.slot += 1;
    if (free && Held(VK_UP, PAD_UP) && CarryOver.slot > 0) CarryOver.slot -= 1;
    if (free && Held(VK_X, PAD_X) && !WriteCarryOver()) g_FailTimer = 60;
    // Only a slot that could not be written lets C leave, so an unwritable folder never
    // holds the player on this screen.
    if (g_FailTimer > 0) {
        DrawLabel("セーブできませんでした。Ｃでタイトルへ", 300, 420, 0xFF000000u);
        if (free && Held(VK_C, PAD_C)) {
            g_FailTimer = 0;
            g_Frame = 0;
        }
    }
    CarryOverLatch =
        Held(VK_UP, PAD_UP) || Held(VK_DOWN, PAD_DOWN) || Held(VK_X, PAD_X) || Held(VK_C, PAD_C) ? 1 : 0;
    for (int i = 0; i < SAVE_SLOTS; ++i) {
        DrawLabel(CarryOver.names[i], 405, kSlotY[i], i == CarryOver.slot ? 0xFF646464u : 0xFF000000u);
    }
}
