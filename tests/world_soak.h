// The world soak's parts, shared by the soak over every arrival and the long soak of the
// whole game: where she can arrive in each map, a seeded random player, and the checks of
// one finished frame that a fault in the world, the heroine or the enemies would break.
#pragma once
#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/grid.h"
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "enemies/enemies.h"
#include "enemies/enemy_groups.h"
#include "enemies/enemy_kinds.h"
#include "platform/headless.h"
#include "player/hero.h"
#include "world/map_table.h"

namespace worldsoak {

enum : int32_t {
    SOAK_SETTLE = 2,  // frames after a warp before her footing is judged
    // The camera stays within a screen of the grid: a map end without a wall lets it look
    // past column 0 or 249 (the map check warns of that), but never further than she can
    // walk before she falls out of the map.
    SCROLL_LOWEST = -(GRID_COLUMNS * TILE_SIZE),
    SCROLL_HIGHEST = 640,
    HERO_Y_HIGHEST = -2000,  // a guard jump at level 200 rises far, but not this far
    HERO_Y_DEEPEST = 1000,   // she is dead well before: a fall out ends at 540
    ENEMY_Y_LOWEST = -2000,
    ENEMY_Y_DEEPEST = 2000,
};

// Where she can enter a map: an exit of some map (or a warp within it) that leads there.
struct Arrival {
    int32_t map;
    float scroll;
    float y;
    int32_t from;            // the map whose exit it is, or -1 for a map no exit leads into
    const StoryCond* conds;  // what the story must hold for that exit, or null
};

// The first camera position from -64 on where no walk-through exit of the map fires.
inline float QuietScroll(const MapInfo* m) {
    for (float scroll = -64; scroll > SCROLL_LOWEST; scroll -= TILE_SIZE) {
        bool fires = false;
        for (int32_t e = 0; e < m->exitCount; ++e) {
            const MapExit& x = m->exits[e];
            if (!x.door && scroll >= x.scrollMin && scroll <= x.scrollMax) fires = true;
        }
        if (!fires) return scroll;
    }
    return -64;
}

// Her height standing on the first solid cell of her column from row 2 down.
inline float StandingY(const MapInfo* m, float scroll) {
    const uint8_t* layers = MapLayers(m->number);
    const int column = int((HERO_SCREEN_X + TILE_SIZE - scroll) / TILE_SIZE);
    if (!layers || column < 0 || column >= GRID_COLUMNS) return HERO_GROUND_Y;
    for (int row = 2; row < MAP_ROWS; ++row) {
        if (layers[row * GRID_COLUMNS + column] != 0) return float(row * TILE_SIZE - 64);
    }
    return HERO_GROUND_Y;
}

inline std::vector<Arrival> AllArrivals() {
    std::vector<Arrival> out;
    for (int32_t i = 0; i < MapCount(); ++i) {
        const MapInfo* m = MapAt(i);
        for (int32_t e = 0; e < m->exitCount; ++e) {
            const MapExit& x = m->exits[e];
            const int32_t dest = x.dest == EXIT_SAME_MAP ? m->number : x.dest;
            if (!FindMap(dest)) continue;  // reported by the table's own tests
            Arrival a{dest, x.arriveScroll, x.keepY ? float(HERO_GROUND_Y) : x.arriveY, m->number, x.cond};
            const bool seen = std::any_of(out.begin(), out.end(), [&](const Arrival& b) {
                return b.map == a.map && b.scroll == a.scroll && b.y == a.y;
            });
            if (!seen) out.push_back(a);
        }
    }
    // A map only a story scene leads into is entered where no exit fires at once, standing
    // on the first solid cell under her.
    for (int32_t i = 0; i < MapCount(); ++i) {
        const MapInfo* m = MapAt(i);
        const bool reached =
            std::any_of(out.begin(), out.end(), [&](const Arrival& b) { return b.map == m->number; });
        if (!reached)
            out.push_back(Arrival{m->number, QuietScroll(m), StandingY(m, QuietScroll(m)), -1, nullptr});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Arrival& a, const Arrival& b) { return a.map < b.map; });
    return out;
}

