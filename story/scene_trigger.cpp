// The scene table's triggers: every clause must hold, a clause when either of its tests does.
#include "core/map_state.h"
#include "core/run_state.h"
#include "story/scene_engine.h"

namespace {

// Flag and step atoms with an index outside 0 to STORY_FLAG_COUNT-1 read as a clear flag: F and S
// fail while NotF passes. Scroll atoms compare ScrollX directly, and an unknown kind fails.
bool AtomHolds(const SceneAtom& a) {
    const bool inRange = a.value >= 0 && a.value < STORY_FLAG_COUNT;
    switch (a.kind) {
        case ATOM_FLAG:
            return inRange && StoryFlags[a.value] != 0;
        case ATOM_NOT_FLAG:
            return !inRange || StoryFlags[a.value] == 0;
        case ATOM_STEP:
            return inRange && EventSteps[a.value] != 0;
        case ATOM_SCROLL_LT:
            return ScrollX < a.value;
        case ATOM_SCROLL_LE:
            return ScrollX <= a.value;
        case ATOM_SCROLL_GT:
            return ScrollX > a.value;
        case ATOM_SCROLL_GE:
            return ScrollX >= a.value;
        default:
            return false;
    }
}

}  // namespace

// A clause fails only when a fails and b is absent or also fails. A row with no clauses, such as
// scene 1, holds whenever its own flag is clear.
bool SceneTriggerHolds(int32_t k) {
    if (!SceneExists(k) || StoryFlags[k] != 0) return false;
    const SceneInfo& s = SceneAt(k);
    for (int i = 0; i < s.clauseCount; ++i) {
        const SceneClause& c = s.trigger[i];
        if (!AtomHolds(c.a) && !(c.b.kind != ATOM_NONE && AtomHolds(c.b))) return false;
    }
    return true;
}
