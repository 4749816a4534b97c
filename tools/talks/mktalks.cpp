// mktalks OUT.cpp content/story/talks/map_NNN.txt...: checks every talk file (faces 0-89,
// 1 to 5 rows a line, each row inside the dialogue box in the game's font) and writes the
// game's talk table as a C++ source of Shift_JIS strings. A fault stops the build with
// file:line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/talks/talk_file.h"

namespace {

bool ReadFile(const char* path, std::string* out) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    char buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) out->append(buf, got);
    std::fclose(f);
    return true;
}

// The map number of ".../map_NNN.txt", or -1.
int MapOfName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    int map = -1;
    char tail[8] = {};
    if (std::sscanf(name.c_str(), "map_%d.%7s", &map, tail) != 2 || std::strcmp(tail, "txt") != 0) return -1;
    return map >= 0 && map < 1000 ? map : -1;
}

std::string CString(const std::string& bytes) {
    std::string out = "\"";
    char hex[8];
    for (unsigned char c : bytes) {
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += hex;
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mktalks OUT.cpp TALK_FILE...\n");
        return 2;
    }
    std::string lines = "static const TalkLineText kLines[] = {\n";
    std::string talks = "const TalkText g_TalkTexts[] = {\n";
    int lineIndex = 0, talkCount = 0;
    std::vector<int> seenMaps;
    for (int i = 2; i < argc; ++i) {
        const int map = MapOfName(argv[i]);
        if (map < 0) {
            std::fprintf(stderr, "%s:1: a talk file is named map_NNN.txt\n", argv[i]);
            return 1;
        }
        for (int m : seenMaps) {
            if (m == map) {
                std::fprintf(stderr, "%s:1: map %d has two talk files\n", argv[i], map);
                return 1;
            }
        }
        seenMaps.push_back(map);
        std::string text, error;
        if (!ReadFile(argv[i], &text)) {
            std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
            return 1;
        }
        std::vector<TalkBlock> blocks;
        if (!ParseTalkFile(argv[i], text, GameFontTextWidth, &blocks, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        for (const TalkBlock& b : blocks) {
            talks += "    {" + std::to_string(map) + ", " + std::to_string(b.talk) + ", " +
                     std::to_string(b.records.size()) + ", kLines + " + std::to_string(lineIndex) + "},\n";
            ++talkCount;
            for (const TalkRecord& r : b.records) {
                lines += "    {" + std::to_string(r.face) + ", " + CString(r.sjis) + "},\n";
                ++lineIndex;
            }
        }
    }
    if (lineIndex == 0) lines += "    {0, \"\"},\n";
    if (talkCount == 0) talks += "    {-1, -1, 0, kLines},\n";
    std::string out =
        "// Made by mktalks from content/story/talks; do not edit.\n#include \"story/talk_text.h\"\n\n" +
        lines + "};\n" + talks + "};\nconst int32_t g_TalkTextCount = " + std::to_string(talkCount) + ";\n";
    const std::string tmp = std::string(argv[1]) + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0 ||
        std::rename(tmp.c_str(), argv[1]) != 0) {
        std::fprintf(stderr, "mktalks: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
