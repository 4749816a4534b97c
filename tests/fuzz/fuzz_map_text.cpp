// The map compiler's reader on arbitrary text, with the project's tile legend.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tools/maps/map_text.h"

static const TileLegend& Legend() {
    static TileLegend legend;
    static bool loaded = false;
    if (!loaded) {
        std::string error;
        if (!LoadTileLegend(MIRAVEL_SOURCE_DIR "/content/tiles.txt", &legend, &error)) {
            std::fprintf(stderr, "fuzz_map_text: %s\n", error.c_str());
            __builtin_trap();
        }
        loaded = true;
    }
    return legend;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    uint8_t layers[2 * MAP_TEXT_LAYER_BYTES];
    std::vector<MapTextError> errors;
    const bool ok = ParseMapText(text, Legend(), layers, &errors);
    // A file is either read whole or refused with at least one fault, never more than the cap.
    if (ok != errors.empty() || errors.size() > MAP_TEXT_MAX_ERRORS + 1) __builtin_trap();
    return 0;
}
