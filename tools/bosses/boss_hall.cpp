// The closed hall of the boss tools and their steering heroine (see boss_hall.h).
#include "tools/bosses/boss_hall.h"

#include <cstring>

#include "core/grid.h"
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "enemies/bosses.h"
#include "menus/gallery_rows.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "platform/video.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "render/texture.h"
#include "world/scenery.h"

namespace {

// Calls LoadTexture once for every entry of kGameTextures bound to this slot, so a slot listed
// several times is loaded several times and a slot not listed stays untouched.
void LoadSheet(TextureSlot* slot) {
    for (const GameTexture& t : kGameTextures) {
        if (t.slot == slot) LoadTexture(slot, t.file);
    }
}

// Counts the frames in which Steer got past its boss check; its remainder by 6 paces her swings.
uint32_t g_Frame;

// Walk towards the boss until close, then swing every few frames; guard while its attack is
// live and close.
void Steer(int32_t row) {
    // Every key is let go first, so only what this frame chooses is down and nothing stays held
    // from the last one.
    std::memset(KeyState, 0, sizeof KeyState);
    const Actor* a = BossOf(row);
    if (!a) return;
    const float bossMid = (a->hitRect.left + a->hitRect.right) * 0.5f;
    const float heroMid = (Hero.hitRect.left + Hero.hitRect.right) * 0.5f;
    const float gap = bossMid - heroMid;
    const float dist = gap < 0 ? -gap : gap;
    // Guarding wins over walking and swinging whenever the boss's first effect is on within 260
    // pixels of her.
    const bool danger = a->effectOn[0] && dist < 260;
    ++g_Frame;
    if (danger) {
        KeyState[VK_DOWN] = 0x80;
    } else if (dist > 80) {
        KeyState[gap > 0 ? VK_RIGHT : VK_LEFT] = 0x80;
    } else {
        if (Hero.facing != (gap > 0 ? 2 : 3)) KeyState[gap > 0 ? VK_RIGHT : VK_LEFT] = 0x80;
        // As g_Frame counts up, remainders 0 to 2 press Z and 3 to 5 release it: three frames
        // down, then three up.
        if (g_Frame % 6 < 3) KeyState[VK_Z] = 0x80;
    }
}

}  // namespace

bool StartBossTool(const char* gameDir, const char* title) {
    headless_Configure(HeadlessConfig{});
    char err[256];
    if (!sys_Init(gameDir) || !video_Init(title, false, false, err, sizeof err)) return false;
    for (TextureSlot& s : g_BossSheets) LoadSheet(&s);
    for (TextureSlot& s : g_HeroSheet) LoadSheet(&s);
    LoadSheet(&g_TileSheetA);
    LoadSheet(&g_TileSheetB);
    LoadSheet(&g_PanelSheet);
    return true;
}

void StopBossTool() {
    video_Shutdown();
    sys_Shutdown();
}

void BuildBossHall() {
    ResetGrids();
    LoadGalleryArena();
    ResetScenery();
}

// Her stats follow the level: at 200, as the boss bench asks, maxHp is 100000 and stamina 2000.
void StartBossFight(int32_t row, int32_t level, float scrollX) {
    ResetHeroForNewGame();
    ResetHero();
    Hero.level = level;
    Hero.maxHp = level * 500;
    Hero.hp = Hero.maxHp;
    Hero.stamina = 10 * level;
    ScrollX = scrollX;
    EventActive = 0;
    KeyHeld = 0;
    BossFight = 1;
    SpawnBoss(row);
}

void RunBossFightFrame(int32_t row, bool steer, bool draw) {
    // Steering fills KeyState before UpdateHero reads it; KeyHeld is then rebuilt from the keys'
    // high bits, so it is 1 whenever any key was down this frame.
    if (steer) Steer(row);
    UpdateHero();
    UpdateBoss(row);
    KeyHeld = 0;
    for (int k = 0; k < 256; ++k)
        if (KeyState[k] & 0x80) KeyHeld = 1;
    if (!draw) return;
    ScrollAndDrawTiles();
    DrawBoss(row);
    DrawHero();
}
