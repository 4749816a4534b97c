// Weak stand-ins of the per-row boss hooks: a unit whose own file does not exist yet walks
// up and strikes on the shared machine, draws with the shared drawing and has no extra
// parts. A row's own file replaces them; delete the lines it replaces.
#include "enemies/boss_rows.h"

#define LATER_BOSS_ROW __attribute__((weak))
#define STANDIN_BODY(NN, n)                                    \
    LATER_BOSS_ROW void BossBody##NN(Actor* a, int32_t body) { \
        StandInBossBody(n, a, body);                           \
    }
#define STANDIN_DRAW(NN, n)                      \
    LATER_BOSS_ROW void BossDraw##NN(Actor* a) { \
        DrawBossShared(n, a);                    \
    }
#define STANDIN_NO_PARTS(NN)                          \
    LATER_BOSS_ROW void BossParts##NN(Actor*) {}      \
    LATER_BOSS_ROW void BossSpawnParts##NN(Actor*) {} \
    LATER_BOSS_ROW void BossBlowLanded##NN(Actor*) {}

// Units that draw with the shared drawing for good.
STANDIN_DRAW(00, 0)
STANDIN_DRAW(01, 1)
STANDIN_DRAW(02, 2)
STANDIN_DRAW(03, 3)
STANDIN_DRAW(05, 5)
STANDIN_DRAW(06, 6)
STANDIN_DRAW(09, 9)
STANDIN_DRAW(10, 10)

// Extra parts not yet written (rows 8, 12, 15, 16, 17, 18, 20 have some), and the rows
// without any.
STANDIN_NO_PARTS(00)
STANDIN_NO_PARTS(01)
STANDIN_NO_PARTS(02)
STANDIN_NO_PARTS(03)
STANDIN_NO_PARTS(04)
STANDIN_NO_PARTS(05)
STANDIN_NO_PARTS(06)
STANDIN_NO_PARTS(07)
STANDIN_NO_PARTS(09)
STANDIN_NO_PARTS(10)
