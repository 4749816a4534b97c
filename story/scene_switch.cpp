// Map 34's switch (scene 17): one line, the switch's sound and half a second, then the
// flag turns over. Its step counter returns to 0, so it can be worked again and again.
#include "core/map_state.h"
#include "core/run_state.h"
#include "sound/music.h"
#include "story/dialogue_box.h"
#include "story/scene_engine.h"
#include "story/scenes.h"

namespace {
enum : int32_t { SWITCH_SOUND = 29, SWITCH_WAIT_FRAMES = 30 };
}

bool RunSwitchScene(int32_t variant) {
    const int32_t k = SCENE_SWITCH;
    const SceneScript* sc = SceneScripts[k];
    EventActive = 1;
    if (EventSteps[k] == 0) {
        AdvanceLock = 0;
        const int32_t r = variant ? 1 : 0;
        if (sc && r < sc->recordCount) DrawDialogueBox(sc->records[r].face, sc->records[r].text);
        if (DialogueAdvance()) {
            EventSteps[k] = 1;
            SceneCounters[k] = 0;
        }
        return false;
    }
    AdvanceLock = 1;
    if (SceneCounters[k] == 0) PlayEffect(SWITCH_SOUND);
    SceneCounters[k] += 1;
    if (SceneCounters[k] < SWITCH_WAIT_FRAMES) return false;
    SceneCounters[k] = 0;
    EventActive = 0;
    EventSteps[k] = 0;
    KeyHeld = 1;
    StoryFlags[k] = variant ? 0 : 1;
    return true;
}
