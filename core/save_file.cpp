/*
 * Keeps the game's save data as files under the Save folder: four slot files, each a fixed record
 * of SAVE_VALUES little-endian 32-bit integers, a 4-byte progress mark and a text file of slot
 * names. Reads insist on the exact expected size, and writes go through sys_WriteFileAtomic. Slot
 * names are first copied from a default file under DATA/TEXT when no names file exists yet.
 */
#include "core/save_file.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/system.h"

namespace {

FILE* OpenGameFile(const char* rel, const char* mode) {
    char path[1024];
    sys_GamePath(rel, path, sizeof path);
    // An empty path means no location could be made, which callers see as a missing file.
    if (path[0] == '\0') return nullptr;
    return fopen(path, mode);
}

// Reads up to `size` bytes; returns how many the file held, up to size + 1, so that a
// file longer than expected is seen as such.
size_t ReadUpTo(const char* rel, unsigned char* out, size_t size) {
    FILE* f = OpenGameFile(rel, "rb");
    if (!f) return 0;
    size_t n = fread(out, 1, size, f);
    // With size 4, a 4-byte file returns 4, a 5-byte file returns 5 and a 3-byte file returns 3,
    // so only an exact match equals size.
    if (n == size && fgetc(f) != EOF) n = size + 1;
    fclose(f);
    return n;
}

bool Exists(const char* rel) {
    FILE* f = OpenGameFile(rel, "rb");
    if (!f) return false;
    fclose(f);
    return true;
}

}  // namespace

const char* SlotFileName(int32_t slot) {
    static const char* const kNames[SAVE_SLOTS] = {"Save/Save1.dat", "Save/Save2.dat", "Save/Save3.dat",
                                                   "Save/Save4.dat"};
    // Out-of-range slots are clamped: -1 names Save1.dat and 7 names Save4.dat.
    return kNames[slot < 0 ? 0 : (slot >= SAVE_SLOTS ? SAVE_SLOTS - 1 : slot)];
}

void EncodeSaveRecord(const int32_t values[SAVE_VALUES], unsigned char bytes[SAVE_BYTES]) {
    for (int i = 0; i < SAVE_VALUES; ++i) {
        // Going through uint32_t makes negatives encode as two's complement: 258 becomes 02 01 00
        // 00 and -1 becomes FF FF FF FF.
        const uint32_t v = uint32_t(values[i]);
        for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<unsigned char>(v >> (8 * b));
    }
}

void DecodeSaveRecord(const unsigned char bytes[SAVE_BYTES], int32_t values[SAVE_VALUES]) {
    for (int i = 0; i < SAVE_VALUES; ++i) {
        const unsigned char* p = bytes + 4 * i;
        values[i] =
            int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
    }
}

SlotRead ReadSlotFile(int32_t slot, int32_t values[SAVE_VALUES]) {
    const char* rel = SlotFileName(slot);
    // Existence is checked first so that a missing slot is told apart from one of the wrong size;
    // on either failure, values is left unchanged.
    if (!Exists(rel)) return SLOT_READ_MISSING;
    unsigned char bytes[SAVE_BYTES];
    if (ReadUpTo(rel, bytes, SAVE_BYTES) != SAVE_BYTES) return SLOT_READ_BAD_SIZE;
    DecodeSaveRecord(bytes, values);
    return SLOT_READ_OK;
}

bool WriteSlotFile(int32_t slot, const int32_t values[SAVE_VALUES]) {
    unsigned char bytes[SAVE_BYTES];
    EncodeSaveRecord(values, bytes);
    return sys_WriteFileAtomic(SlotFileName(slot), bytes, SAVE_BYTES);
}

int32_t ReadProgressMark() {
    unsigned char b[4];
    // A missing file, or one that is not exactly 4 bytes, counts as no progress.
    if (ReadUpTo("Save/LoadData.dat", b, 4) != 4) return 0;
    const int32_t mark =
        int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    // Only the marks the story sets mean anything; any other value counts as no progress.
    for (int32_t known : {5, 8, 10, 777}) {
        if (mark == known) return mark;
    }
    return 0;
}

bool WriteProgressMark(int32_t mark) {
    const uint32_t v = uint32_t(mark);
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return sys_WriteFileAtomic("Save/LoadData.dat", b, 4);
}

bool ReadSlotNames(char names[SAVE_SLOTS][SLOT_NAME_BYTES]) {
    FILE* f = OpenGameFile("Save/SaveName.txt", "r");
    if (!f) return false;
    for (int i = 0; i < SAVE_SLOTS; ++i) {
        // A name past the end of the file stays empty rather than keeping an old one.
        if (!fgets(names[i], 19, f)) names[i][0] = '\0';
    }
    fclose(f);
    return true;
}

bool PlaceDefaultSlotNames() {
    // An existing names file is never replaced; the default is copied only when it is absent.
    if (Exists("Save/SaveName.txt")) return true;
    static unsigned char text[4096];
    const size_t n = ReadUpTo("DATA/TEXT/SaveName.txt", text, sizeof text);
    // An empty default file, or one longer than 4096 bytes, is not copied, and the call returns
    // false.
    if (n == 0 || n > sizeof text) return false;
    return sys_WriteFileAtomic("Save/SaveName.txt", text, n);
}
