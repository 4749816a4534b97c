// The inn: a price, the question "stay or leave", and a night that fades to black and back
// with the heroine's hit points made full. The stay is charged whatever money she holds.
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "menus/inn_shop.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "render/numbers.h"

int32_t restAccepted;
int32_t restAlpha;
int32_t restReturning;

namespace {

bool Pressed(uint8_t key, uint32_t pad) {
    return KeyDown(key) || (PadFlags & pad) != 0;
}

// The inn keeps its own key latch while it is open (the in-game frame's latch does not
// run under it), so a key still held as she came in never blocks the answer: only a
// fresh press counts, whatever was down at the door.
void LatchInnKeys() {
    KeyHeld =
        (Pressed(VK_X, PAD_X) || Pressed(VK_C, PAD_C) || Pressed(VK_UP, PAD_UP) || Pressed(VK_DOWN, PAD_DOWN))
            ? 1
            : 0;
}

bool CloseInn() {
    restAlpha = restReturning = restAccepted = 0;
    KeyHeld = 1;
    return true;
}

void DrawNight() {
    SetQuadColorAlpha(&g_FadeQuad, 0, 0, 0, restAlpha);
    DrawQuad(&g_FadeTex, &g_FadeQuad);
}

// One frame of the night: false while it runs, true on the frame the inn closes.
bool RunNight() {
    if (restAlpha < 255 && restReturning == 0) {
        DrawNight();
        ++restAlpha;
        return false;
    }
    if (restAlpha > 0) {
        Hero.hp = Hero.maxHp;
        restReturning = 1;
        DrawNight();
        --restAlpha;
        return false;
    }
    return CloseInn();
}

}  // namespace

void InnEnter() {
    Shop.cursor = 0;
    ResizeQuad(&Shop.window, 320, 256, 255);
    PlaceQuad(&Shop.window, 160, 80);
    SetQuadUV(&Shop.window, 0, 0.3125f, 0, 0.25f);
    ResizeQuad(&Shop.plate, 160, 96, 200);
    PlaceQuad(&Shop.plate, 470, 238);
    SetQuadUV(&Shop.plate, 0.34375f, 0.5f, 0, 0.09375f);
    ResizeQuad(&Shop.pointer, 32, 32, 255);
    SetQuadUV(&Shop.pointer, 0.34375f, 0.375f, 0.09375f, 0.125f);
}

bool InnRun() {
    DrawQuad(&g_InnShopTex, &Shop.window);
    DrawQuad(&g_InnShopTex, &Shop.plate);
    DrawDamageNumber(InnPrice, 470, 238);
    if (restAccepted == 0) {
        if (Pressed(VK_DOWN, PAD_DOWN) && KeyHeld == 0 && Shop.cursor == 0) {
            Shop.cursor = 1;
        }
        if (Pressed(VK_UP, PAD_UP) && KeyHeld == 0 && Shop.cursor == 1) {
            Shop.cursor = 0;
        }
        PlaceQuad(&Shop.pointer, 470, Shop.cursor == 0 ? 270.0f : 302.0f);
        DrawQuad(&g_InnShopTex, &Shop.pointer);
        if (!Pressed(VK_X, PAD_X) || KeyHeld != 0) {
            LatchInnKeys();
            return false;
        }
        if (Shop.cursor == 1) return CloseInn();
        Hero.money -= InnPrice;
        restAccepted = 1;
    }
    if (RunNight()) return true;
    LatchInnKeys();
    return false;
}
