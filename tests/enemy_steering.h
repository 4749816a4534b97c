// The steering player against the regular enemies, for a heroine whose first slash is slow
// (it winds up 32 frames below level 11, while a swordsman's strike comes 20 to 35 frames
// after it starts its attack). It reads each swordsman's next strike from its attack timer
// and where that strike will fall, and then does what a careful player does: a swordsman
// commits to its direction when it starts its attack, so she walks through it before the
// strike and cuts it from behind; she strikes only when her blow lands before any strike
// that would reach her, steps out of a strike she cannot pass, and guards or jumps when
// there is no way out. The keys of one frame are pushed onto `keys`.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "boss_steering.h"
#include "core/grid.h"
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "enemies/enemies.h"
#include "enemies/enemy_groups.h"
#include "enemies/enemy_kinds.h"
#include "player/hero.h"

namespace enemysteer {

// A swordsman's next strike: frames from now to its first and past its last live frame,
// and the screen box its pictures cover (both strikes and the lunge together).
struct Window {
    const Actor* a;
    int kind;
    int start, end;
    float s0, s1, top, bottom;
    bool foreseen = false;  // its attack is not begun and it is still out of reach
};

// Frames of her first slash: its strike lands at the wind-up, the move ends at 65.
constexpr int kSlashEnd = 65;
// Her step while walking, and the room she keeps from a strike's box (its edges are read
// a push or a step late now and then).
constexpr float kStep = 8;
constexpr float kMargin = 4;

inline float Mid(const HitRect& r) {
    return (r.left + r.right) * 0.5f;
}

// Pool k (kind k + 1) is run and shown on this map: the pools of other maps keep their
// last enemies, unseen.
inline bool PoolShown(int k) {
    const EnemyGroup* g = FindEnemyGroup(MapState / 2);
    return g && ((kGroupRoutinePools[g->routine] >> k) & 1) != 0;
}

// An enemy's rectangle is placed in its update, before her walking step of the same frame
// moves the world: where it stands now is its rectangle moved by that step, `g_Lag` (the
// change of ScrollX since the keys of the last frame were chosen; the caller keeps it).
inline float g_Lag = 0;
inline HitRect Now(const Actor& a) {
    HitRect r = a.hitRect;
    r.left += g_Lag;
    r.right += g_Lag;
    return r;
}

// The gap between her hit rectangle and an enemy's (negative when they overlap).
inline float GapTo(const Actor& a) {
    const HitRect r = Now(a);
    return Mid(r) > Mid(Hero.hitRect) ? r.left - Hero.hitRect.right : Hero.hitRect.left - r.right;
}

// The box a swordsman's strike covers when it stands `dx` pixels from where it is now and
// faces right or left.
inline void StrikeBox(int kind, const Actor& a, float dx, bool faceRight, Window* w) {
    const EnemyKind& k = kEnemyKinds[kind];
    const HitRect r = Now(a);
    const float hl = r.left + dx, hr = r.right + dx;
    if (k.effAtRect) {
        w->s0 = faceRight ? hl : hr + k.effLeftOffset;
        w->top = a.hitRect.top - 64;
    } else {
        const float bodyLeft = hl - k.insetLeft;
        w->s0 = faceRight ? bodyLeft : bodyLeft + k.effLeftOffset;
        w->top = a.y;
    }
    w->s1 = w->s0 + k.strikeWidth;
    w->bottom = w->top + k.strikeHeight;
    if (faceRight) {
        w->s1 += k.lunge;
    } else {
        w->s0 -= k.lunge;
    }
}

// The next strike of a swordsman of `kind`, if she stays about where she is (its picture
// still hurts on the frame after its window, before its body takes it away): an attack
// under way keeps its direction and place; one still to come faces her, from where it
// will stand once it has closed to its reach.
inline Window NextWindow(int kind, const Actor& a) {
    const EnemyKind& k = kEnemyKinds[kind];
    const int32_t body = EnemyBodyOfGameLevel();
    const AttackTimeline& tl = k.attack[body];
    const int last = tl.strike2End != NO_FRAME ? tl.strike2End : tl.strike1End;
    const bool herRight = Mid(Hero.hitRect) > Mid(Now(a));
    Window w{&a, kind, 0, 0, 0, 0, 0, 0, false};
    bool faceRight = herRight;
    float dx = 0;
    w.start = tl.strike1;  // frames to the first strike of an attack begun now
    if (a.hitTimer > 0) {
        w.start += a.hitTimer + 2;
    } else if (a.state == ENEMY_ATTACK && a.effectTimer[0] <= last) {
        const int t = a.effectTimer[0];
        w.start = std::max(0, tl.strike1 - t);
        w.end = last - t + 1;
        faceRight = a.facing == FACING_RIGHT;
    } else if (a.state == ENEMY_ATTACK) {
        w.start += tl.end - a.effectTimer[0] + 2;
    } else if (a.state == ENEMY_RECOIL) {
        w.start += 32 - a.recoilCount + 2;
    } else {
        const float close = std::max(0.0f, GapTo(a) - k.attackReach[body]);
        w.start += int(close / k.chaseSpeed) + 1;
        dx = herRight ? close : -close;
        w.foreseen = close > 0;
    }
    if (w.end == 0) w.end = w.start + last - tl.strike1 + 1;
    StrikeBox(kind, a, dx, faceRight, &w);
    // One in the air (a hop) comes down: its strike is read at her height.
    if (!a.fall.onGround) {
        const float drop = Hero.hitRect.bottom - a.hitRect.bottom;
        w.top += drop;
        w.bottom += drop;
    }
    return w;
}

// The swordsmen on screen whose strikes could matter within a second or so.
inline std::vector<Window> Windows() {
    std::vector<Window> ws;
    for (int k = 0; k < ENEMY_KINDS; ++k) {
        const int kind = k + 1;
        if (kind == 5 || !PoolShown(k)) continue;  // the thrower's stones are read as they fly
        for (int i = 0; i < EnemyCounts[k] && i < ENEMY_POOL_SIZE; ++i) {
            const Actor& a = EnemyPools[k][i];
            if (a.life != LIFE_ALIVE || a.hp <= 0 || GapTo(a) > 420) continue;
            Window w = NextWindow(kind, a);
            if (w.top < Hero.hitRect.bottom + 8 && w.bottom > Hero.hitRect.top - 8) ws.push_back(w);
        }
    }
    return ws;
}

// How many steps she can walk to the side `dir` before a wall or the edge of a drop.
inline int FreeSteps(int dir, int most) {
    const float edge = dir > 0 ? Hero.hitRect.right : Hero.hitRect.left;
    for (int n = 1; n <= most; ++n) {
        const float x = edge + float(dir) * kStep * float(n);
        if (CollisionCellAt(x, Hero.y + 16) != 0 || CollisionCellAt(x, Hero.y + 48) != 0) return n - 1;
        if (Hero.fall.onGround && CollisionCellAt(x, Hero.y + 72) == 0) return n - 1;
    }
    return most;
}

// She walks `n` steps to the side `dir` (0: she stands) and then stands: does a strike of
// `ws` reach her before `horizon` frames? On frame f she has made f or f + 1 steps (the
// strike and her step fall in either order within a frame): both places are tested.
inline bool HitOnWalk(const std::vector<Window>& ws, int dir, int n, int horizon) {
    const HitRect& h = Hero.hitRect;
    for (const Window& w : ws) {
        if (h.top >= w.bottom || h.bottom <= w.top) continue;
        for (int f = w.start; f < w.end && f < horizon; ++f) {
            for (int steps : {std::min(f, n), std::min(f + 1, n)}) {
                const float dx = float(dir) * kStep * float(steps);
                if (h.left + dx < w.s1 + kMargin && h.right + dx > w.s0 - kMargin) return true;
            }
        }
    }
    return false;
}

// Her first slash, facing the side `dir`, covers `a` when its strike comes.
inline bool InSlash(const Actor& a, int dir) {
    const HitRect& h = Hero.hitRect;
    const float s0 = bosssteer::SlashLeft(dir), s1 = s0 + bosssteer::kSlashWidth;
    const float top = h.top - 16, bottom = top + 50;
    const HitRect r = Now(a);
    return r.left < s1 - 2 && r.right > s0 + 2 && r.top < bottom && r.bottom > top;
}

// A slash towards `dir` started now: every strike that would reach her before the move
// ends is broken off by her blow first (it stands in her sword's way and its strike comes
// after the blow lands), or misses her.
inline bool SlashSafe(const std::vector<Window>& ws, int dir) {
    const int windUp = bosssteer::SlashWindUp(Hero.level);
    const HitRect& h = Hero.hitRect;
    for (const Window& w : ws) {
        if (w.start >= kSlashEnd) continue;
        if (w.start > windUp + 1 && InSlash(*w.a, dir)) {
            // Broken off; it winds up again once her blow's stun is over.
            const AttackTimeline& tl = kEnemyKinds[w.kind].attack[EnemyBodyOfGameLevel()];
            Window next = w;
            StrikeBox(w.kind, *w.a, 0, Mid(h) > Mid(Now(*w.a)), &next);
            if (windUp + 12 + tl.strike1 < kSlashEnd && h.left < next.s1 + kMargin &&
                h.right > next.s0 - kMargin)
                return false;
            continue;
        }
        for (int f = w.start; f < w.end && f < kSlashEnd; ++f)
            if (h.left < w.s1 + kMargin && h.right > w.s0 - kMargin && h.top < w.bottom && h.bottom > w.top)
                return false;
    }
    return true;
}

// A thrown stone flying at her, or one in the thrower's hand beside her.
inline bool StoneNear() {
    const Actor* pool = EnemyPools[4];
    if (!PoolShown(4)) return false;
    for (int i = 0; i < EnemyCounts[4] && i < ENEMY_POOL_SIZE; ++i)
        if (pool[i].life == LIFE_ALIVE && bosssteer::AttackNear(&pool[i], 40)) return true;
    return false;
}

// A stone flying at her is guarded while her breath lasts, else jumped.
inline bool DodgeStone(std::vector<uint8_t>* keys) {
    if (!StoneNear()) return false;
    if (Hero.stamina > 4 || Hero.state == HERO_GUARD) {
        keys->push_back(VK_DOWN);
    } else if (Hero.fall.onGround && KeyHeld == 0) {
        keys->push_back(VK_C);
    }
    return true;
}

// A strike is coming: through the striker (to the side `toward`) if she can be past it in
// time, else out of its reach; when neither, the guard while her breath lasts, or a jump.
inline void Evade(const std::vector<Window>& ws, int toward, std::vector<uint8_t>* keys) {
    for (int dir : {toward, -toward}) {
        const int free = FreeSteps(dir, 30);
        for (int n = 1; n <= free; ++n) {
            if (HitOnWalk(ws, dir, n, 60)) continue;
            keys->push_back(dir > 0 ? VK_RIGHT : VK_LEFT);
            return;
        }
    }
    // No way out: the guard, raised only as the strike comes (held, it costs breath every
    // frame), or, short of breath, a jump a few frames before it.
    int soon = 1000, cost = 4;
    for (const Window& w : ws) {
        if (!HitOnWalk(std::vector<Window>{w}, 0, 0, 60)) continue;
        soon = std::min(soon, w.start);
        cost += 3 * (w.end - w.start);
    }
    const bool breath = Hero.stamina > cost || (Hero.state == HERO_GUARD && Hero.stamina > 0);
    if (breath && (soon <= 1 || Hero.state == HERO_GUARD)) {
        keys->push_back(VK_DOWN);
    } else if (!breath && soon <= 6 && Hero.fall.onGround && KeyHeld == 0) {
        keys->push_back(VK_C);
    }
}

// One frame against the enemy `target`, with every swordsman around read.
inline void Fight(const Actor& target, uint32_t frame, std::vector<uint8_t>* keys) {
    const int toward = Mid(Now(target)) > Mid(Hero.hitRect) ? 1 : -1;
    const bool facing = (Hero.facing == FACING_RIGHT) == (toward > 0);
    const std::vector<Window> ws = Windows();
    if (Hero.state == HERO_COMBO) {
        // A chain goes on (from level 10) only while no strike will reach her meanwhile.
        if (Hero.level >= 10 && Hero.stamina > 0 && !HitOnWalk(ws, 0, 0, 45) && frame % 48 < 40)
            keys->push_back(VK_Z);
        return;
    }
    if (Hero.state != HERO_CONTROL && Hero.state != HERO_GUARD) return;
    if (DodgeStone(keys)) return;
    // Strikes to evade now: those begun, or of an enemy already in reach (one still out of
    // reach may never come: up a step, behind a wall).
    std::vector<Window> near;
    for (const Window& w : ws)
        if (!w.foreseen) near.push_back(w);
    if (!HitOnWalk(near, 0, 0, 40)) {
        // Nothing reaches her where she stands: a blow, or a step closer.
        if (Hero.state == HERO_CONTROL && Hero.stamina > 10 && InSlash(target, toward) &&
            SlashSafe(ws, toward)) {
            if (!facing) keys->push_back(toward > 0 ? VK_RIGHT : VK_LEFT);
            if (KeyHeld == 0) keys->push_back(VK_Z);
            return;
        }
        if (!InSlash(target, toward) && !HitOnWalk(ws, toward, 1, 40) && FreeSteps(toward, 1) > 0)
            keys->push_back(toward > 0 ? VK_RIGHT : VK_LEFT);
        return;
    }
    Evade(near, toward, keys);
}

// Walking on past the enemies: she goes on her way (false) unless that runs her into a
// strike already under way; then she evades it (true). One that has not begun its attack
// begins it when she is in reach and strikes when she is long past.
inline bool Pass(int dir, std::vector<uint8_t>* keys) {
    if (Hero.state != HERO_CONTROL && Hero.state != HERO_GUARD) return Hero.state == HERO_COMBO;
    if (DodgeStone(keys)) return true;
    std::vector<Window> ws = Windows();
    ws.erase(std::remove_if(ws.begin(), ws.end(),
                            [](const Window& w) { return w.a->state != ENEMY_ATTACK || w.a->hitTimer > 0; }),
             ws.end());
    if (!HitOnWalk(ws, dir, 30, 45)) return false;
    Evade(ws, dir, keys);
    return true;
}

// How many enemies stand within `reach` pixels of her on her level.
inline int Crowd(float reach) {
    int n = 0;
    for (int k = 0; k < ENEMY_KINDS; ++k) {
        if (!PoolShown(k)) continue;
        for (int i = 0; i < EnemyCounts[k] && i < ENEMY_POOL_SIZE; ++i) {
            const Actor& a = EnemyPools[k][i];
            if (a.life != LIFE_ALIVE || a.hp <= 0 || GapTo(a) > reach) continue;
            if (a.hitRect.bottom > Hero.hitRect.top - 64 && a.hitRect.top < Hero.hitRect.bottom + 64) ++n;
        }
    }
    return n;
}

}  // namespace enemysteer
