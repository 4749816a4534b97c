// The files under Save/ on arbitrary bytes: the first byte picks the file (a slot record, the
// progress mark or the slot names), the rest is its contents. A slot that passes the load's
// checks is applied to the run, which must then hold only values the game can use.
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "core/map_state.h"
#include "core/run_state.h"
#include "core/save_file.h"
#include "menus/save_record.h"
#include "platform/system.h"
#include "player/hero.h"
#include "tests/fuzz/fuzz_target.h"
#include "world/map_table.h"

static std::string g_Dir;

static void WriteFile(const char* rel, const uint8_t* data, size_t size) {
    const std::string path = g_Dir + "/" + rel;
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) __builtin_trap();
    if (size) fwrite(data, 1, size, f);
    fclose(f);
}

static void CheckSlot() {
    int32_t values[SAVE_VALUES];
    if (ReadSlotFile(0, values) != SLOT_READ_OK) return;
    if (CheckSaveRecord(values) != SAVE_CHECK_OK) return;
    ApplySaveRecord(values);
    if (Hero.level < 1 || Hero.level > 200) __builtin_trap();
    if (Hero.costume < 0 || Hero.costume > 2) __builtin_trap();
    if (g_GameLevel < 0 || g_GameLevel > 3) __builtin_trap();
    if (TransitionWait < 0 || TransitionWait > 10000) __builtin_trap();
    for (int32_t n : ItemCounts)
        if (n < 0 || n > 100) __builtin_trap();
    if ((MapState & 1) != 0 || !FindMap(MapState / 2)) __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (g_Dir.empty()) {
        char tmpl[] = "/tmp/miravel2-fuzz-save-XXXXXX";
        if (!mkdtemp(tmpl)) __builtin_trap();
        g_Dir = tmpl;
        mkdir((g_Dir + "/Save").c_str(), 0755);
        if (!sys_Init(g_Dir.c_str())) __builtin_trap();
    }
    if (size == 0) return 0;
    switch (data[0] % 3) {
        case 0:
            WriteFile("Save/Save1.dat", data + 1, size - 1);
            CheckSlot();
            break;
        case 1: {
            WriteFile("Save/LoadData.dat", data + 1, size - 1);
            const int32_t mark = ReadProgressMark();
            if (mark != 0 && mark != 5 && mark != 8 && mark != 10 && mark != 777) __builtin_trap();
            break;
        }
        default: {
            WriteFile("Save/SaveName.txt", data + 1, size - 1);
            char names[SAVE_SLOTS][SLOT_NAME_BYTES] = {};
            ReadSlotNames(names);
            for (auto& name : names)
                if (name[SLOT_NAME_BYTES - 1] != '\0') __builtin_trap();
            break;
        }
    }
    return 0;
}
