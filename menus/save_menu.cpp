/*
 * Runs the save screen and the load screen over one shared record. Enter sets up the quads and
 * slot names. Run moves the cursor and acts on X or C once per press. Draw shows the screen and
 * counts the message down. SaveMenu.slot is reset only by ResetSaveSlotCursor, so either screen
 * opens on the slot last chosen in either.
 */
#include "menus/save_menu.h"

#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "menus/save_record.h"
#include "render/game_textures.h"
#include "render/quad.h"
#include "render/text.h"

SaveMenuRecord SaveMenu;
uint8_t SaveMenuLatch = 1;
uint8_t LoadMenuLatch = 1;

namespace {

const float kNameY[SAVE_SLOTS] = {80, 165, 250, 335};

// Reads the names; only when the file is there are the pictures set up.
void PrepareMenu(float headingTop) {
    if (!ReadSlotNames(SaveMenu.names)) return;
    InitQuad(&SaveMenu.background, 640, 480, 255);
    SetQuadUV(&SaveMenu.background, 0, 0.625f, 0, 0.9375f);
    PlaceQuad(&SaveMenu.background, 0, 0);
    InitQuad(&SaveMenu.cursor, 224, 32, 155);
    SetQuadUV(&SaveMenu.cursor, 0.65625f, 0.875f, 0, 0.0625f);
    InitQuad(&SaveMenu.heading, 160, 32, 255);
    PlaceQuad(&SaveMenu.heading, 410, 32);
    SetQuadUV(&SaveMenu.heading, 0.65625f, 0.8125f, headingTop, headingTop + 0.0625f);
    SaveMenu.messageTimer = 0;
}

bool Held(uint8_t vk, uint32_t pad) {
    return KeyDown(vk) || (PadFlags & pad) != 0;
}

bool AnyMenuKeyHeld() {
    return Held(VK_UP, PAD_UP) || Held(VK_DOWN, PAD_DOWN) || Held(VK_X, PAD_X) || Held(VK_C, PAD_C);
}

// Cursor placement and movement, shared by both menus. Returns whether X was pressed and
// whether C was pressed.
void MoveCursor(uint8_t latch, bool* confirm, bool* cancel) {
    PlaceQuad(&SaveMenu.cursor, 400, 70 + 85.0f * SaveMenu.slot);
    // With the latch set, the slot stays where it is and neither X nor C counts; movement stops at
    // slots 0 and 3 instead of wrapping.
    const bool free = latch == 0;
    if (free && Held(VK_DOWN, PAD_DOWN) && SaveMenu.slot < SAVE_SLOTS - 1) SaveMenu.slot += 1;
    if (free && Held(VK_UP, PAD_UP) && SaveMenu.slot > 0) SaveMenu.slot -= 1;
    *confirm = free && Held(VK_X, PAD_X);
    *cancel = free && Held(VK_C, PAD_C);
}

void ShowMessage(SaveMessage m) {
    SaveMenu.message = m;
    SaveMenu.messageTimer = SAVE_MESSAGE_FRAMES;
}

void DrawMenu() {
    DrawQuad(&g_SaveMenuTex, &SaveMenu.background);
    DrawQuad(&g_SaveMenuTex, &SaveMenu.heading);
    DrawQuad(&g_SaveMenuTex, &SaveMenu.cursor);
    for (int i = 0; i < SAVE_SLOTS; ++i) {
        DrawLabel(SaveMenu.names[i], 405, kNameY[i], i == SaveMenu.slot ? 0xFF000000u : 0xFF646464u);
    }
    // The timer is counted down here, so a message lasts SAVE_MESSAGE_FRAMES drawn frames;
    // kMessages follows the SaveMessage order 0 to 3.
    if (SaveMenu.messageTimer > 0) {
        static const char* const kMessages[] = {"セーブ完了しました。", "セーブできませんでした。",
                                                "このデータは壊れています。", "このデータは使えません。"};
        DrawLabel(kMessages[SaveMenu.message], 300, 220, 0xFFFFFFFFu);
        SaveMenu.messageTimer -= 1;
    }
}

}  // namespace

void ResetSaveSlotCursor() {
    SaveMenu.slot = 0;
}

void SaveMenuEnter() {
    // The record is filled once on entry, so every confirm writes the run as it stood when the
    // screen opened.
    FillSaveRecord(SaveMenu.buffer);
    PrepareMenu(0.125f);
}

bool WriteSlot() {
    if (!WriteSlotFile(SaveMenu.slot, SaveMenu.buffer)) {
        ShowMessage(SAVE_MESSAGE_FAILED);
        return false;
    }
    // With a stored mark of 5 and g_LoadData 8, the mark 8 is written. With a stored 8 and
    // g_LoadData 5, the && skips the write entirely.
    if (ReadProgressMark() <= g_LoadData && !WriteProgressMark(g_LoadData)) {
        ShowMessage(SAVE_MESSAGE_FAILED);
        return false;
    }
    ShowMessage(SAVE_MESSAGE_DONE);
    return true;
}

void SaveMenuRun() {
    bool confirm, cancel;
    MoveCursor(SaveMenuLatch, &confirm, &cancel);
    if (confirm) WriteSlot();
    if (cancel) {
        SaveMenuOpen = 0;
        EventActive = 0;
        SaveMenuStep = 0;
        SaveMenu.messageTimer = 0;
    }
    // Recomputed after acting, so one press acts once and the next action needs all four keys
    // released first.
    SaveMenuLatch = AnyMenuKeyHeld() ? 1 : 0;
}

void SaveMenuDraw() {
    DrawMenu();
}

void LoadMenuEnter() {
    PrepareMenu(0.1875f);
}

void LoadSlot() {
    int32_t values[SAVE_VALUES];
    // The record lands in a local array and is clamped in place by CheckSaveRecord. Only then does
    // it replace SaveMenu.buffer, so a refused slot leaves the buffer as it was.
    const SlotRead read = ReadSlotFile(SaveMenu.slot, values);
    if (read == SLOT_READ_MISSING) {
        // A missing slot closes the menu with MapState 0 and g_Frame 2, the same frame value the
        // title's confirm at angle 0 sets.
        g_Frame = 2;
        SaveMenuOpen = 0;
        SaveMenuStep = 0;
        MapState = 0;
        return;
    }
    if (read != SLOT_READ_OK) {
        ShowMessage(SAVE_MESSAGE_DAMAGED);
        return;
    }
    if (CheckSaveRecord(values) != SAVE_CHECK_OK) {
        ShowMessage(SAVE_MESSAGE_UNUSABLE);
        return;
    }
    for (int i = 0; i < SAVE_VALUES; ++i) SaveMenu.buffer[i] = values[i];
    ApplySaveRecord(SaveMenu.buffer);
    SaveMenuOpen = 0;
    EventActive = 0;
    SaveMenuStep = 0;
    SaveMenu.messageTimer = 0;
}

void LoadMenuRun() {
    bool confirm, cancel;
    MoveCursor(LoadMenuLatch, &confirm, &cancel);
    if (confirm) LoadSlot();
    // Skipped when a load earlier in this frame already closed the menu, so g_Frame is not then
    // set to 0.
    if (cancel && SaveMenuOpen) {
        g_Frame = 0;
        SaveMenuOpen = 0;
        EventActive = 0;
        SaveMenuStep = 0;
        SaveMenu.messageTimer = 0;
    }
    LoadMenuLatch = AnyMenuKeyHeld() ? 1 : 0;
}

void LoadMenuDraw() {
    DrawMenu();
}
