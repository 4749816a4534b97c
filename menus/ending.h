// The ending with its choices (modes 9 and 10) and the carry-over slot choice (mode 11).
#pragma once
#include <cstdint>

#include "core/save_file.h"
#include "core/sprite_quad.h"

enum : int32_t {
    ENDING_PICTURES = 27,
    ENDING_PICTURE_SLOTS = 30,
    ENDING_PICTURE_MS = 9000,                                      // each picture stays 9 s
    ENDING_CHOICE_MS = ENDING_PICTURE_MS * (ENDING_PICTURES - 1),  // the choice opens at 234 s
};

// The ending's choices for the next game. Never reset within a process: a second ending
// starts from the previous choices.
struct CarryOverRecord {
    int32_t carry[4];   // hero level, money, items, cards: 1 = carried
    int32_t nextLevel;  // game level of the next game, 0-3
    int32_t cursor;     // choice row 0-4
    int32_t picture;    // picture shown, 0-26
    uint32_t startTime, currentTime;
    int32_t slot;  // cursor of the slot screen
    char names[SAVE_SLOTS][SLOT_NAME_BYTES];
};
extern CarryOverRecord CarryOver;
extern uint8_t EndingLatch;     // 1 at start
extern uint8_t CarryOverLatch;  // 1 at start
extern TextureSlot EndingPictures[ENDING_PICTURE_SLOTS];
extern const char* const kEndingPictureFiles[ENDING_PICTURES];

// Mode 9: the progress mark above Easy, the pictures, the music and the clock.
void EndingEnter();
// Mode 10: the pictures on the game clock (elapsed time), then the choice; N leaves for the title,
// Y for the slot screen.
void EndingRun();
// Mode 11: choosing the slot that receives the next game's record.
void CarryOverSlotRun();
// Writes the carry-over record into the chosen slot, pauses a second and returns to the
// title. False (and the screen stays) when the slot could not be written.
bool WriteCarryOver();
