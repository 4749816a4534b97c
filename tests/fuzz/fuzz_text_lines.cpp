// The game's line reader on arbitrary file contents, in a small fixed storage.
#include <cstring>

#include "story/text_lines.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static char storage[512];
    static const char* line[16];
    TextLines lines = {storage, sizeof storage, line, 16, 0};
    const size_t got = size < sizeof storage ? size : sizeof storage;
    std::memcpy(storage, data, got);
    const bool ok = CutTextLines(size < sizeof storage ? got : sizeof storage, &lines);
    if (!ok && lines.count != 0) __builtin_trap();
    for (int32_t i = 0; i < lines.count; ++i) {
        // Every line lies inside the storage and ends there.
        const char* l = TextLine(lines, i);
        if (l < storage || l >= storage + sizeof storage) __builtin_trap();
        if (!std::memchr(l, '\0', size_t(storage + sizeof storage - l))) __builtin_trap();
    }
    if (*TextLine(lines, lines.count) != '\0' || *TextLine(lines, -1) != '\0') __builtin_trap();
    return 0;
}