inline HeadlessStep Hold(uint32_t frames, std::vector<uint8_t> keys = {}) {
    return HeadlessStep{frames, std::move(keys), 0};
}

// A plausible player: runs of walking, jumps (C), slashes and their chains (Z, with Up or
// Down), the guard (Down), the dash out of a slash (Z then a direction), specials (X),
// doors (Up) and pauses. Each action ends with a released frame, so that the next press
// is a fresh one.
inline void AppendPlay(std::mt19937* rng, uint32_t frames, std::vector<HeadlessStep>* script) {
    auto pick = [&](int n) { return int((*rng)() % uint32_t(n)); };
    uint32_t left = frames;
    while (left > 0) {
        const uint8_t dir = pick(2) ? VK_RIGHT : VK_LEFT;
        const uint8_t upDown = pick(2) ? VK_UP : VK_DOWN;
        std::vector<HeadlessStep> act;
        switch (pick(12)) {
            case 0:
            case 1:
                act = {Hold(10 + pick(50), {dir})};
                break;
            case 2:
                act = {Hold(2 + pick(6), {dir}), Hold(6 + pick(14), {dir, VK_C})};
                break;
            case 3:
                act = {Hold(1 + pick(4), {VK_Z}), Hold(1), Hold(1 + pick(4), {VK_Z}), Hold(1),
                       Hold(1 + pick(4), {upDown, VK_Z})};
                break;
            case 4:
                act = {Hold(5 + pick(25), {VK_DOWN})};
                if (pick(2)) act.push_back(Hold(2, {VK_DOWN, VK_C}));
                break;
            case 5:
                act = {Hold(1 + pick(3), {VK_Z}), Hold(4 + pick(8), {dir})};
                break;
            case 6:
                act = {Hold(1 + pick(3), {VK_X}), Hold(10 + pick(40)), Hold(1 + pick(3), {VK_X})};
                break;
            case 7:
                act = {Hold(1 + pick(3), {VK_UP}), Hold(1 + pick(3), {VK_X})};
                break;
            case 9:
            case 10: {
                // A chain: Z, then each follow-through held with one of its inputs, or a
                // pause (special 2 leads on only to X pressed between its strikes).
                static const std::vector<uint8_t> kLinks[6] = {{VK_Z}, {VK_UP, VK_Z}, {VK_DOWN, VK_Z},
                                                               {VK_X}, {VK_Z},        {}};
                act = {Hold(2, {VK_Z})};
                for (int n = 2 + pick(7); n > 0; --n) act.push_back(Hold(1 + pick(30), kLinks[pick(6)]));
                break;
            }
            case 11:
                // The practised long chain: first slash, the arc over the head, the double
                // and the drawing cut, then special 2 (a 30-frame pause and 100 frames of
                // strikes) and X after its strikes for the finishing series.
                act = {Hold(2, {VK_Z}),
                       Hold(12 + pick(12), {VK_UP, VK_Z}),
                       Hold(40 + pick(30), {VK_Z}),
                       Hold(4 + pick(8), {VK_X}),
                       Hold(125 + pick(10)),
                       Hold(2, {VK_X}),
                       Hold(4),
                       Hold(2, {VK_X})};
                break;
            default:
                act = {Hold(1 + pick(20))};
                break;
        }
        act.push_back(Hold(1));
        for (HeadlessStep& s : act) {
            if (left == 0) break;
            s.frames = std::min(s.frames, left);
            left -= s.frames;
            script->push_back(s);
        }
    }
}

// Her statistics for level L as the level-up rule gives them, at full strength.
inline void SetHeroLevel(uint32_t L) {
    Hero.level = int32_t(L) - 1;
    LevelUp();
    Hero.hp = Hero.maxHp;
    Hero.stamina = 10 * Hero.level;
    Hero.gauge = L > 5 ? HERO_GAUGE_FULL : 0;
}

