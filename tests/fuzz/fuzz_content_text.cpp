// The content text pipeline (UTF-8 to Shift_JIS) on arbitrary bytes.
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tools/text/text_convert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool keepComments = data[0] & 1;
    const std::string in(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string out, why;
    int badLine = 0;
    const bool ok = ConvertContentText(in, keepComments, &out, &badLine, &why);
    // A refusal names its line; a conversion holds no control character but tabs and line ends.
    if (!ok && (badLine < 1 || why.empty())) __builtin_trap();
    if (ok) {
        for (char c : out)
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') __builtin_trap();
    }
    return 0;
}
