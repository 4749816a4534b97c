// Replays a fuzz target's saved inputs: every file of every folder named on the command line
// goes through the target once. Ordinary builds run it from ctest, so a finding once fixed
// stays fixed; the sanitizer build turns a relapse into a failure.
#include <dirent.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"

static bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes->clear();
    uint8_t buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) bytes->insert(bytes->end(), buf, buf + got);
    std::fclose(f);
    return true;
}

int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        DIR* dir = opendir(argv[i]);
        if (!dir) continue;  // a target may have no regressions yet
        while (dirent* e = readdir(dir)) {
            if (e->d_name[0] == '.') continue;
            const std::string path = std::string(argv[i]) + "/" + e->d_name;
            std::vector<uint8_t> bytes;
            if (!ReadFile(path, &bytes)) continue;
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
        closedir(dir);
    }
    std::printf("replayed %d inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}
