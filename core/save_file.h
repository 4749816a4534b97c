// The files under Save/: the four slot files, the progress mark and the slot names. Every
// write goes through a temporary file that is synced and renamed over the old one, and
// nothing read from Save/ is used before its length has been checked.
#pragma once
#include <cstdint>

enum : int32_t {
    SAVE_SLOTS = 4,
    SAVE_VALUES = 500,
    SAVE_BYTES = SAVE_VALUES * 4,
    SLOT_NAME_BYTES = 20,
};

enum SlotRead : int32_t {
    SLOT_READ_OK = 0,
    SLOT_READ_MISSING = 1,   // no such file: the slot is empty
    SLOT_READ_BAD_SIZE = 2,  // shorter or longer than one record, or unreadable
};

// "Save/Save1.dat" for slot 0 to "Save/Save4.dat" for slot 3.
const char* SlotFileName(int32_t slot);
// Reads a whole slot. The values are only written when the file holds exactly one record,
// so a short file never leaves a mix of old and new values behind.
SlotRead ReadSlotFile(int32_t slot, int32_t values[SAVE_VALUES]);
// Writes one record as 2000 little-endian bytes; false when the file could not be replaced.
bool WriteSlotFile(int32_t slot, const int32_t values[SAVE_VALUES]);

// The progress mark of Save/LoadData.dat (0, 5, 8, 10 or 777); 0 when the file is missing,
// not 4 bytes, or holds any other value.
int32_t ReadProgressMark();
bool WriteProgressMark(int32_t mark);

// Reads the four slot names the way fgets of 19 bytes does: a name keeps its line feed
// and a longer line spills into the next name. False (names untouched) without the file.
bool ReadSlotNames(char names[SAVE_SLOTS][SLOT_NAME_BYTES]);
// Puts the default names (DATA/TEXT/SaveName.txt) into Save/ when Save/ has none yet, as
// on the first start of an installed game. True when Save/ holds a names file afterwards.
bool PlaceDefaultSlotNames();

// Little-endian conversion of one record.
void EncodeSaveRecord(const int32_t values[SAVE_VALUES], unsigned char bytes[SAVE_BYTES]);
void DecodeSaveRecord(const unsigned char bytes[SAVE_BYTES], int32_t values[SAVE_VALUES]);
