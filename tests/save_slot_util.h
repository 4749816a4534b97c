// Slot files for tests and reviewers: a save record in the game's own format (500
// little-endian 32-bit values) written into GAMEDIR/Save/SaveN.dat, so that a test can
// start the game from any point through the title's continue strip.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace saveslot {

// Indices of the record the tests set most often.
enum : int {
    LEVEL = 0,
    GAUGE = 1,
    Y = 2,
    HP = 3,
    MONEY = 4,
    EXP = 5,
    SCROLL_X = 6,
    ITEMS = 7,         // 7 to 16
    STORY_FLAGS = 18,  // 18 to 317: flags 0 to 299
    MAP_STATE = 319,   // the run state 2N + 1 of map N
    COSTUME = 326,
    GAME_LEVEL = 327,
    CARDS = 328,  // 328 to 337
    TRANSITION_WAIT = 340,
    HINT_OPTION = 341,
};

struct Field {
    int index;
    int32_t value;
};

// A game saved at the start of map `map` at new-game values on Normal: level 5, 1645 hit
// points, 3000 money, 10 of item 0, story flag 0 set, the camera at 0.
inline std::vector<int32_t> PlainRecord(int map = 0) {
    std::vector<int32_t> v(500, 0);
    v[LEVEL] = 5;
    v[Y] = 288;
    v[HP] = 1645;
    v[MONEY] = 3000;
    v[ITEMS] = 10;
    v[STORY_FLAGS] = 1;
    v[MAP_STATE] = 2 * map + 1;
    v[GAME_LEVEL] = 1;
    v[TRANSITION_WAIT] = 3000;
    v[HINT_OPTION] = 1;
    return v;
}

inline std::string SlotPath(const std::string& gameDir, int slot) {
    return gameDir + "/Save/Save" + std::to_string(slot + 1) + ".dat";
}

inline bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

inline std::string Encode(const std::vector<int32_t>& values) {
    std::string bytes;
    for (int32_t v : values) {
        for (int b = 0; b < 4; ++b) bytes.push_back(char(uint32_t(v) >> (8 * b) & 0xFF));
    }
    return bytes;
}

// Writes `record` with `fields` changed into slot 0-3 of gameDir (Save/ is made).
inline bool WriteSlot(const std::string& gameDir, int slot, std::vector<int32_t> record,
                      std::initializer_list<Field> fields = {}) {
    for (const Field& f : fields) record.at(size_t(f.index)) = f.value;
    mkdir((gameDir + "/Save").c_str(), 0755);
    return WriteBytes(SlotPath(gameDir, slot), Encode(record));
}

// The values of a slot file; empty when it is missing or not one record long.
inline std::vector<int32_t> ReadSlot(const std::string& gameDir, int slot) {
    std::ifstream in(SlotPath(gameDir, slot), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int32_t> v;
    if (bytes.size() != 2000) return v;
    for (size_t i = 0; i < 500; ++i) {
        uint32_t u = 0;
        for (int b = 0; b < 4; ++b) u |= uint32_t(uint8_t(bytes[4 * i + b])) << (8 * b);
        v.push_back(int32_t(u));
    }
    return v;
}

// The input script that loads slot `slot` from a cold start of the runner: the splash,
// the title ring turned left to the continue strip, X, then the slot chosen with X.
inline std::string ContinueScript(int slot) {
    std::string s = "515 -\n1 LEFT\n100 -\n1 X\n5 -\n";
    for (int i = 0; i < slot; ++i) s += "1 DOWN\n1 -\n";
    return s + "1 X\n";
}

}  // namespace saveslot
