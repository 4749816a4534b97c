// The scene compiler: reads a scene file (content/story/FORMAT.md), checks it against the
// scene table and turns it into the scene's steps and Shift_JIS records.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "story/scene_script.h"

struct CompiledRecord {
    int face;
    std::string sjis;  // label, then each line with its indent
};
struct CompiledScene {
    std::vector<SceneStep> steps;
    std::vector<CompiledRecord> records;
};

// The width in pixels of a UTF-8 line as the game's font draws it.
using LineMeasure = std::function<int(const std::string& utf8)>;

// Compiles scene k from the text of `file` (its name is used in messages). Every fault
// is appended to *errors as "file:line: what"; true when there is none.
bool CompileScene(int32_t k, const std::string& file, const std::string& text, const LineMeasure& measure,
                  int maxWidth, CompiledScene* out, std::vector<std::string>* errors);
// The stand-in of a scene whose file is not written yet: the table's number of "……" lines,
// its staged pauses, its fight after the first half of the lines.
CompiledScene StandInScene(int32_t k);
// The C++ source of every scene (index = scene number), for the game to link.
std::string EmitScenes(const std::vector<CompiledScene>& scenes);
