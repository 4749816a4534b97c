// The in-game menu's frame: backdrop, page tabs, page turning, closing and the key latch,
// and the use of a recovery item.
#include "menus/ingame_menu.h"

#include "core/input.h"
#include "core/panel.h"
#include "core/run_state.h"
#include "menus/menu_pages.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "render/quad.h"

int32_t MenuPage;
int32_t ItemCursor;
int32_t markerPulse;
int32_t cardWave;
int32_t cardWaveMode;
int32_t markerAngle;
int32_t waitHold;

// Heal rate of each kind (of maxHp) and its cap; kinds 5-9 heal without a cap.
struct ItemKind {
    float rate;
    int32_t cap;
};
static const ItemKind kItemKinds[ITEM_KINDS] = {
    {0.05f, 500}, {0.1f, 1000}, {0.2f, 2000}, {0.4f, 4000}, {0.5f, 5000},
    {0.05f, 0},   {0.1f, 0},    {0.2f, 0},    {0.4f, 0},    {0.5f, 0},
};

int32_t ItemHealCap(int32_t kind) {
    return kind >= 0 && kind < ITEM_KINDS ? kItemKinds[kind].cap : 0;
}

int32_t ItemHeal(int32_t kind, int32_t maxHp) {
    if (kind < 0 || kind >= ITEM_KINDS) return 0;
    // The heal is maxHp times the rate, truncated toward zero, then cut to the cap where the kind
    // has one: with maxHp 30000, kind 3 gives 12000 cut to 4000, and kind 8 gives the full 12000.
    int32_t heal = static_cast<int32_t>(static_cast<float>(maxHp) * kItemKinds[kind].rate);
    const int32_t cap = kItemKinds[kind].cap;
    return cap > 0 && heal > cap ? cap : heal;
}

void UseItem(int32_t kind) {
    // A kind outside 0-9, or one whose count is 0 or less, uses nothing.
    if (kind < 0 || kind >= ITEM_KINDS || ItemCounts[kind] <= 0) return;
    Hero.hp += ItemHeal(kind, Hero.maxHp);
    ItemCounts[kind] -= 1;
}

// Several menu pieces share one quad, so every call sets its size, alpha, place and UV afresh
// before drawing.
void DrawMenuPiece(TextureSlot* slot, SpriteQuad* q, float w, float h, float x, float y, float u0, float u1,
                   float v0, float v1, int alpha) {
    ResizeQuad(q, w, h, alpha);
    PlaceQuad(q, x, y);
    SetQuadUV(q, u0, u1, v0, v1);
    DrawQuad(slot, q);
}

bool MenuUpDown() {
    return KeyDown(VK_UP) || (PadFlags & PAD_UP) != 0;
}

bool MenuDownDown() {
    return KeyDown(VK_DOWN) || (PadFlags & PAD_DOWN) != 0;
}

static void DrawTabs() {
    for (int32_t i = 0; i < MENU_PAGES; i++) {
        // Tabs sit 128 pixels apart along y = 20, each one 0.0625 lower on the sheet; the open
        // page's tab is drawn at alpha 255, the rest at 100.
        const float v = 0.25f + 0.0625f * static_cast<float>(i);
        DrawMenuPiece(&g_PanelSheet, &StatusPanel.menuCursorWide, 128, 32, 128.0f * static_cast<float>(i), 20,
                      0.65625f, 0.78125f, v, v + 0.03125f, i == MenuPage ? 255 : 100);
    }
}

// The items page draws with the two portrait quads; closing gives them back their place.
static void ReturnPortraitQuads() {
    ResizeQuad(&StatusPanel.face, 96, 96, 255);
    PlaceQuad(&StatusPanel.face, 0, 384);
    ResizeQuad(&StatusPanel.bossFace, 96, 96, 255);
    PlaceQuad(&StatusPanel.bossFace, 544, 384);
}

static void SetMenuLatch() {
    const bool keys = KeyDown(VK_Z) || KeyDown(VK_X) || KeyDown(VK_C) || KeyDown(VK_SPACE) ||
                      KeyDown(VK_LEFT) || KeyDown(VK_RIGHT) || KeyDown(VK_UP) || KeyDown(VK_DOWN);
    // Any of these keys or pad bits held sets the latch, so RunMenu acts on a key only on the
    // first frame after all were released.
    KeyHeld = keys || (PadFlags & (0x10001000u | 0x6Fu)) != 0 ? 1 : 0;
}

bool RunMenu() {
    DrawMenuPiece(&g_PanelSheet, &StatusPanel.menuBackground, 640, 480, 0, 0, 0, 0.625f, 0.25f, 0.71875f,
                  255);
    DrawTabs();
    // Right is tested before Left, so pressing both turns right; both wrap (page 4 turns right to
    // 0, page 0 left to 4), and a turn puts the item cursor back on 0.
    if (KeyHeld == 0) {
        if (KeyDown(VK_RIGHT) || (PadFlags & PAD_RIGHT) != 0) {
            MenuPage = MenuPage >= MENU_PAGES - 1 ? 0 : MenuPage + 1;
            ItemCursor = 0;
        } else if (KeyDown(VK_LEFT) || (PadFlags & PAD_LEFT) != 0) {
            MenuPage = MenuPage <= 0 ? MENU_PAGES - 1 : MenuPage - 1;
            ItemCursor = 0;
        }
        if (KeyDown(VK_SPACE) || (PadFlags & PAD_SPACE) != 0) {
            ItemCursor = 0;
            MenuPage = 0;
            // Set here because SetMenuLatch is skipped on the closing frame, so the still-held
            // space is not read as a fresh press on the next frame.
            KeyHeld = 1;
            ReturnPortraitQuads();
            return true;
        }
    }
    // Any page number outside 0-3 draws the information page.
    switch (MenuPage) {
        case MENU_PAGE_ITEMS:
            RunItemsPage();
            break;
        case MENU_PAGE_STATUS:
            RunStatusPage();
            break;
        case MENU_PAGE_GROWTH:
            RunGrowthPage();
            break;
        case MENU_PAGE_MAP:
            RunMapPage();
            break;
        default:
            RunInfoPage();
            break;
    }
    SetMenuLatch();
    return false;
}
