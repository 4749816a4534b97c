// The save screen at save points and the load screen of the title's continue strip.
#pragma once
#include <cstdint>

#include "core/save_file.h"
#include "core/sprite_quad.h"

void SaveMenuEnter();
void SaveMenuRun();
void SaveMenuDraw();
void LoadMenuEnter();
void LoadMenuRun();
void LoadMenuDraw();
// The save screen's cursor back to the first slot (the first game start).
void ResetSaveSlotCursor();

// Writes the save buffer into the slot under the cursor and raises the stored progress
// mark to g_LoadData (never lowers it). False when the slot could not be written.
bool WriteSlot();
// Reads the slot under the cursor and applies it to the run; an empty slot starts a new
// game, a damaged one is refused with a message and the menu stays open.
void LoadSlot();

// What the message line of the menus says while the timer runs.
enum SaveMessage : int32_t {
    SAVE_MESSAGE_DONE = 0,      // the save is written
    SAVE_MESSAGE_FAILED = 1,    // the slot could not be written
    SAVE_MESSAGE_DAMAGED = 2,   // the slot file is not one record
    SAVE_MESSAGE_UNUSABLE = 3,  // the record holds values the game cannot use
    SAVE_MESSAGE_FRAMES = 60,
};

struct SaveMenuRecord {
    SpriteQuad background, cursor, heading;
    int32_t buffer[SAVE_VALUES];  // the record being saved or loaded
    int32_t slot;                 // slot cursor 0-3, shared by both menus
    int32_t messageTimer;         // frames the message line still shows
    int32_t message;              // SaveMessage
    char names[SAVE_SLOTS][SLOT_NAME_BYTES];
};
extern SaveMenuRecord SaveMenu;
extern uint8_t SaveMenuLatch;  // 1 at start
extern uint8_t LoadMenuLatch;  // 1 at start
