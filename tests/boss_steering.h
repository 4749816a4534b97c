// The steering player of the boss fights, shared by the gallery's fights and the story's:
// it walks up to the boss, attacks, guards while an attack picture of the boss is live near
// her, and keeps out of a wind-up's reach. The caller says which row is fought; the keys of
// one frame are pushed onto `keys`.
#pragma once
#include <cstdint>
#include <vector>

#include "core/grid.h"
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "enemies/boss_machine.h"
#include "enemies/boss_records.h"
#include "enemies/bosses.h"
#include "enemies/enemies.h"
#include "enemies/enemy_kinds.h"
#include "menus/gallery_rows.h"
#include "player/hero.h"

namespace bosssteer {

// How a row's attacks read: attack timer frames before `tell` are a wind-up she may break
// off; from `opening` on the boss recovers and may be hit; a chain is started during a
// separate wind-up (state 1) only before `pauseTell` frames of it.
struct BossTell {
    int tell, opening, pauseTell;
    int reserve = 60;  // stamina she keeps for guarding: a chain starts only above it
    // The last frame of the boss's clock before an attack (its move timer in states 0 and 1)
    // on which her blow still lands before the attack's picture is out, for a slow slash
    // below the fight's level; 0: not known.
    int strikeBy = 0;
    // Its special (state 5) is cast at a mark on the ground: the caster stands open to a
    // blow meanwhile, and only the mark's place is hit.
    bool castAtMark = false;
    // The attack timer's last frame, when the boss goes straight into its next wind-up: a
    // slow slash started in the attack's tail lands in that wind-up, by `strikeBy`; 0: not known.
    int attackEnd = 0;
    // Below the fight's level a chain runs into its next attack: she strikes once at a time.
    bool singleBelow = false;
    // Its separate wind-up (state 1) is counted on the attack timer, not the move timer.
    bool windUpOnTimer = false;
    // A wide attack telegraphed in time: from `stepOutFrom` to `stepOutTo` on the attack
    // timer she keeps `stepOutGap` pixels between her middle and the boss's rather than
    // guard it through (0: none).
    int stepOutFrom = 0, stepOutTo = 0;
    float stepOutGap = 0;
};

// clang-format off
constexpr BossTell kBossTells[BOSS_ROWS] = {
    {8, 46, 8},  {8, 80, 8},  {18, 46, 8}, {0, 21, 12, 60, 34}, {0, 26, 8, 60, 38, true},  {0, 36, 3, 60, 28, false, 50},  {0, 46, 8},
    {0, 999, 8, 200, 0, false, 0, true}, {0, 16, 5, 150, 18, false, 50}, {0, 61, 3, 150, 0, false, 0, false, false, 15, 60, 144}, {0, 41, 12}, {0, 36, 8, 60, 38, false, 70, false, true}, {0, 999, 8}, {0, 20, 8},
    {0, 10, 8}, {0, 40, 0}, {0, 40, 8, 130}, {0, 5, 8, 60, 0, false, 0, false, true}, {0, 20, 8}, {0, 5, 8}, {0, 999, 8},
};
// clang-format on

// The other fighter of a row: row 16's core fights beside row 15's general; the rest alone.
inline const Actor* Partner(int row) {
    return row == 16 ? BossRecord(15) : nullptr;
}

// Picture k of `b` is row 4's mark on the ground: it hurts nobody, the pillar rises from it later.
inline bool HarmlessMark(const Actor* b, int k) {
    return k == 1 && b == BossOf(4);
}

// A live picture of the boss is out: its effects, a burning drop of row 8's fire rain, a
// bomb of rows 18 and 20, a shot of row 17's fins.
inline bool AttackLive(const Actor* b) {
    for (int k = 0; k < 4; ++k)
        if (b->effectOn[k] && !HarmlessMark(b, k)) return true;
    if (b == &BossRow8.a) {
        for (const SparkPart& d : BossRow8.sparks)
            if (d.on && d.burst) return true;
    }
    if (const BombBoss* r = b == &BossRow18.a ? &BossRow18 : (b == &BossRow20.a ? &BossRow20 : nullptr)) {
        for (const BombPart& p : r->bombs)
            if (p.inPlay) return true;
    }
    return b == &BossRow17.a && (BossRow17.shotOn[0] || BossRow17.shotOn[1]);
}

// A live picture of `b` is on her or within `margin` pixels of her.
inline bool AttackNear(const Actor* b, float margin) {
    HitRect near = Hero.hitRect;
    near.left -= margin;
    near.right += margin;
    near.top -= margin;
    for (int k = 0; k < 4; ++k)
        if (b->effectOn[k] && !HarmlessMark(b, k) && QuadOverlapsRect(&b->effect[k], near)) return true;
    if (b == &BossRow8.a) {
        for (const SparkPart& d : BossRow8.sparks)
            if (d.on && QuadOverlapsRect(&d.quad, near)) return true;
    }
    if (const BombBoss* r = b == &BossRow18.a ? &BossRow18 : (b == &BossRow20.a ? &BossRow20 : nullptr)) {
        for (const BombPart& p : r->bombs)
            if (p.inPlay && QuadOverlapsRect(&p.quad, near)) return true;
    }
    if (b == &BossRow17.a) {
        for (int k = 0; k < 2; ++k)
            if (BossRow17.shotOn[k] && QuadOverlapsRect(&BossRow17.shots[k], near)) return true;
    }
    return false;
}

// The row's fighters (its boss and its partner) have an attack out / one near her.
inline bool BossAttacking(int row) {
    const Actor* b = BossOf(row);
    const Actor* p = Partner(row);
    return (b && AttackLive(b)) || (p && AttackLive(p));
}
inline bool AttackNearHer(int row, float margin = 24) {
    const Actor* b = BossOf(row);
    const Actor* p = Partner(row);
    return (b && AttackNear(b, margin)) || (p && AttackNear(p, margin));
}

// No ground under the next step to the side `dir`.
inline bool DropBeside(int dir) {
    const float ahead = dir > 0 ? Hero.hitRect.right + 8 : Hero.hitRect.left - 8;
    return Hero.fall.onGround && CollisionCellAt(ahead, Hero.y + 72) == 0;
}

// A wall right beside her, or a drop within `reach` pixels of her, on the side `dir`.
inline bool Cornered(int dir, float reach) {
    const float edge = dir > 0 ? Hero.hitRect.right : Hero.hitRect.left;
    for (float d = 4; d <= reach; d += 8) {
        const float x = edge + dir * d;
        const bool wall = CollisionCellAt(x, Hero.y + 16) != 0 || CollisionCellAt(x, Hero.y + 48) != 0;
        if (wall && d < 8) return true;  // a wall further off she can still step back towards
        if (Hero.fall.onGround && CollisionCellAt(x, Hero.y + 72) == 0) return true;
    }
    return false;
}

// A step to the side `dir` (-1 left, 1 right), but not off her ground: over a drop she
// only turns that way, and waits there for the boss to come back.
inline void Step(int dir, std::vector<uint8_t>* keys) {
    // In a sword move a direction held is a dash, which could carry her over the drop.
    if (Hero.state == HERO_COMBO && Cornered(dir, 72)) return;
    const bool drop = DropBeside(dir);
    const bool facing = (Hero.facing == FACING_RIGHT) == (dir > 0);
    if (!drop || !facing) keys->push_back(dir > 0 ? VK_RIGHT : VK_LEFT);
}

// How far beyond her side her first slash reaches.
constexpr float kSlashReach = 100;

// Her first slash's picture, turned to the side `dir`: its left edge on screen and its width.
constexpr float kSlashWidth = 128;
inline float SlashLeft(int dir) {
    return dir > 0 ? Hero.hitRect.left - 5 : Hero.hitRect.right - 119;
}

// Frames from Z to the first strike of her first slash at level L: its wind-up runs
// faster from level 11 on (a player feels it), so a low level must start it earlier.
inline int SlashWindUp(int32_t L) {
    int frames = 0;
    for (int t = 0; t < 32; ++frames) {
        if (t < 20) {
            const int extra = (L > 10) + (L > 15) + (L > 20) + (L > 25) + (L > 30);
            t += L > 80 ? extra + 2 : extra + 1;
        } else if (t < 30) {
            t += 1 + (L > 40) + (L > 100);
        } else {
            t += 1 + (L > 60) + (L > 120);
        }
    }
    return frames;
}

// How far a separate wind-up (state 1) has run: some bosses count it on their move timer,
// others on the attack timer.
inline int32_t WindUpClock(const Actor* w, const BossTell& tell) {
    return tell.windUpOnTimer ? w->effectTimer[0] : w->moveTimer;
}

// The boss of `row` guards when she jumps during its wind-up, given the time since its last guard.
inline bool JumpBreaksWindUp(int row, const Actor* w) {
    if (Partner(row) || row >= BOSS_UNITS) return false;
    const BossRules& r = kBossRules[row];
    if (r.guardRule != GUARD_PLAIN || r.guardFromWindUp == NO_GUARD) return false;
    return w->phase > BossTime(row, EnemyBodyOfGameLevel(), r.guardFromWindUp);
}

// A drop of row 8's fire rain burns, or bursts within `frames`, where she would stand `dx`
// pixels to the side.
inline bool DropOver(float dx, int frames) {
    for (const SparkPart& d : BossRow8.sparks) {
        if (!d.on) continue;
        const float x0 = d.x + ScrollX - 6, x1 = x0 + 64 + 12;
        if (Hero.hitRect.right + dx <= x0 || Hero.hitRect.left + dx >= x1) continue;
        if (d.burst || (Hero.y - d.y) / 16 < float(frames)) return true;
    }
    return false;
}

// The player's keys for the next frame of the fight of `row`: guard a live attack while
// stamina lasts, step away from a wind-up that has gone on, otherwise close in and attack.
inline void SteerBossFight(int row, uint32_t frame, std::vector<uint8_t>* keys) {
    const Actor* b = BossOf(row);
    if (!b || row < 0 || row >= BOSS_ROWS) return;
    // The tells are Normal frames: Easy and ExcitedHard stretch or shorten the boss's timing.
    const int32_t body = EnemyBodyOfGameLevel();
    const int32_t unit = Partner(row) ? 15 : row;
    BossTell tell = kBossTells[row];
    for (int* f : {&tell.tell, &tell.opening, &tell.pauseTell, &tell.strikeBy, &tell.attackEnd,
                   &tell.stepOutFrom, &tell.stepOutTo})
        if (*f < 999) *f = BossTime(unit, body, *f);
    const float heroMid = (Hero.hitRect.left + Hero.hitRect.right) * 0.5f;
    const float bossMid = (b->hitRect.left + b->hitRect.right) * 0.5f;
    const bool bossRight = bossMid > heroMid;
    const float gap = bossRight ? b->hitRect.left - Hero.hitRect.right : Hero.hitRect.left - b->hitRect.right;
    const bool facing = (Hero.facing == FACING_RIGHT) == bossRight;
    // The first frames of a long wind-up (before the row's tell) are the time to break it
    // off with a blow; from then on until the attack is over she does not attack. Row 16's
    // core never attacks: the wind-ups to read are its general's.
    const Actor* w = Partner(row) ? Partner(row) : b;
    const bool attacking = (w->state == 2 || w->state == 5) && w->hitTimer == 0;
    const int32_t t = w->effectTimer[0];
    const bool casting = tell.castAtMark && w->state == 5;
    const bool windingUp = attacking && !casting && t >= tell.tell && (b->state == 5 || t < tell.opening);
    // Standing on the mark of a cast, she walks off it towards the caster.
    if (casting && Hero.state == HERO_CONTROL && b->effectOn[1]) {
        HitRect near = Hero.hitRect;
        near.left -= 16;
        near.right += 16;
        if (QuadOverlapsRect(&b->effect[1], near)) {
            Step(bossRight ? 1 : -1, keys);
            return;
        }
    }
    // Under the fire rain she steps out from beneath a drop about to burst rather than guard
    // its flame, which would eat her breath.
    if (b == &BossRow8.a && Hero.state == HERO_CONTROL && DropOver(0, 40)) {
        for (float d = 8; d <= 200; d += 8) {
            for (float dx : {d, -d}) {
                const int dir = dx > 0 ? 1 : -1;
                if (DropOver(dx, 48) || Cornered(dir, d)) continue;
                Step(dir, keys);
                return;
            }
        }
    }
    // A wide attack telegraphed in time is walked out of; out of its reach she waits.
    if (tell.stepOutTo > 0 && w->state == 2 && t >= tell.stepOutFrom && t < tell.stepOutTo &&
        Hero.state == HERO_CONTROL) {
        const float apart = heroMid > bossMid ? heroMid - bossMid : bossMid - heroMid;
        if (apart >= tell.stepOutGap) return;
        if (!Cornered(bossRight ? -1 : 1, 16)) {
            Step(bossRight ? -1 : 1, keys);
            return;
        }
    }
    // A live attack close by is guarded while stamina lasts, else stepped away from.
    if (BossAttacking(row) && AttackNearHer(row)) {
        // A long reach from far off is walked out of; close by it is guarded.
        const bool canGuard = Hero.state == HERO_GUARD || (Hero.state == HERO_CONTROL && Hero.stamina > 10);
        // A shot a frame's flight away is guarded too: it is on her before a step is taken.
        if (canGuard && (gap < 150 || Hero.state == HERO_GUARD || AttackNearHer(row, 16))) {
            keys->push_back(VK_DOWN);
        } else if (Hero.state == HERO_CONTROL && Hero.fall.onGround && AttackNearHer(row, 0)) {
            keys->push_back(VK_C);  // out of stamina: jump over it
        } else if (Hero.state == HERO_CONTROL) {
            Step(bossRight ? -1 : 1, keys);
        }
        return;
    }
    // With a wall or a drop at her back, before she would be clear of the boss, there is no
    // stepping away: she stands and strikes.
    const bool pinned = Cornered(bossRight ? -1 : 1, gap < 0 ? 8 - gap : 8);
    if (windingUp && gap < 260) {
        if (Hero.state == HERO_CONTROL && gap < 32 && !pinned) Step(bossRight ? -1 : 1, keys);
        return;
    }
    // Against a row whose attacks must be guarded long, out of breath she backs off until
    // she could guard again.
    if (tell.reserve > 60 && Hero.state == HERO_CONTROL && Hero.stamina < 40 && gap < 200 && !pinned) {
        Step(bossRight ? -1 : 1, keys);
        return;
    }
    // Standing inside the boss her sword may pass in front of it: she steps out first,
    // unless her slash turned to it still covers it.
    const float s0 = SlashLeft(bossRight ? 1 : -1);
    const bool covered = b->hitRect.left < s0 + kSlashWidth - 2 && b->hitRect.right > s0 + 2;
    if (gap < -2 && !Hero.effectOn[0] && !pinned && !covered) {
        Step(bossRight ? -1 : 1, keys);
        return;
    }
    // The first frames of a separate wind-up are the time to strike: her slash, slower at a
    // lower level than the fight's own, must start early enough to land before the attack
    // does. A blow that lands breaks the attack off, so no stamina is kept for a guard.
    const bool below = Hero.level < kGalleryRows[row].fightLevel;
    const bool slow = tell.strikeBy > 0 && below;
    const bool pauseOpen = slow && w->state == 1 && w->hitTimer == 0 &&
                           WindUpClock(w, tell) + SlashWindUp(Hero.level) <= tell.strikeBy;
    if (pauseOpen && Hero.state == HERO_CONTROL && facing && gap < kSlashReach && Hero.stamina > 10) {
        if (KeyHeld == 0) keys->push_back(VK_Z);  // a fresh press starts the slash
        return;
    }
    // Below the fight's own level she is short of breath to guard every attack through:
    // too late in a wind-up to strike first, she hops, and a boss that guards against a
    // jump drops its wind-up; she strikes first when it winds up again. In the air she
    // waits: a guarding boss takes no blow.
    if (slow && JumpBreaksWindUp(row, w)) {
        if (b->state == BOSS_GUARD && !Hero.fall.onGround) return;
        if (w->state == 1 && !pauseOpen && Hero.state == HERO_CONTROL && Hero.fall.onGround && gap < 128) {
            if (KeyHeld == 0) keys->push_back(VK_C);
            return;
        }
    }
    if (gap > 48 || !facing) {
        Step(bossRight ? 1 : -1, keys);
        return;
    }
    // A slow slash started late on the boss's clock would land after its attack is out:
    // she waits for the attack and its recovery.
    if (slow && Hero.state == HERO_CONTROL && w->state <= 1 &&
        WindUpClock(w, tell) + SlashWindUp(Hero.level) > tell.strikeBy)
        return;
    // Nor one started late in the attack's tail, when the next wind-up follows at once.
    if (slow && tell.attackEnd > 0 && Hero.state == HERO_CONTROL && attacking &&
        SlashWindUp(Hero.level) - (tell.attackEnd - t) - 1 > tell.strikeBy)
        return;
    // Close: chain sword moves, letting go now and then so that a new chain can start, and
    // starting one only with stamina left over for a guard.
    // Below the level whose stamina reaches the reserve, a full stamina bar will do.
    // Below the fight's level, with the strike timed into an attack's tail, half the bar will do.
    const int32_t cap = slow && tell.attackEnd > 0 ? 5 * Hero.level : 10 * Hero.level;
    const int32_t reserve = tell.reserve < cap ? tell.reserve : cap;
    if (Hero.state == HERO_CONTROL && Hero.stamina < reserve) return;
    // A wind-up that has gone on is not worth starting a chain into: she waits to guard.
    if (Hero.state == HERO_CONTROL && w->state == 1 && WindUpClock(w, tell) > tell.pauseTell &&
        w->hitTimer == 0)
        return;
    // A flyer high over her head is out of her sword's reach: she waits under it.
    if (b->hitRect.bottom < Hero.hitRect.top - 90) return;
    // A chain starts on a fresh press (Z let go for a frame); held, it runs on. Below the
    // fight's level she strikes once and lets go: a chain would run into the next attack.
    const bool single = slow || (below && tell.singleBelow);
    if (single ? Hero.state == HERO_CONTROL && KeyHeld == 0 : frame % 48 < 40) keys->push_back(VK_Z);
}

}  // namespace bosssteer
