// The helpers of the boss behaviour bodies and the shared states 3 and 4.
#include "enemies/boss_machine.h"

#include "core/grid.h"
#include "core/map_state.h"
#include "enemies/enemies.h"
#include "enemies/enemy_kinds.h"
#include "player/hero.h"
#include "render/quad.h"
#include "sound/music.h"

namespace {

// The guard answers a heroine who is off the ground: jumping at a guarding boss is what
// raises its guard, and it lowers it once she stands again.
bool HeroInTheAir() {
    // A zero onGround flag counts as airborne.
    return Hero.fall.onGround == 0;
}

const BossSpawnSpec& Spec(int32_t unit) {
    return kBossSpawn[unit];
}

}  // namespace

void BossPlaceRect(Actor* a, int32_t unit) {
    // World x becomes screen x by adding ScrollX, and y moves down by the unit's top inset.
    PlaceHitRect(&a->hitRect, a->x + ScrollX, a->y + Spec(unit).insetT);
}

bool BossInWall(Actor* a, int32_t unit) {
    // The rectangle is left at the tested x, so a caller that undoes a move must place it again.
    BossPlaceRect(a, unit);
    return TouchesSolid(&a->hitRect);
}

void BossBodyFromRect(Actor* a, int32_t unit) {
    const BossSpawnSpec& s = Spec(unit);
    QuadFromHitRect(&a->body, &a->hitRect, s.insetL, s.insetR, s.insetT, s.insetB);
}

float BossSign(const Actor* a) {
    return a->facing == FACING_RIGHT ? 1.0f : -1.0f;
}

void BossFaceHero(Actor* a) {
    // For example, with her left edge at 100 and its right edge at 110, 104.5 > 107 is false, so
    // it faces left; at 103, 107.5 > 107, so it faces right.
    a->facing = Hero.hitRect.left + 4.5f > a->hitRect.right - 3 ? FACING_RIGHT : FACING_LEFT;
}

bool BossHeroWithin(const Actor* a, float d) {
    // Only the x spans are compared, with the boss's widened by d on each side. With the boss at
    // 100..140, her at 150..170 and d 20, she is within.
    return Hero.hitRect.left <= a->hitRect.right + d && a->hitRect.left - d <= Hero.hitRect.right;
}

bool BossHeroHigher(const Actor* a) {
    // A smaller top is higher on screen.
    return Hero.hitRect.top < a->hitRect.top;
}

bool BossWalk(Actor* a, int32_t unit, float px) {
    const float step = px * BossSign(a);
    a->x += step;
    if (BossInWall(a, unit)) {
        // The whole step is taken back, with no partial move. The rectangle is placed again
        // because BossInWall left it inside the wall.
        a->x -= step;
        BossPlaceRect(a, unit);
        return false;
    }
    return true;
}

void BossDash(Actor* a, int32_t unit, float px) {
    const float dir = BossSign(a);
    a->x += px * dir;
    // The dash backs out 2 pixels per try while it is in a wall, for at most BOSS_WALK_OUT_LIMIT
    // tries.
    for (int i = 0; i < BOSS_WALK_OUT_LIMIT && BossInWall(a, unit); ++i) a->x -= 2 * dir;
    BossPlaceRect(a, unit);
}

void BossPushBack(Actor* a, int32_t unit, float px) {
    // The push goes against the facing and is undone entirely when it would end in a wall.
    const float back = -BossSign(a) * px;
    a->x += back;
    if (BossInWall(a, unit)) a->x -= back;
    BossPlaceRect(a, unit);
}

int32_t BossTime(int32_t unit, int32_t body, int32_t normalFrames) {
    // A unit out of range keeps the normal frame count.
    if (unit < 0 || unit >= BOSS_UNITS) return normalFrames;
    const BossTiming& t = kBossTiming[unit];
    // This is integer percentage arithmetic, truncated: a percentage of 150 turns 60 frames into
    // 90.
    if (body == BODY_EASY) return normalFrames * t.easyPct / 100;
    if (body == BODY_EXCITED) return normalFrames * t.excitedPct / 100;
    return normalFrames;
}

