// A gallery fight: its start from the menu, the closed hall it is fought in, and its frame
// (map state 1001). A won fight returns to the title; a lost one ends in game over through
// the in-game frame.
#include "core/game_clock.h"
#include "core/grid.h"
#include "core/map_state.h"
#include "core/panel.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "enemies/bosses.h"
#include "enemies/enemies.h"
#include "menus/gallery.h"
#include "menus/gallery_rows.h"
#include "player/hero.h"
#include "render/face.h"
#include "sound/music.h"
#include "world/backdrop.h"
#include "world/scenery.h"
#include "world/status_panel.h"

namespace {

enum : int32_t {
    ARENA_ROW_BYTES = 350,
    HALL_FLOOR = 7,
    HALL_WALL = 10,
};

// The hall: a floor on row 11 between two walls two columns wide, capped at the top.
uint8_t g_Arena[MAP_ROWS][ARENA_ROW_BYTES];

void BuildArena() {
    for (int r = 0; r < MAP_ROWS; ++r)
        for (int i = 0; i < ARENA_ROW_BYTES; ++i) g_Arena[r][i] = 0;
    for (int i = 10; i <= 239; ++i) g_Arena[11][i] = HALL_FLOOR;
    const int walls[2] = {8, 240};
    for (int w : walls) {
        for (int r = 0; r < MAP_ROWS; ++r) {
            g_Arena[r][w] = HALL_WALL;
            g_Arena[r][w + 1] = HALL_WALL;
        }
        g_Arena[0][w] = 11;
        g_Arena[0][w + 1] = 13;
    }
    const int caps[4] = {11, 12, 12, 13};
    for (int k = 0; k < 4; ++k) {
        g_Arena[1][7 + k] = static_cast<uint8_t>(caps[k]);
        g_Arena[1][239 + k] = static_cast<uint8_t>(caps[k]);
    }
    for (int r = 6; r <= 10; ++r) {
        g_Arena[r][9] = 15;
        g_Arena[r][240] = 14;
    }
}

}  // namespace

void LoadGalleryArena() {
    BuildArena();
    for (int r = 0; r < MAP_ROWS; ++r)
        for (int i = 0; i < GRID_COLUMNS; ++i) CollisionGrid[r][i] = g_Arena[r][i];
}

void StartGalleryFight() {
    const int32_t row = ClampGalleryRow(GalleryRow);
    const GalleryRowInfo& info = kGalleryRows[row];
    for (int i = 0; i < CARD_COUNT; ++i) CardFlags[i] = 1;
    ResetStatusPanel();
    ResetHero();
    ResetScenery();
    Hero.level = g_GameLevel == LEVEL_EXCITED_HARD ? GALLERY_EXCITED_LEVEL : info.fightLevel;
    SpawnBoss(row);
    StopMedia();
    PlayMedia(info.track);
    g_CurrentTrack = info.trackMarker;
    const int32_t level = Hero.level;
    Hero.maxHp = level * 500;
    Hero.attack = level * 50;
    Hero.defence = level * 11;
    Hero.hp = Hero.maxHp;
    StartLevelUpBanner();
    LoadGalleryArena();
    for (int i = 0; i < ITEM_KINDS; ++i) ItemCounts[i] = 100;
    g_Frame = 3;
    MapState = MAP_STATE_GALLERY_RUN;
    BossFight = 1;
}

void RunGalleryFight() {
    const int32_t row = ClampGalleryRow(GalleryRow);
    const GalleryRowInfo& info = kGalleryRows[row];
    const uint32_t now = GameTimeMs();
    if (!GalleryFightStarted) {
        GalleryTrackStart = now;
        GalleryFightStarted = 1;
    }
    if (!EventActive) {
        UpdateHero();
        UpdateBoss(row);
        SelectFaceCell(&StatusPanel.bossFace, info.faceCell);
    }
    DrawBackdrop();
    ScrollAndDrawTiles();
    DrawStatusPanel();
    DrawBoss(row);
    DrawBossReadout(row);
    const Actor* boss = BossOf(row);
    if (boss && boss->life == LIFE_DEFEATED) {
        g_Frame = 0;
        GalleryFightStarted = 0;
        BossFight = 0;
    }
    if (row == 16) {
        // Only the core can be beaten: its partner always gets its hit points back.
        Actor* partner = BossOf(15);
        if (partner && partner->hp < 1) partner->hp = partner->maxHp;
    }
    if (now - GalleryTrackStart > info.restartMs) {
        StopMedia();
        PlayMedia(info.track);
        GalleryTrackStart = now;
    }
    if (Hero.hp < 1) GalleryFightStarted = 0;
    DrawHero();
}
