// A closed floor for boss tests: the heroine standing at screen x 300 on the floor of row
// 11, the camera at 0, Normal, no keys held; a boss placed at a given distance from her.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "core/grid.h"
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "enemies/boss_machine.h"
#include "enemies/boss_records.h"
#include "enemies/bosses.h"
#include "enemies/enemies.h"
#include "player/hero.h"
#include "sound/music.h"

class BossField : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGrids();
        for (int c = 0; c < GRID_COLUMNS; ++c) CollisionGrid[11][c] = 1;
        ScrollX = 0;
        EventActive = 0;
        g_GameLevel = LEVEL_NORMAL;
        std::memset(KeyState, 0, sizeof KeyState);
        PadFlags = 0;
        HitCountOn = 0;
        ResetHeroForNewGame();
        PlaceHero(HERO_GROUND_Y);
    }
    void TearDown() override {
        ResetGrids();
        g_GameLevel = LEVEL_NORMAL;
        std::memset(KeyState, 0, sizeof KeyState);
    }

    // Spawns the row and moves its boss so that its hit rectangle's left edge is `gap`
    // pixels right of hers (negative: to her left), standing on the floor.
    Actor* Place(int row, float gap) {
        SpawnBoss(row);
        Actor* a = BossOf(row);
        a->x = Hero.hitRect.right + gap - ScrollX;
        for (int i = 0; i < 40; ++i) Settle(row);
        return a;
    }
    // Lets the record fall to the floor without running its body.
    void Settle(int row) {
        Actor* a = BossOf(row);
        const uint8_t ev = EventActive;
        a->fall.jumpRequest = 0;
        FallStep(&a->body, &a->hitRect, &a->y, &a->fall);
        EventActive = ev;
        BossPlaceRect(a, row);
    }
    void UpdateBossFrames(int row, int frames) {
        for (int i = 0; i < frames; ++i) {
            UpdateBoss(row);
            if (Hero.hitTimer > 0) Hero.hitTimer -= 1;
        }
    }
    // The heroine's sword, live, covering the screen rectangle.
    void Sword(float x, float y, float w, float h) {
        InitQuad(&Hero.effect[0], w, h, 100);
        PlaceQuad(&Hero.effect[0], x, y);
        Hero.effectOn[0] = 1;
    }
};
