// Milliseconds per boss frame on the headless device, in the gallery's hall on ExcitedHard
// at level 200: the empty frame, the boss's logic alone, and its logic with the hall, the
// boss and the heroine drawn by the software renderer. Each case sets up its worst moment
// (every part in play) and keeps it there while the frames run.
// Run: miravel2-boss-bench GAMEDIR [FRAMES]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/grid.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "enemies/boss_bombs.h"
#include "enemies/boss_records.h"
#include "enemies/bosses.h"
#include "enemies/enemy_kinds.h"
#include "menus/gallery_rows.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "platform/video.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "render/texture.h"
#include "tools/bench/frame_timer.h"
#include "world/scenery.h"

namespace {

// Keeps the heroine alive and the boss fighting, and puts the case's parts back in play.
struct BossCase {
    const char* name;
    int32_t row;
    void (*refill)(int frame);  // null: the boss as its own pattern leaves it
};

// Row 8: all ten drops of the fire rain burning at once around the heroine.
void RefillFireRain(int frame) {
    if (frame % 20 != 0) return;
    for (int k = 0; k < 10; ++k) {
        SparkPart& d = BossRow8.sparks[k];
        d.on = 1;
        d.burst = 1;
        d.clock = 0;
        d.x = 150.0f + 40 * k - ScrollX;
        d.y = 320;
    }
}

// Row 20: all thirty bombs in play (every one that burst thrown again at once), the three
// familiars flying about the boss.
void RefillBombs(int) {
    ThrowBombs(&BossRow20, BODY_EXCITED);
}

// The cases, the worst last.
const BossCase kCases[] = {
    {"row 0 (one slash)", 0, nullptr},
    {"row 7 (four bolts)", 7, nullptr},
    {"row 8 (fire rain, ten drops burning)", 8, RefillFireRain},
    {"row 20 (30 bombs, three familiars)", 20, RefillBombs},
};

void LoadSheet(TextureSlot* slot) {
    for (const GameTexture& t : kGameTextures) {
        if (t.slot == slot) LoadTexture(slot, t.file);
    }
}

void StartCase(const BossCase& c) {
    g_GameLevel = LEVEL_EXCITED_HARD;
    ResetHeroForNewGame();
    ResetHero();
    ScrollX = -1500;
    Hero.level = GALLERY_EXCITED_LEVEL;
    SpawnBoss(c.row);
    LoadGalleryArena();
    BossFight = 1;
}

void KeepFighting(const BossCase& c, int f) {
    Hero.hp = Hero.maxHp = 100000000;
    Hero.hitTimer = 0;
    Actor* b = BossOf(c.row);
    b->hp = b->maxHp;
    b->life = 0;
    if (c.refill) c.refill(f);
}

}  // namespace

int main(int argc, char** argv) {
    const char* gameDir = argc > 1 ? argv[1] : ".";
    int frames = argc > 2 ? atoi(argv[2]) : 2000;
    if (frames <= 0) frames = 2000;
    headless_Configure(HeadlessConfig{});
    char err[256];
    if (!sys_Init(gameDir) || !video_Init("boss bench", false, false, err, sizeof err)) {
        fprintf(stderr, "cannot start the headless device in %s\n", gameDir);
        return 1;
    }
    for (TextureSlot& s : g_BossSheets) LoadSheet(&s);
    for (TextureSlot& s : g_HeroSheet) LoadSheet(&s);
    LoadSheet(&g_TileSheetA);
    LoadSheet(&g_TileSheetB);
    LoadSheet(&g_PanelSheet);
    ResetGrids();
    ResetScenery();

    printf("boss frames on ExcitedHard at level 200, %d frames each\n", frames);
    printf("  empty frame (clear + present):            %.3f ms\n", MsPerFrame(frames, true, [](int) {}));
    for (const BossCase& c : kCases) {
        StartCase(c);
        const double logic = MsPerFrame(frames, false, [&](int f) {
            KeepFighting(c, f);
            UpdateBoss(c.row);
        });
        StartCase(c);
        const double drawn = MsPerFrame(frames, true, [&](int f) {
            KeepFighting(c, f);
            UpdateBoss(c.row);
            ScrollAndDrawTiles();
            DrawBoss(c.row);
            DrawBossReadout(c.row);
            DrawHero();
        });
        printf("  %-40s logic %.4f ms, drawn %.3f ms\n", c.name, logic, drawn);
    }
    video_Shutdown();
    sys_Shutdown();
    return 0;
}
