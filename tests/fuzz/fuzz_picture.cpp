// The texture loader's decoder on arbitrary bytes: PNG or JPEG sniffed, decoded or refused.
#include "platform/common/picture.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Picture pic;
    char err[256];
    if (DecodePicture(data, size, 0xFFFF00FFu, &pic, err, sizeof err)) {
        // A decoded picture always has one texel per pixel.
        if (pic.width <= 0 || pic.height <= 0 || pic.argb.size() != size_t(pic.width) * size_t(pic.height))
            __builtin_trap();
    }
    return 0;
}
