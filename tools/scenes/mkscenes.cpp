// mkscenes SCENES_DIR OUT.cpp [--strict]: compiles every content/story/scenes/scene_NN.txt
// against the scene table into the C++ source of the game's scene scripts. Any fault stops
// the build with file:line. A scene whose file is not written yet gets a stand-in of plain
// "……" lines (a warning), or, with --strict, stops the build too.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/scenes/font_measure.h"
#include "tools/scenes/scene_compile.h"

namespace {
enum : int { BOX_TEXT_WIDTH = 544 };  // the box's width right of the 96-pixel face

bool ReadFile(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = s.str();
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mkscenes SCENES_DIR OUT.cpp [--strict]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool strict = argc > 3 && !std::strcmp(argv[3], "--strict");
    if (!OpenMeasureFont(MIRAVEL_FONT_PATHS)) {
        std::fprintf(stderr,
                     "mkscenes: the game's font cannot be opened; lines are measured at 10/20 pixels\n");
    }
    std::vector<CompiledScene> scenes(SCENE_COUNT);
    std::vector<std::string> errors;
    int missing = 0;
    for (int k = 0; k < SCENE_COUNT; ++k) {
        if (!SceneExists(k)) continue;
        char name[32];
        std::snprintf(name, sizeof name, "scene_%02d.txt", k);
        const std::string path = dir + "/" + name;
        std::string text;
        if (!ReadFile(path, &text)) {
            if (strict) errors.push_back(path + ":1: the scene file is missing");
            scenes[k] = StandInScene(k);
            ++missing;
            continue;
        }
        CompileScene(k, path, text, MeasureLine, BOX_TEXT_WIDTH, &scenes[k], &errors);
    }
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) return 1;
    if (missing)
        std::fprintf(stderr, "mkscenes: warning: %d scenes have no file yet and play stand-in lines\n",
                     missing);
    const std::string source = EmitScenes(scenes);
    const std::string tmp = std::string(argv[2]) + ".tmp";
    FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out || std::fwrite(source.data(), 1, source.size(), out) != source.size() || std::fclose(out) != 0 ||
        std::rename(tmp.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "mkscenes: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