void BossCellUV(SpriteQuad* q, int32_t unit, int32_t facing, float x, float y, float w, float h) {
    const float px = Spec(unit).sheetPx;
    // Sheet pixels are scaled to 0..1 by sheetPx: on a 256-pixel sheet, cell x 64 with width 64
    // gives 0.25 to 0.5.
    const float l = x / px, r = (x + w) / px, t = y / px, b = (y + h) / px;
    if (facing == FACING_LEFT) {
        // Facing left swaps the edges to mirror the cell, and each edge is pulled 0.0005 inwards.
        // With 0.25..0.5, the left corners get 0.4995, less SetQuadUV's mirrored 0.001, which is
        // 0.4985, and the right corners get 0.2505.
        SetQuadUV(q, r - 0.0005f, l + 0.0005f, t, b);
    } else {
        SetQuadUV(q, l, r, t, b);
    }
}

void BossShowCell(Actor* a, int32_t unit, BossCell c) {
    BossCellUV(&a->body, unit, a->facing, c.x, c.y, c.w, c.h);
}

void BossWalkPoses(Actor* a, int32_t unit, int32_t cycle, const BossCell* poses, int32_t count) {
    // A count outside 0 to cycle-1 restarts the cycle.
    if (a->animCount >= cycle || a->animCount < 0) a->animCount = 0;
    // With a cycle of 40 and 4 poses, a count of 25 gives 25*4/40 = pose 2.
    const int32_t pose = a->animCount * count / cycle;
    BossShowCell(a, unit, poses[pose]);
    a->animCount += 1;
}

void BossPicture(Actor* a, int32_t unit, int32_t k, float w, float h, int32_t alpha, BossCell cell, float x,
                 float y, bool live) {
    SpriteQuad* q = &a->effect[k];
    ResizeQuad(q, w, h, alpha);
    BossCellUV(q, unit, a->facing, cell.x, cell.y, cell.w, cell.h);
    PlaceQuad(q, x, y);
    // The picture keeps the facing it was made with.
    a->effectDir[k] = a->facing;
    a->effectOn[k] = live ? 1 : 0;
}

void BossPicturesOff(Actor* a) {
    for (int k = 0; k < 4; ++k) a->effectOn[k] = 0;
}

void BossTickPhase(Actor* a) {
    // The phase counts frames only in the approach and wind-up states, and it is what the guard
    // thresholds are measured against.
    if (a->state == BOSS_APPROACH || a->state == BOSS_WIND_UP) a->phase += 1;
}

bool BossTryGuard(Actor* a, int32_t unit, int32_t body) {
    if (a->state != BOSS_APPROACH && a->state != BOSS_WIND_UP) return false;
    if (!HeroInTheAir()) return false;
    const BossRules& r = kBossRules[unit];
    const bool fromApproach = a->state == BOSS_APPROACH;
    // Example: with maxHp 100, hp 19 gives 95 < 100 (low), while hp 20 gives 100, which is not
    // low.
    const bool lowHpFifth = a->hp * 5 < a->maxHp;
    int32_t threshold = fromApproach ? r.guardFromApproach : r.guardFromWindUp;
    switch (r.guardRule) {
        // Plain units use both thresholds from their rules as they stand.
        case GUARD_PLAIN:
            break;
        case GUARD_ROW5:
            // From its wind-up it guards whenever she is in the air once it is down to a third.
            if (!fromApproach) threshold = a->hp * 3 <= a->maxHp ? 0 : NO_GUARD;
            break;
        case GUARD_ROW7:
            // Row 7 guards only from its approach, and only below a fifth of its hit points.
            if (!fromApproach || !lowHpFifth) threshold = NO_GUARD;
            break;
        case GUARD_ROW8:
            // Row 8 guards from its approach by the threshold, and from its wind-up only below a
            // fifth.
            if (!fromApproach && !lowHpFifth) threshold = NO_GUARD;
            break;
        default:
            threshold = NO_GUARD;
            break;
    }
    if (threshold == NO_GUARD) return false;
    // The phase must exceed the threshold after level scaling: a threshold of 30 in Normal needs
    // phase 31.
    if (a->phase <= BossTime(unit, body, threshold)) return false;
    a->state = BOSS_GUARD;
    // The phase restarts, so the guard counting begins again after the boss returns to its
    // approach.
    a->phase = 0;
    BossPicturesOff(a);
    BossShowCell(a, unit, kBossPoses[unit].guard);
    return true;
}

