// mktext IN.txt OUT: turns a UTF-8 text of content/ into the Shift_JIS (CP932) file the game
// reads. Comment lines starting with '#' are dropped unless --keep-comments is given; a
// character CP932 cannot hold, bad UTF-8 or a control character stops the build with its line.
#include <errno.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tools/text/text_convert.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mktext IN.txt OUT [--keep-comments]\n");
        return 2;
    }
    const bool keepComments = argc > 3 && !std::strcmp(argv[3], "--keep-comments");
    FILE* in = std::fopen(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "mktext: cannot open %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    std::string text;
    char buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, in)) > 0) text.append(buf, got);
    std::fclose(in);
    std::string result, why;
    int badLine = 0;
    if (!ConvertContentText(text, keepComments, &result, &badLine, &why)) {
        if (badLine > 0)
            std::fprintf(stderr, "%s:%d: %s\n", argv[1], badLine, why.c_str());
        else
            std::fprintf(stderr, "mktext: %s\n", why.c_str());
        return 1;
    }
    const std::string tmp = std::string(argv[2]) + ".tmp";
    FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out || std::fwrite(result.data(), 1, result.size(), out) != result.size() || std::fclose(out) != 0 ||
        std::rename(tmp.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "mktext: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
