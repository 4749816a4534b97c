// Plain versions of the boss calls until the bosses are built: weak symbols that the real
// ones replace at link time. No boss stands in any map yet, and a fight's stand-in boss
// falls on its first frame, so the hosts can be played through.
#include "enemies/bosses.h"

#define LATER_BOSSES __attribute__((weak))

static Actor g_StandInBoss;

LATER_BOSSES Actor* BossOf(int32_t row) {
    return row >= 0 && row < BOSS_ROWS ? &g_StandInBoss : nullptr;
}
LATER_BOSSES void SpawnBoss(int32_t) {
    g_StandInBoss = Actor{};
    g_StandInBoss.facing = 2;
}
LATER_BOSSES void SpawnBossFigure(int32_t row) {
    SpawnBoss(row);
}
LATER_BOSSES void UpdateBoss(int32_t) {
    g_StandInBoss.life = 2;
    g_StandInBoss.fall.onGround = 1;  // it falls where it stands
}
LATER_BOSSES void DrawBoss(int32_t) {}
LATER_BOSSES void DrawBossReadout(int32_t) {}
LATER_BOSSES void ShowBossDefeated(int32_t) {}
LATER_BOSSES void SpawnMapBosses(int32_t) {}
LATER_BOSSES void RunMapBosses(int32_t) {}
LATER_BOSSES void DrawMapBosses(int32_t) {}