// Sets what the story must hold for the exit she came through; other flags stay.
inline void SetArrivalConds(const Arrival& a) {
    for (int i = 0; a.conds && i < CONDS_MAX; ++i) {
        const StoryCond& c = a.conds[i];
        if (c.index < 0 || c.index >= STORY_FLAG_COUNT) continue;
        if (c.kind == COND_FLAG_SET) StoryFlags[c.index] = 1;
        if (c.kind == COND_STEP_SET) EventSteps[c.index] = 1;
    }
}

inline bool ExitLeadsTo(int32_t from, int32_t to) {
    const MapInfo* m = FindMap(from);
    if (!m) return false;
    for (int32_t e = 0; e < m->exitCount; ++e) {
        const int32_t dest = m->exits[e].dest == EXIT_SAME_MAP ? from : m->exits[e].dest;
        if (dest == to) return true;
    }
    return false;
}

// What the frame checks remember between frames and what the play reached, so that a
// soak that only walks is noticed.
struct SoakProbe {
    uint32_t sinceWarp = 0;
    uint32_t sinceEntry = 0;  // frames the current map has run
    int32_t lastMap = -1;     // map number run in the last frame
    std::set<int32_t> mapsRun;
    std::set<int32_t> moveStates, combos, specials;
    int enemiesHurt = 0, enemiesAlive = 0;
};

// Receives one broken rule: its kind and what was seen.
using SoakFault = void (*)(const std::string& kind, const std::string& detail);

