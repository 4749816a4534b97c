// One frame of a boss in nine steps, with each unit's differences taken from its rules:
// where it clashes, how a landed blow pushes it, whether it guards, and its behaviour body.
#include "core/grid.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "enemies/boss_machine.h"
#include "enemies/boss_records.h"
#include "enemies/boss_rows.h"
#include "enemies/bosses.h"
#include "enemies/enemies.h"
#include "enemies/enemy_kinds.h"
#include "player/hero.h"
#include "sound/music.h"

// The macro pastes the two-digit row into each name, so entry NN holds row NN's five hooks, and
// the table index is the unit.
#define HOOKS(NN) \
    { BossBody##NN, BossDraw##NN, BossParts##NN, BossSpawnParts##NN, BossBlowLanded##NN }
const BossHooks kBossHooks[21] = {HOOKS(00), HOOKS(01), HOOKS(02), HOOKS(03), HOOKS(04), HOOKS(05),
                                  HOOKS(06), HOOKS(07), HOOKS(08), HOOKS(09), HOOKS(10), HOOKS(11),
                                  HOOKS(12), HOOKS(13), HOOKS(14), HOOKS(15), HOOKS(16), HOOKS(17),
                                  HOOKS(18), HOOKS(19), HOOKS(20)};
#undef HOOKS

namespace {

// The hurt frame: the hurt pose tinted red, any attack in progress dropped.
void ShowHurt(Actor* a, int32_t unit) {
    // Dropping effect[0] and going back to BOSS_APPROACH means a hurt boss restarts from its
    // approach once the hurt frames end.
    a->effectOn[0] = 0;
    BossShowCell(a, unit, kBossPoses[unit].hurt);
    SetQuadColor(&a->body, 255, 155, 155);
    a->state = BOSS_APPROACH;
}

// Her sword meets the boss's live picture: both recoil and her spark shows between them.
bool ClashTest(Actor* a, int32_t unit) {
    // A clash needs both strike pictures to be live and to overlap.
    if (!Hero.effectOn[0] || !a->effectOn[0] || !QuadsOverlap(&Hero.effect[0], &a->effect[0])) return false;
    PlayEffect(BOSS_SOUND_GUARD);
    // The spark goes midway between her world x (her screen x less the scroll) and the boss's x.
    StartHeroClash(((HERO_SCREEN_X - ScrollX) + a->x) * 0.5f);
    BossPicturesOff(a);
    a->effectTimer[0] = 0;
    a->recoilCount = 0;
    a->state = BOSS_RECOIL;
    BossPushBack(a, unit, kBossRules[unit].clashPush);
    return true;
}

// The heroine's hit and, at no hit points left, her reward: paid once, then life 2. Row 16's
// partner cannot fall: a killing blow gives it back its hit points instead.
void HitAndReward(Actor* a, int32_t unit, bool cannotFall) {
    ShowHurt(a, unit);
    // The unit's blowLanded hook runs after the damage, so it sees the hit points as they are
    // after the blow.
    HeroHitsEnemy(&Hero, a);
    kBossHooks[unit].blowLanded(a);
    if (a->hp >= 1) return;
    if (cannotFall) {
        // The hit points go back to full and no reward is paid, so this record never reaches
        // LIFE_DEFEATED.
        a->hp = a->maxHp;
        return;
    }
    Hero.exp += a->exp;
    Hero.money += a->money;
    // Once the boss is no longer LIFE_ALIVE, BlowLands ignores it, so the reward cannot be paid
    // twice.
    a->life = LIFE_DEFEATED;
}

void BlowLands(Actor* a, int32_t unit, bool cannotFall) {
    // A blow needs her strike to be live, the boss to be alive, and the two to overlap.
    if (!Hero.effectOn[0] || a->life != LIFE_ALIVE || !QuadOverlapsRect(&Hero.effect[0], a->hitRect)) return;
    const BossRules& r = kBossRules[unit];
    switch (r.blowForm) {
        case BLOW_PUSHED_AFTER:
            HitAndReward(a, unit, cannotFall);
            BossPushBack(a, unit, r.blowPush);
            break;
        case BLOW_NO_PUSH:
            HitAndReward(a, unit, cannotFall);
            break;
        default:
            // In the default form the push comes before the guard check, so a guarded blow still
            // pushes the boss back.
            BossPushBack(a, unit, r.blowPush);
            if (a->state == BOSS_GUARD) {
                PlayEffect(BOSS_SOUND_GUARD);
                return;
            }
            HitAndReward(a, unit, cannotFall);
            break;
    }
}

void UpdateUnit(int32_t unit, bool cannotFall) {
    Actor* a = BossRecord(unit);
    const BossRules& r = kBossRules[unit];
    // The rectangle is placed against the current scroll even when the frame stops at the next
    // line.
    BossPlaceRect(a, unit);
    if (EventActive || a->life == LIFE_INACTIVE) return;
    BossBodyFromRect(a, unit);
    FallStep(&a->body, &a->hitRect, &a->y, &a->fall);
    // A jump request set by the body lasts only one fall step, unless the unit's rules keep it.
    if (!r.keepsJumpRequest) a->fall.jumpRequest = 0;
    BossPlaceRect(a, unit);
    // While hitTimer runs, each frame is only the hurt frame: no clash, no blows, no strike and no
    // body.
    if (a->hitTimer > 0) {
        a->hitTimer -= 1;
        ShowHurt(a, unit);
        return;
    }
    SetQuadColor(&a->body, 255, 255, 255);
    // With CLASH_BEFORE_BODY, a clash ends the frame before the blows and the body run.
    if (r.clash == CLASH_BEFORE_BODY && ClashTest(a, unit)) {
        BossPlaceRect(a, unit);
        BossBodyFromRect(a, unit);
        return;
    }
    BlowLands(a, unit, cannotFall);
    // The boss's strike hurts her only while her own hitTimer is zero.
    if (a->effectOn[0] && Hero.hitTimer == 0 && QuadOverlapsRect(&a->effect[0], Hero.hitRect)) {
        EnemyHitsHero(&Hero, a, a->facing);
    }
    kBossHooks[unit].parts(a);
    // Parts run before the body, and the body gets the behaviour body of the current game level.
    kBossHooks[unit].body(a, EnemyBodyOfGameLevel());
    // With CLASH_AFTER_BODY, the result is not used; the rectangle and body are refreshed either
    // way.
    if (r.clash == CLASH_AFTER_BODY) ClashTest(a, unit);
    BossPlaceRect(a, unit);
    BossBodyFromRect(a, unit);
}

}  // namespace

// This stays -1 until UpdateBoss is given a valid row.
static int32_t g_LastBossRow = -1;

int32_t LastUpdatedBossRow() {
    return g_LastBossRow;
}

// The out array must have room for two records. The return is how many were filled, and 0 for a
// row out of range.
int32_t BossRecordsOfRow(int32_t row, const Actor** out) {
    if (row < 0 || row >= BOSS_ROWS) return 0;
    if (row == 16) {
        out[0] = BossRecord(15);
        out[1] = BossRecord(BOSS_CORE);
        return 2;
    }
    out[0] = BossRecord(row);
    return 1;
}

void PlaceBossInView(int32_t row) {
    if (row < 0 || row >= BOSS_ROWS) return;
    if (row == 16) {
        BossPlaceRect(BossRecord(15), 15);
        BossPlaceRect(BossRecord(BOSS_CORE), BOSS_CORE);
        return;
    }
    BossPlaceRect(BossRecord(row), row);
}

void UpdateBoss(int32_t row) {
    if (row < 0 || row >= BOSS_ROWS) return;
    g_LastBossRow = row;
    if (row == 16) {
        // Only unit 15 is given cannotFall, so the row ends through BOSS_CORE.
        UpdateUnit(15, true);
        UpdateUnit(BOSS_CORE, false);
        return;
    }
    UpdateUnit(row, false);
}

bool BossSharedStates(Actor* a, int32_t unit, int32_t body) {
    // The phase ticks before anything else. Recoil and guard take the whole frame (true);
    // otherwise a guard may start. False leaves the frame to the body's own states.
    BossTickPhase(a);
    if (a->state == BOSS_RECOIL) {
        BossRecoilStep(a, unit);
        return true;
    }
    if (a->state == BOSS_GUARD) {
        BossGuardStep(a, unit);
        return true;
    }
    return BossTryGuard(a, unit, body);
}
