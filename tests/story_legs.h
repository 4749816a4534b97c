// The story's route on foot, shared by the story route test and the playthrough bot: the
// legs of each act (cross a map, take a door, wait for a scene, climb a stair) and the
// steering player that walks them like a player would (it walks to the exits, jumps at
// walls and pits, takes a run-up on rocky ground) from what the screen shows.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/grid.h"
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "enemies/bosses.h"
#include "player/hero.h"
#include "story/scene_engine.h"
#include "story/scene_table.h"
#include "world/map_table.h"

namespace storylegs {

enum LegKind { CROSS, DOOR, SWITCH, WAIT, CLIMB, DESCEND, REACH };

// One leg on `map`: cross it towards `dir` until she is on the next leg's map; go up at a
// door in [lo, hi]; work the switch until flag `flag` is set; stand while the map's scene
// plays until flag `flag` is set; cross it jumping all the way through [lo, hi]; walk
// without a jump there until she stands on the floor; or walk until the camera has passed
// `lo` with the world hers again.
struct Leg {
    int32_t map;
    LegKind kind;
    int dir = 0;
    int flag = -1;
    float lo = 0, hi = 0;
    float doorY = -1000;  // the height a door wants, or any
};
inline Leg Cross(int map, int dir) {
    return Leg{map, CROSS, dir};
}
inline Leg Door(int map, float lo, float hi, float y = -1000) {
    return Leg{map, DOOR, 0, -1, lo, hi, y};
}
inline Leg Wait(int map, int flag, int dir = 0) {
    return Leg{map, WAIT, dir, flag};
}
inline Leg Switch(int map, int flag) {
    return Leg{map, SWITCH, 1, flag};
}
inline Leg Climb(int map, int dir, float lo, float hi) {
    return Leg{map, CLIMB, dir, -1, lo, hi};
}
inline Leg Descend(int map, int dir, float lo, float hi) {
    return Leg{map, DESCEND, dir, -1, lo, hi};
}
inline Leg Reach(int map, int dir, float scroll) {
    return Leg{map, REACH, dir, -1, scroll, scroll};
}

struct Play {
    std::vector<Leg> legs;
    size_t leg = 0;
    uint32_t legFrames = 0;
    float lastScroll = 0;
    int stuck = 0;
    int retreat = 0;  // frames left of backing off
    int tries = 0;    // times she has backed off on this leg
    bool jumpHeld = false, xHeld = false, zHeld = false;
    bool done = false;
    std::string fault;
    std::vector<int> flagsSeen;  // story flags of the act in the order they were set
    std::vector<int> marks;      // the progress mark on the frame each of them was set
    int firstFlag = 0, lastFlag = 24;
    int32_t startMap = -1;  // -1: a new game; else the map entered with the earlier flags set
    int cards = 0;          // hanafuda cards found at the start
    bool careful = false;   // every leg is a careful one
    int32_t startMark = 0;  // the progress mark the earlier acts left
    bool endedInEnding = false;
    float startScroll = 0;
    uint32_t lastFrame = 0;
    int fightRow = -1;          // the row of the fight under way, or -1
    uint32_t fightFrames = 0;   // its frames so far
    int32_t fightMap = -1;      // the map it began on
    int32_t fightHp = 0;        // her hit points on its last frame
    int32_t lastFightMap = -1;  // the map of a fight fought on this leg
    std::string fights;         // each fight won: its row, map and frames
};

// The level a player has reached by each boss fight (the gallery's fight levels).
constexpr int kFightLevel[21] = {6,  8,  10, 30, 15, 20, 25, 28, 30, 34, 34,
                                 40, 45, 50, 50, 55, 55, 58, 62, 90, 100};

constexpr uint32_t kLegFrames = 12000;
constexpr uint32_t kFightFrames = 60000;

inline bool Standing() {
    return Hero.state == HERO_CONTROL && Hero.life == HERO_NORMAL && Hero.fall.onGround;
}
inline bool PitAt(float screenX) {
    for (float y = Hero.y + 72; y < MAP_ROWS * TILE_SIZE; y += TILE_SIZE)
        if (CollisionCellAt(screenX, y) != 0) return false;
    return true;
}
inline bool WallAt(float screenX) {
    return CollisionCellAt(screenX, Hero.y + 16) != 0 || CollisionCellAt(screenX, Hero.y + 48) != 0;
}

// The row of the fight running on this map, or -1.
inline int FightingRow() {
    const MapInfo* m = FindMap(MapState / 2);
    if (!m) return -1;
    for (int i = 0; i < m->sceneCount; ++i) {
        const SceneInfo& s = SceneAt(m->scenes[i]);
        if (s.bossRow != SCENE_NO_ROW && !StoryFlags[m->scenes[i]] && EventSteps[m->scenes[i]] > 0)
            return s.bossRow;
    }
    return -1;
}

// A fresh press of `vk` every other frame.
inline void Tap(uint8_t vk, bool* held, std::vector<uint8_t>* keys) {
    if (!*held) keys->push_back(vk);
    *held = !*held;
}

// Nothing solid just under her feet at that screen column: a step down or a pit.
inline bool DropAt(float screenX) {
    return CollisionCellAt(screenX, Hero.y + 72) == 0;
}

// A wall at her body's height within `reach` pixels ahead.
inline bool WallWithin(int dir, float reach) {
    for (float d = 8; d <= reach; d += 8)
        if (WallAt(dir > 0 ? 335.0f + d : 329.0f - d)) return true;
    return false;
}

inline void Walk(Play& p, int dir, std::vector<uint8_t>* keys, bool jumpAnyway, bool noJump = false) {
    // Stuck for long at a wall too high from where she stands: she backs off a little,
    // onto higher ground if there is some, and tries again.
    // On rocky ground she backs off from a wall too high and leaps from the edge.
    const bool careful = p.careful;
    if (p.retreat > 0) {
        --p.retreat;
        dir = -dir;
    } else if (careful && p.stuck >= 30) {
        p.stuck = 0;
        p.retreat = 24;
        ++p.tries;
    }
    const float ahead = dir >= 0 ? 335.0f + 24 : 329.0f - 24;
    const float edge = dir >= 0 ? 335.0f + 2 : 329.0f - 2;
    // In the air towards a pit with ground under her now: she stops pushing on, to land.
    const bool holdBack = !Hero.fall.onGround && PitAt(ahead) && !PitAt(331);
    if (dir != 0 && !holdBack) keys->push_back(dir > 0 ? VK_RIGHT : VK_LEFT);
    const bool blocked = p.lastScroll == ScrollX;
    p.stuck = blocked && dir != 0 ? p.stuck + 1 : 0;
    p.lastScroll = ScrollX;
    // She jumps at a wall and over a pit; once a wall has turned her back, also off a step
    // down towards the wall, for the run-up.
    const bool wall = WallAt(edge + (dir >= 0 ? 6 : -6));
    const bool leap = PitAt(edge) || (p.tries > 0 && DropAt(edge) && WallWithin(dir, 96));
    const bool jump = Standing() && (jumpAnyway || p.stuck >= 2 || (dir != 0 && (wall || leap)));
    if (jump && !p.jumpHeld && !noJump) keys->push_back(VK_C);
    p.jumpHeld = jump && !p.jumpHeld;
}

// The keys of one frame for the leg under way (no scene and no fight on screen).
inline void SteerLeg(Play& p, std::vector<uint8_t>* keys) {
    const Leg& leg = p.legs[p.leg];
    switch (leg.kind) {
        case CROSS:
        case WAIT:
        case REACH:
            Walk(p, leg.dir, keys, false);
            break;
        case SWITCH:
        case DOOR: {
            const bool in = ScrollX >= leg.lo && ScrollX <= leg.hi;
            // Up on a roof or ledge over the door's stretch: she walks on one way until she
            // has dropped off it, then comes back along the floor.
            const bool over = leg.kind == DOOR && leg.doorY > -999 && Hero.y < leg.doorY - 0.5f &&
                              ScrollX >= leg.lo - 160 && ScrollX <= leg.hi + 160;
            if (over && !in) {
                Walk(p, 1, keys, false, true);
                return;
            }
            if (leg.kind == SWITCH ? ScrollX <= -7308 : in) {
                // A door at a height: up onto the step it stands on first.
                const bool level = leg.doorY < -999 || std::fabs(Hero.y - leg.doorY) < 0.5f;
                if (!level) {
                    // Below it: a jump up; above it: she walks on off the ledge.
                    if (Hero.y > leg.doorY)
                        Walk(p, 0, keys, true);
                    else
                        Walk(p, 1, keys, false, true);
                    return;
                }
                if (Standing()) Tap(VK_UP, &p.xHeld, keys);
                return;
            }
            const int dir = leg.kind == SWITCH ? 1 : (ScrollX > leg.hi ? 1 : -1);
            Walk(p, dir, keys, false);
            break;
        }
        case CLIMB:  // jumping all the way through [lo, hi], up a stair
        case DESCEND: {
            const bool in = ScrollX >= leg.lo && ScrollX <= leg.hi;
            Walk(p, leg.dir, keys, in && leg.kind == CLIMB, in && leg.kind == DESCEND);
            break;
        }
    }
}

// Notes each story flag of firstFlag..lastFlag the first time it is set, with the progress
// mark of that frame.
inline void RecordFlags(Play& p) {
    for (int f = p.firstFlag; f <= p.lastFlag; ++f) {
        if (f == SCENE_NONE || !StoryFlags[f]) continue;
        bool seen = false;
        for (int s : p.flagsSeen) seen |= s == f;
        if (!seen) {
            p.flagsSeen.push_back(f);
            p.marks.push_back(g_LoadData);
        }
    }
}

// The fight under way (its row, or -1), timed on its own with the gallery's budget and
// listed when it is won; `started` tells its first frame.
inline int TrackFight(Play& p, bool* started) {
    const int row = BossFight ? FightingRow() : -1;
    *started = row != p.fightRow && row >= 0;
    if (row != p.fightRow && p.fightRow >= 0 && Hero.life != HERO_DEAD)
        p.fights += "  row " + std::to_string(p.fightRow) + " on map " + std::to_string(p.fightMap) + ": " +
                    std::to_string(p.fightFrames) + " frames (boss hp " +
                    std::to_string(BossOf(p.fightRow)->hp) + ", hers " + std::to_string(p.fightHp) +
                    ", level " + std::to_string(Hero.level) + ")\n";
    if (row != p.fightRow) {
        p.fightFrames = 0;
        p.fightMap = MapState / 2;
    }
    p.fightRow = row;
    if (row >= 0) {
        p.fightHp = Hero.hp;
        p.lastFightMap = MapState / 2;
    }
    if (row >= 0 && ++p.fightFrames > kFightFrames)
        p.fault = "the fight of row " + std::to_string(row) + " not won after " +
                  std::to_string(kFightFrames) + " frames: boss hp " + std::to_string(BossOf(row)->hp) +
                  ", hers " + std::to_string(Hero.hp);
    return row;
}

// Moves on to the next leg once this one is done; a leg that leads elsewhere or takes too
// long is a fault. Called on the frames the world is hers or a fight's (not a scene's
// first frame on a new map).
inline void FollowLegs(Play& p, int fightRow) {
    const Leg& leg = p.legs[p.leg];
    const int32_t here = MapState / 2;
    bool next = false;
    if (leg.kind == DESCEND) {
        next = Standing() && Hero.y >= HERO_GROUND_Y;  // down on the floor
    } else if (leg.kind == REACH) {
        next = !EventActive && !BossFight && (leg.dir > 0 ? ScrollX <= leg.lo : ScrollX >= leg.lo);
    } else if (leg.flag >= 0) {
        // The scene's flag, and she stands where the next leg begins.
        const bool there = p.leg + 1 >= p.legs.size() || here == p.legs[p.leg + 1].map;
        next = StoryFlags[leg.flag] != 0 && there && (leg.kind != SWITCH || EventActive == 0);
    } else if (p.leg + 1 < p.legs.size() && here == p.legs[p.leg + 1].map && here != leg.map) {
        next = true;
    }
    if (next) {
        p.done = p.leg + 1 >= p.legs.size();  // the last leg is the route's last scene
        if (!p.done) ++p.leg;
        p.legFrames = 0;
        p.tries = 0;
        p.lastFightMap = -1;
        return;
    }
    // Driven back over the map's edge in a fight, she walks back the way she was going.
    if (here != leg.map && leg.kind == CROSS && p.lastFightMap == leg.map) {
        p.legs.insert(p.legs.begin() + long(p.leg), Cross(here, leg.dir));
        return;
    }
    if (here != leg.map && !(leg.flag >= 0)) {
        p.fault = "leg " + std::to_string(p.leg) + " on map " + std::to_string(leg.map) + " led to map " +
                  std::to_string(here);
        return;
    }
    if (fightRow < 0 && ++p.legFrames > kLegFrames)
        p.fault = "lost on leg " + std::to_string(p.leg) + ", map " + std::to_string(here) + ": ScrollX " +
                  std::to_string(ScrollX) + ", y " + std::to_string(Hero.y) + ", steps " +
                  std::to_string(EventSteps[leg.flag >= 0 ? leg.flag : 0]);
}

// The first act, map by map: each scene plays where the player comes by.
inline std::vector<Leg> FirstAct() {
    return {
        Cross(0, 1),
        Cross(1, 1),
        Cross(2, 1),
        Cross(3, 1),  // the opening; scene 1's fight leads to map 4
        Wait(4, 2),
        Cross(4, -1),
        Cross(5, 1),
        Cross(6, 1),  // scene 2; on to the mountain
        Cross(7, 1),  // scene 3's fight; she walks on
        Cross(8, 1),
        Cross(9, 1),  // scene 4
        Wait(10, 5, 1),
        Cross(10, -1),
        Cross(9, -1),
        Cross(8, -1),
        Cross(7, -1),
        Cross(6, -1),
        Cross(5, -1),  // back to the first village
        Wait(4, 6),
        Cross(4, -1),
        Cross(5, 1),
        Cross(6, 1),
        Cross(7, 1),
        Cross(8, 1),
        Cross(9, 1),
        Cross(10, 1),
        Cross(11, 1),  // scene 7's fight sends her to map 10
        Wait(10, 8),
        Cross(10, 1),
        Cross(11, 1),
        Cross(12, 1),
        Cross(13, 1),
        Cross(14, 1),
        Cross(15, 1),
        Cross(16, 1),
        Cross(17, 1),  // up the stair at the end of map 17
        Wait(18, 9),
        Wait(15, 10),
        Wait(18, 11),
        Cross(18, 1),
        Cross(19, 1),  // scenes 9-12
        Cross(14, 1),
        Wait(15, 13),
        Wait(14, 14),  // scene 13 sends her back for 14
        Cross(14, -1),
        Door(13, -1396, -1372),
        Cross(20, 1),
        Cross(21, 1),
        Cross(22, 1),
        Cross(23, 1),
        Cross(24, 1),
        Cross(25, 1),
        Cross(26, 1),
        Cross(27, 1),
        Cross(28, 1),  // 15 and 16
        Switch(34, 17),
        Cross(34, -1),
        Climb(28, -1, -2400, -1400),  // the switch, the stair
        Cross(35, 1),
        Cross(36, -1),
        Cross(35, -1),
        Descend(28, 1, -2400, -1400),
        Cross(28, -1),
        Cross(27, -1),  // scene 18
        Cross(26, -1),  // scene 19
        Wait(37, 20),
        Cross(37, 1),
        Cross(38, 1),
        Cross(39, 1),
        Cross(40, 1),
        Cross(41, 1),
        Door(42, -3896, -3556),
        Cross(44, -1),
        Wait(26, 24),
    };
}

// The second act, from where the first ends (map 26, after scene 24).
inline std::vector<Leg> SecondAct() {
    return {
        // East through the pass to the bridge: scene 25's fight; back west for scene 26.
        Door(26, -2896, -2872),
        Cross(45, 1),
        Cross(46, 1),
        Cross(44, 1),
        Cross(42, 1),
        Cross(43, 1),
        Cross(47, 1),
        Cross(48, 1),
        Cross(49, 1),
        Cross(50, 1),
        Reach(51, 1, -2800),
        Wait(51, 25, -1),
        Cross(50, 1),
        Cross(51, 1),
        Cross(52, 1),
        // Scenes 27 and 28, and the way back east for 29 and 30.
        Cross(53, 1),
        Wait(44, 28),
        Cross(44, 1),
        Cross(42, 1),
        Cross(43, 1),
        Cross(47, 1),
        Cross(48, 1),
        Cross(49, 1),
        Cross(50, 1),
        Cross(51, 1),
        Cross(52, 1),
        Cross(53, 1),
        // Scenes 31-35 on the mountain.
        Wait(54, 31),
        Wait(53, 32),
        Wait(55, 33),
        Cross(55, 1),
        Cross(56, 1),
        Wait(57, 34, 1),
        Cross(57, -1),
        Cross(56, -1),
        Wait(55, 35),
        Cross(55, -1),
        Cross(54, -1),
        Cross(53, -1),
        Cross(52, -1),
        Cross(51, -1),
        Wait(50, 36, -1),
        // Back to the castle of map 18 for scene 37, then up through the wall for 38 and 39.
        Cross(50, -1),
        Cross(49, -1),
        Cross(48, -1),
        Cross(47, -1),
        Cross(43, -1),
        Door(42, -3896, -3556),
        Cross(44, -1),
        Cross(46, -1),
        Cross(45, -1),
        Cross(26, -1),
        Cross(25, -1),
        Cross(24, -1),
        Cross(23, -1),
        Cross(22, -1),
        Cross(21, -1),
        Cross(20, -1),
        Cross(13, 1),
        Cross(14, 1),
        Cross(15, 1),
        Cross(16, 1),
        Cross(17, 1),
        Wait(18, 37, 1),
        Door(18, -6896, -6744),
        Climb(58, 1, -7400, -6900),
        Climb(59, -1, -600, 0),
        Cross(60, 1),
        Wait(61, 39),
        // Scenes 40-43 in the castle town.
        Cross(15, -1),
        Wait(14, 40, -1),
        Wait(60, 41),
        Wait(14, 42),
        Door(14, -2128, -2072),
        Wait(62, 43),
        // East to the tengu's roof (44), and scenes 45 and 46.
        Cross(62, 1),
        Cross(63, 1),
        Cross(64, 1),
        Cross(65, 1),
        Cross(66, 1),
        Cross(67, 1),
        Cross(68, 1),
        Cross(69, 1),
        Cross(70, 1),
        Cross(71, -1),
        Cross(72, 1),
        Wait(73, 44),
        Wait(68, 45),
        Wait(72, 46),
        // On to the post town (47), the castle town (48) and the thunder oni (49, 50).
        Cross(72, -1),
        Cross(71, 1),
        Cross(70, -1),
        Cross(69, -1),
        Cross(68, -1),
        Door(67, -4620, -4508),
        Cross(74, 1),
        Cross(75, 1),
        Wait(76, 47, 1),
        Cross(76, 1),
        Cross(77, 1),
        Cross(78, 1),
        Cross(79, 1),
        Cross(80, 1),
        Cross(81, 1),
        Cross(82, 1),
        Cross(83, 1),
        Wait(99, 49, 1),
        Wait(79, 50),
    };
}

// The third act, from where the second ends (map 79, after scene 50), with all ten cards.
inline std::vector<Leg> ThirdAct() {
    return {
        // West through the post town's shrine door to the fox shrine (51-54).
        Cross(79, -1),
        Cross(78, -1),
        Cross(77, -1),
        Door(76, -2188, -2068, 256),
        Cross(100, -1),
        Cross(101, -1),
        Cross(102, -1),
        Wait(103, 51, -1),
        Cross(103, -1),
        Cross(104, -1),
        Wait(105, 52, -1),
        Wait(105, 53, -1),
        Wait(106, 54),
        // Scenes 55-58: the mirror room, the weavers' village.
        Cross(106, -1),
        Cross(107, -1),
        Cross(108, -1),
        Wait(61, 56),
        Wait(109, 57),
        Cross(109, -1),
        Cross(108, -1),
        Cross(110, -1),
        Cross(111, -1),
        Wait(112, 58),
        // Scenes 59-62: the hidden village, the castle town, the general and the pearl.
        Cross(112, -1),
        Cross(114, -1),
        Cross(115, -1),
        Cross(119, -1),
        Cross(120, -1),
        Cross(121, -1),
        Cross(122, -1),
        Wait(123, 59, -1),
        Door(123, -3156, -3028, 288),
        Door(126, -6776, -6712, 288),
        Cross(128, 1),
        Wait(134, 60, 1),
        Cross(134, 1),
        Cross(135, 1),
        Cross(136, 1),
        Cross(137, -1),
        Cross(138, 1),
        Cross(139, -1),
        Cross(140, 1),
        Wait(141, 61),
        Wait(135, 62),
        // Scenes 63-67: back to the village, the gate of the dead.
        Cross(135, -1),
        Cross(134, -1),
        Cross(128, -1),
        Cross(126, -1),
        Wait(123, 63),
        Wait(113, 64),
        Door(142, -5840, -5720, 224),
        Door(144, -4184, -4088, 256),
        Cross(146, 1),
        Wait(147, 65, 1),
        Wait(123, 66),
        Cross(123, 1),
        Door(122, -3476, -3380, 256),
        Cross(121, 1),
        Cross(120, 1),
        Cross(119, 1),
        Door(115, -1644, -1404, 288),
        Cross(114, 1),
        Cross(112, 1),
        Cross(113, 1),
        Door(142, -5840, -5720, 224),
        Door(144, -4184, -4088, 256),
        Cross(146, 1),
        Wait(147, 67),
        // With every card: scenes 68-70.
        Wait(112, 68),
        Cross(112, -1),
        Cross(114, -1),
        Cross(115, -1),
        Cross(119, -1),
        Cross(120, -1),
        Cross(121, -1),
        Cross(122, -1),
        Wait(123, 69, -1),
        Door(123, -3156, -3028, 288),
        Door(126, -6776, -6712, 288),
        Cross(128, 1),
        Cross(134, 1),
        Cross(135, 1),
        Cross(136, 1),
        Cross(137, -1),
        Cross(138, 1),
        Cross(139, -1),
        Wait(140, 70, 1),
    };
}

// The cards off the story's way, each fetched by a detour spliced in before the first leg
// that matches `at`: cards 0, 4 and 5 lie in their map only once its scene is done, so
// she leaves it and comes back; cards 8 and 9 lie in maps the story never enters.
struct CardDetour {
    Leg at;
    std::vector<Leg> legs;
};

inline std::vector<CardDetour> CardDetours() {
    return {
        {Cross(56, -1), {Cross(56, 1), Cross(57, -1)}},  // card 0
        {Cross(72, -1), {Cross(72, 1), Cross(73, -1)}},  // card 4
        {Cross(79, -1),                                  // card 5
         {Cross(79, 1), Cross(80, 1), Cross(81, 1), Cross(82, 1), Cross(83, 1), Cross(99, -1), Cross(83, -1),
          Cross(82, -1), Cross(81, -1), Cross(80, -1)}},
        {Cross(115, -1),  // card 8
         {Cross(115, 1), Cross(116, 1), Cross(117, 1), Cross(118, -1), Cross(117, -1), Cross(116, -1)}},
        {Door(144, -4184, -4088, 256), {Cross(144, 1), Cross(145, -1)}},  // card 9
    };
}

// `legs` with every card's detour spliced in.
inline std::vector<Leg> WithCardDetours(std::vector<Leg> legs) {
    for (const CardDetour& d : CardDetours()) {
        for (size_t i = 0; i < legs.size(); ++i) {
            const Leg& l = legs[i];
            if (l.map != d.at.map || l.kind != d.at.kind || l.dir != d.at.dir || l.lo != d.at.lo) continue;
            legs.insert(legs.begin() + long(i), d.legs.begin(), d.legs.end());
            break;
        }
    }
    return legs;
}

// The mountain god's castle (71-74) and the end (75), from its first hall.
inline std::vector<Leg> LastCastle() {
    return {Wait(160, 71), Wait(161, 72), Wait(162, 73), Wait(161, 74), Wait(140, 75)};
}

// From the lord's hall of map 140 home and east to the haunted keep: down the keep and the
// castle town's side gate, the slope to the home village, its east road gate and the road
// to the keep whose great hall is map 160.
inline std::vector<Leg> WayHome() {
    return {Cross(140, -1),
            Cross(139, 1),
            Cross(138, -1),
            Cross(137, 1),
            Cross(136, -1),
            Cross(135, -1),
            Door(134, -2412, -2332, 288),
            Cross(148, 1),
            Cross(149, 1),
            Cross(150, 1),
            Door(0, -2032, -1776, 288),
            Cross(151, 1),
            Cross(152, 1),
            Cross(153, 1),
            Cross(154, 1),
            Cross(155, 1),
            Cross(156, 1),
            Cross(157, -1),
            Cross(158, 1),
            Cross(159, -1)};
}

}  // namespace storylegs
