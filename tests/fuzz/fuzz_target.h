// Every fuzz target defines this entry; libFuzzer calls it with its inputs in fuzz builds, and
// the replay program of ordinary builds calls it with every file of the target's corpus and
// regression folders.
#pragma once
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
