// The story scenes as data: where each runs, when, how many lines it has, its fight,
// its pauses and fades, and what its last step does. Read by the game and by the scene
// compiler of tools/scenes, which checks every scene file against it.
#pragma once
#include <cstdint>

enum : int32_t {
    SCENE_COUNT = 76,       // scenes 0-75; 22 has none
    SCENE_NONE = 22,        // flag 22 is set by an exit, not a scene
    SCENE_OPENING = 0,      // the narrated opening
    SCENE_SWITCH = 17,      // map 34's switch, two one-line variants
    SCENE_UNLOSABLE = 9,    // the fight that cannot be lost
    SCENE_PAIR_FIGHT = 62,  // two boss records at once
    SCENE_CARDS = 67,       // the last fight: the cards decide the ending
    SCENE_PAUSES_MAX = 3,
    SCENE_CLAUSES_MAX = 5,
    SCENE_NO_ROW = -1,
    SCENE_NO_MAP = -1,
    SCENE_KEEP = -1,  // a look, facing, mark or track left as it is
};

// One test of a trigger clause.
enum SceneAtomKind : uint8_t {
    ATOM_NONE = 0,
    ATOM_FLAG,       // Fk
    ATOM_NOT_FLAG,   // !Fk
    ATOM_STEP,       // Sk: EventSteps[k] != 0
    ATOM_SCROLL_LT,  // ScrollX < v
    ATOM_SCROLL_LE,
    ATOM_SCROLL_GT,
    ATOM_SCROLL_GE,
};
struct SceneAtom {
    uint8_t kind;
    int16_t value;
};
// A clause holds when either of its atoms holds; a trigger when all its clauses hold.
struct SceneClause {
    SceneAtom a, b;
};

// How a fight ends.
enum SceneFightEnd : uint8_t {
    FIGHT_DEFEAT = 0,  // the boss's life is 2
    FIGHT_LANDED,      // ... and it stands on the ground
    FIGHT_UNLOSABLE,   // boss hp below 20000, or the heroine's hp gone (she is spared)
    FIGHT_PAIR,        // the second record falls; the first cannot fall
};

// How the scene's flag is set.
enum SceneCompletion : uint8_t {
    COMPLETE_AT_ONCE = 0,  // the final step sets it
    COMPLETE_LATE,         // the final step waits for the heroine to reach a part of the map
};

// Effects of a scene's first step (during its opening fade) or of its final step.
struct SceneEffects {
    int16_t map;         // MapState = 2 * map, or SCENE_NO_MAP
    uint8_t placeHero;   // PlaceHero(y)
    uint8_t keepHeight;  // PlaceHero at her own height
    float y;
    uint8_t setScroll;
    float scroll;
    uint8_t picture;  // ShowTransitionPicture
    int8_t look;      // costume 0-2 or SCENE_KEEP
    uint8_t refill;   // hp = maxHp
    int8_t facing;    // 2 or 3, or SCENE_KEEP
    int16_t mark;     // g_LoadData, or SCENE_KEEP
    int16_t track;    // g_CurrentTrack, or SCENE_KEEP
    uint8_t ending;   // g_Frame = 9
};

struct SceneInfo {
    int16_t map;
    int16_t records;     // dialogue lines (scene 17: its two variants' one line each)
    int16_t narrations;  // scene 0's narrated screens
    int8_t bossRow;      // gallery row of the fight, or SCENE_NO_ROW
    int8_t propRow;      // the boss record the scene moves as its `boss` prop (the fight's, or
                         // a character seen outside its fight), or SCENE_NO_ROW
    int8_t face;         // portrait on the panel during the fight
    int8_t track;        // boss track 0-2
    uint8_t fightEnd;
    uint8_t defeatPause;               // 1000 ms after the defeat
    int16_t pauses[SCENE_PAUSES_MAX];  // every pause of the scene, in order
    int8_t pauseCount;
    uint8_t fadeIn;   // opens with a fade-in
    uint8_t fadeOut;  // fades out before its final step
    uint8_t completion;
    uint8_t endsMapRun;  // the map's run ends after the scene
    SceneClause trigger[SCENE_CLAUSES_MAX];
    int8_t clauseCount;
    SceneEffects start, end;
};

// Scene k's row; scene 22's row has map SCENE_NO_MAP.
const SceneInfo& SceneAt(int32_t k);
bool SceneExists(int32_t k);
// The pauses a scene file writes itself: the table's pauses without the fight's own
// (the 3000 of the intro, the 1000 after the defeat).
int32_t SceneStagedPauses(int32_t k, int16_t* out);
// A scene's sceneCount when the program starts: 255 for an opening fade-in (254 in scenes
// 31 and 33; 0 in scenes 41 and 42, whose fade-in thus ends at once), 0 otherwise.
int32_t SceneCountAtStart(int32_t k);
// The boss tracks: file, g_CurrentTrack mark, restart period in ms.
struct BossTrack {
    const char* file;
    int32_t mark;
    uint32_t periodMs;
};
const BossTrack& BossTrackOf(int32_t track);