void BossGuardStep(Actor* a, int32_t unit) {
    BossShowCell(a, unit, kBossPoses[unit].guard);
    BossPicturesOff(a);
    // The guard lasts as long as she stays off the ground.
    if (!HeroInTheAir()) a->state = BOSS_APPROACH;
}

void BossRecoilStep(Actor* a, int32_t unit) {
    BossShowCell(a, unit, kBossPoses[unit].recoil);
    BossPicturesOff(a);
    // The count runs 0 to BOSS_RECOIL_FRAMES-1, so the recoil fills BOSS_RECOIL_FRAMES frames
    // before the approach resumes.
    if (a->recoilCount >= BOSS_RECOIL_FRAMES - 1) {
        a->recoilCount = 0;
        a->state = BOSS_APPROACH;
    } else {
        a->recoilCount += 1;
    }
}

void BossBeginAttack(Actor* a, int32_t state) {
    a->effectTimer[0] = 0;
    a->state = state;
}

void BossEndAttack(Actor* a) {
    BossPicturesOff(a);
    a->effectTimer[0] = 1;
    a->state = BOSS_APPROACH;
}

const BossCell kBossWalk64[4] = {{0, 0, 64, 64}, {64, 0, 64, 64}, {0, 0, 64, 64}, {128, 0, 64, 64}};

void BossApproach(Actor* a, int32_t unit, float px, int32_t rule, const BossCell* poses, int32_t count,
                  int32_t cycle) {
    BossFaceHero(a);
    bool step = true;
    // This is a trial step: x moves, the rectangle is tested against hers, then x and the
    // rectangle are restored. The real step is skipped if it would overlap her.
    if (rule == STEP_NEVER_INTO_HER) {
        const float x = a->x;
        a->x += px * BossSign(a);
        BossPlaceRect(a, unit);
        step = !RectsOverlap(a->hitRect, Hero.hitRect);
        a->x = x;
        BossPlaceRect(a, unit);
    }
    // A blocked walk asks for a jump only under STEP_HOPS_AT_WALLS. The poses advance even when no
    // step was taken.
    if (step && !BossWalk(a, unit, px) && rule == STEP_HOPS_AT_WALLS) a->fall.jumpRequest = 1;
    BossWalkPoses(a, unit, cycle, poses, count);
}

void BossHarmWith(Actor* a, const SpriteQuad* q) {
    // This is the same gate as the frame's own strike check: her hitTimer must be zero.
    if (Hero.hitTimer == 0 && QuadOverlapsRect(q, Hero.hitRect)) EnemyHitsHero(&Hero, a, a->facing);
}

float BossFrontX(const Actor* a, float w, float dRight) {
    // With a rectangle of 100..140, w 30 and dRight 50, facing right gives 150 and facing left
    // gives 140-50-30 = 60, mirroring the picture in front of it.
    if (a->facing == FACING_RIGHT) return a->hitRect.left + dRight;
    return a->hitRect.right - dRight - w;
}

float BossBodyTop(const Actor* a) {
    // This is the top-left corner's y, which is the body's top only while the body is unturned.
    return a->body.v[0].y;
}
