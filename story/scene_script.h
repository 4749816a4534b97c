// A scene's steps and lines, as the scene compiler (tools/scenes) writes them from
// content/story/scenes/scene_NN.txt and the scene table: the opening fade, the lines and
// staging of the file, the closing fade and the final step, in the order they run.
#pragma once
#include <cstdint>

#include "story/scene_table.h"

enum SceneStepKind : uint8_t {
    STEP_LINE = 0,   // a: record
    STEP_NARRATION,  // a: record (scene 0)
    STEP_PAN,        // a: +1 right / -1 left, b: ScrollX limit
    STEP_WALK,       // prop, a: +1 right / -1 left, b: cells in the cycle (2 or 3)
    STEP_APPROACH,   // prop
    STEP_PLACE,      // prop, a: world x, b: world y, c: sheet cell or -1
    STEP_HIDE,       // prop
    STEP_WAIT,       // a: frames
    STEP_PAUSE,      // a: milliseconds
    STEP_FADE_OUT,
    STEP_FADE_IN,
    STEP_SOUND,  // a: sound effect slot, started on each of b frames
    STEP_POSE,   // prop (a townsfolk slot), a: the sheet cell it shows
    STEP_LOOK,   // a: costume
    STEP_BOSS_INTRO,
    STEP_BOSS_FIGHT,
    STEP_FINAL,
    STEP_KINDS,
};

enum : int32_t {
    SCENE_PROP_BOSS = 10,  // props 0-9 are townsfolk slots
    SCENE_PROPS = 11,
};

struct SceneStep {
    uint8_t kind;
    int8_t prop;
    int32_t a, b, c;
};

// One dialogue record: its face and its Shift_JIS text (label, then the indented lines).
struct SceneRecord {
    int16_t face;
    const char* text;
};

struct SceneScript {
    const SceneStep* steps;
    int32_t stepCount;  // the last is the final step
    const SceneRecord* records;
    int32_t recordCount;
};

// The compiled scenes by number (scene 22: empty).
extern const SceneScript kCompiledScenes[SCENE_COUNT];