// The checks of one finished frame while the game runs.
inline void CheckFrame(SoakProbe* p, SoakFault Fault, bool anyMapChange = false) {
    // The map state is an entry or a run of a map in the table; a change of map is one
    // an exit of the map she was in leads to (unless the caller knows a scene or a load
    // moved her).
    const int32_t map = MapState / 2;
    if (MapState < 0 || MapState >= 2 * MAP_NUMBER_LIMIT || !FindMap(map)) {
        Fault("bad map state", "not a map of the table");
        return;
    }
    if (map != p->lastMap && !anyMapChange && !ExitLeadsTo(p->lastMap, map))
        Fault("map change without an exit", "from map " + std::to_string(p->lastMap));
    p->lastMap = map;
    p->sinceEntry = MapState % 2 == 0 ? 0 : p->sinceEntry + 1;
    if (MapState % 2 == 1) p->mapsRun.insert(map);
    p->moveStates.insert(Hero.state);
    if (Hero.state == HERO_COMBO) p->combos.insert(Hero.comboMove);
    if (Hero.state == HERO_SPECIAL) p->specials.insert(Hero.specialMove);

    // The camera and her height stay finite and inside the grid's reach.
    if (!std::isfinite(ScrollX) || ScrollX < SCROLL_LOWEST || ScrollX > SCROLL_HIGHEST)
        Fault("camera out of range", "ScrollX");
    if (!std::isfinite(Hero.y) || Hero.y < HERO_Y_HIGHEST || Hero.y > HERO_Y_DEEPEST)
        Fault("heroine out of range", "y");
    if (Hero.state < HERO_CONTROL || Hero.state > HERO_DASH || Hero.life < HERO_NORMAL ||
        Hero.life > HERO_DEAD || Hero.comboMove < 0 || Hero.comboMove > 9 || Hero.specialMove < 0 ||
        Hero.specialMove > 3 || (Hero.facing != 2 && Hero.facing != 3))
        Fault("heroine state", "state " + std::to_string(Hero.state) + " life " + std::to_string(Hero.life) +
                                   " combo " + std::to_string(Hero.comboMove) + " special " +
                                   std::to_string(Hero.specialMove) + " facing " +
                                   std::to_string(Hero.facing));
    // (Her stamina may run below zero in a long strike, and her gauge below empty when a
    // weak enemy's gift is smaller than the dice taken off it: those are the blows' own rules.)
    if (Hero.level < 1 || Hero.hp > Hero.maxHp || Hero.gauge > HERO_GAUGE_FULL)
        Fault("heroine statistics", "hp " + std::to_string(Hero.hp) + "/" + std::to_string(Hero.maxHp) +
                                        " gauge " + std::to_string(Hero.gauge));

    // Standing in control on a floor of a map being run, she is never inside a solid
    // tile. (A bump against a ceiling leaves her head a pixel in it for one frame, and
    // also counts as ground: that is the gravity step's own rule, so the floor must be
    // right under her feet.)
    const HitRect& r = Hero.hitRect;
    const bool onFloor =
        CollisionCellAt(r.left, r.bottom) != 0 || CollisionCellAt(r.right - 1, r.bottom) != 0;
    if (MapState % 2 == 1 && p->sinceWarp > SOAK_SETTLE && EventActive == 0 && Hero.state == HERO_CONTROL &&
        Hero.life == HERO_NORMAL && Hero.fall.onGround && onFloor && TouchesSolid(&r)) {
        std::ostringstream s;
        s << "standing inside a solid tile, hit rectangle " << Hero.hitRect.left << "," << Hero.hitRect.top
          << " - " << Hero.hitRect.right << "," << Hero.hitRect.bottom;
        Fault("inside a wall", s.str());
    }

    // The enemies in play have finite places and hit points their level allows. (A pool
    // the map's group does not run keeps what an earlier map left in it.)
    const EnemyGroup* group = MapState % 2 == 1 && FindMap(map)->hasEnemies ? FindEnemyGroup(map) : nullptr;
    for (int32_t k = 0; group && k < ENEMY_KINDS; ++k) {
        if ((kGroupRoutinePools[group->routine] >> k & 1) == 0) continue;  // a pool this map does not run
        for (int32_t i = 0; i < ENEMY_POOL_SIZE && i < EnemyCounts[k]; ++i) {
            const Actor& e = EnemyPools[k][i];
            if (e.life != LIFE_ALIVE) continue;
            p->enemiesAlive++;
            if (e.hitTimer > 0) p->enemiesHurt++;
            const std::string who = "kind " + std::to_string(k + 1) + " slot " + std::to_string(i);
            if (!std::isfinite(e.x) || !std::isfinite(e.y) || e.y < ENEMY_Y_LOWEST || e.y > ENEMY_Y_DEEPEST)
                Fault("enemy out of range", who + " at " + std::to_string(e.x) + "," + std::to_string(e.y));
            if (e.state < ENEMY_PATROL || e.state > ENEMY_RECOIL ||
                (e.facing != FACING_RIGHT && e.facing != FACING_LEFT))
                Fault("enemy state",
                      who + " state " + std::to_string(e.state) + " facing " + std::to_string(e.facing));
            if (e.y > ENEMY_FALL_OUT_Y + 10)
                Fault("enemy fell out", who + " still in play at y " + std::to_string(e.y));
            // Where it starts, standing on a floor, its own wall test (the one its steps
            // use) finds no wall: the start places are written from the map's tiles and go
            // stale when the ground changes. (Later in play a body taller than a tile can end
            // up with a corner in a one-row plank: the gravity step snaps only up and down
            // and tests only corners, so that is not judged here.)
            HitRect wall = e.hitRect;
            PlaceHitRect(&wall, e.x + ScrollX, e.y + kEnemyKinds[k + 1].testDy);
            const bool floor = CollisionCellAt(wall.left, wall.bottom) != 0 ||
                               CollisionCellAt(wall.right - 1, wall.bottom) != 0;
            if (p->sinceEntry <= SOAK_SETTLE && EventActive == 0 && e.fall.onGround && floor &&
                TouchesSolid(&wall))
                Fault("enemy starts in a wall",
                      who + " at " + std::to_string(e.x) + "," + std::to_string(e.y));
            if (e.level < 1 || e.hp < 0 || e.hp > HERO_MAX_DAMAGE * e.level)
                Fault("enemy hit points",
                      who + " hp " + std::to_string(e.hp) + " level " + std::to_string(e.level));
        }
    }
}

}  // namespace worldsoak
