// The scenes of a map, each run one frame while its trigger holds, in the map's order.
#include "world/map_scenes.h"

#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "story/scene_engine.h"
#include "story/scene_table.h"
#include "world/map_table.h"

bool RunMapScenes(int32_t map) {
    const MapInfo* m = FindMap(map);
    if (!m) return false;
    for (int i = 0; i < m->sceneCount; ++i) {
        const int32_t k = m->scenes[i];
        if (k == SCENE_SWITCH || !SceneTriggerHolds(k)) continue;
        const int32_t state = MapState;
        const uint8_t frame = g_Frame;
        RunScene(k);
        // A scene that sends her elsewhere, ends the game or ends the map's run is the
        // last thing the run does: no later scene or exit undoes its move.
        if (MapState != state || g_Frame != frame || SceneAt(k).endsMapRun) return true;
    }
    return false;
}

bool FightSceneHolds(int32_t map) {
    if (BossFight) return true;
    const MapInfo* m = FindMap(map);
    if (!m || !EventActive) return false;
    for (int i = 0; i < m->sceneCount; ++i) {
        const int32_t k = m->scenes[i];
        if (SceneAt(k).bossRow != SCENE_NO_ROW && EventSteps[k] > 0 && !StoryFlags[k]) return true;
    }
    return false;
}

bool SceneUnderWay(int32_t map) {
    const MapInfo* m = FindMap(map);
    if (!m || !EventActive) return false;
    for (int i = 0; i < m->sceneCount; ++i) {
        const int32_t k = m->scenes[i];
        if (k == SCENE_SWITCH || StoryFlags[k]) continue;
        if (EventSteps[k] > 0 || SceneTriggerHolds(k)) return true;
    }
    return false;
}
