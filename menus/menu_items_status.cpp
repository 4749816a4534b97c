// The menu's items page (use a recovery item) and status page (the heroine's numbers and
// the hit-counter switch).
#include "core/input.h"
#include "core/panel.h"
#include "core/run_state.h"
#include "menus/ingame_menu.h"
#include "menus/menu_pages.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "render/numbers.h"

static const float kSlashV0 = 0.125f, kSlashV1 = 0.15625f;

// One 32 x 32 slash of the panel sheet; `u0` picks which of its two slashes.
static void DrawSlash(float x, float y, float u0) {
    DrawMenuPiece(&g_PanelSheet, &StatusPanel.menuCursor, 32, 32, x, y, u0, u0 + 0.03125f, kSlashV0, kSlashV1,
                  255);
}

static void DrawItemRow(int32_t n) {
    const bool right = n >= 5;
    const float y = 128.0f + 64.0f * static_cast<float>(n % 5);
    const float iconV = 0.21875f + 0.0625f * static_cast<float>(n % 5);
    const int alpha = n == ItemCursor ? 255 : 100;
    // Icons and labels are drawn with the two portrait quads of the panel, which the menu
    // gives back on closing.
    if (ItemCounts[n] > 0) {
        const float u0 = right ? 0.875f : 0.8125f;
        DrawMenuPiece(&g_PanelSheet, &StatusPanel.face, 32, 32, right ? 330.0f : 0.0f, y, u0, u0 + 0.03125f,
                      iconV, iconV + 0.03125f, alpha);
    } else {
        DrawMenuPiece(&g_PanelSheet, &StatusPanel.face, 32, 32, right ? 330.0f : 0.0f, y, 0.8125f, 0.84375f,
                      0.53125f, 0.5625f, alpha);
    }
    DrawMenuPiece(&g_PanelSheet, &StatusPanel.face, 64, 32, right ? 392.0f : 72.0f, y, 0.34375f, 0.40625f,
                  0.1875f, 0.21875f, 255);
    DrawDamageNumber(ItemCounts[n], right ? 456.0f : 136.0f, y);
}

// The heal and the cap of the chosen kind, one line under its row.
static void DrawChosenItem() {
    const int32_t n = ItemCursor;
    const bool right = n >= 5;
    const float y = 128.0f + 64.0f * static_cast<float>(n % 5) + 32.0f;
    DrawMenuPiece(&g_PanelSheet, &StatusPanel.face, 64, 32, right ? 330.0f : 0.0f, y, 0.4375f, 0.5f, 0.1875f,
                  0.21875f, 255);
    DrawDamageNumber(ItemHeal(n, Hero.maxHp), right ? 394.0f : 64.0f, y);
    DrawMenuPiece(&g_PanelSheet, &StatusPanel.face, 64, 32, right ? 490.0f : 160.0f, y, 0.5625f, 0.625f,
                  0.1875f, 0.21875f, 255);
    const int32_t cap = ItemHealCap(n);
    DrawDamageNumber(cap > 0 ? cap : 99999, right ? 554.0f : 224.0f, y);
}

void RunItemsPage() {
    if (ItemCursor < 0 || ItemCursor >= ITEM_KINDS) ItemCursor = 0;
    DrawPanelNumber(Hero.hp, 128, 64);
    DrawSlash(224, 64, 0.3125f);
    DrawPanelNumber(Hero.maxHp, 256, 64);
    DrawMenuPiece(&g_PanelSheet, &StatusPanel.menuBoxWide, 32, 320, 315, 128, 0.9375f, 0.96875f, 0.21875f,
                  0.53125f, 255);
    for (int32_t n = 0; n < ITEM_KINDS; n++) DrawItemRow(n);
    DrawChosenItem();
    if (KeyHeld) return;
    if (MenuUpDown()) {
        ItemCursor = ItemCursor <= 0 ? ITEM_KINDS - 1 : ItemCursor - 1;
    } else if (MenuDownDown()) {
        ItemCursor = ItemCursor >= ITEM_KINDS - 1 ? 0 : ItemCursor + 1;
    } else if ((KeyDown(VK_X) || (PadFlags & PAD_X) != 0) && ItemCounts[ItemCursor] > 0) {
        UseItem(ItemCursor);
        if (Hero.hp > Hero.maxHp) Hero.hp = Hero.maxHp;
    }
}

void RunStatusPage() {
    for (int32_t r = 0; r < 7; r++) {
        const float v = 0.5625f + 0.0625f * static_cast<float>(r);
        DrawMenuPiece(&g_PanelSheet, &StatusPanel.menuCursorWide, 128, 32, 20,
                      100.0f + 48.0f * static_cast<float>(r), 0.65625f, 0.78125f, v, v + 0.03125f, 255);
    }
    // Rows 3 and 4 are the level's own share of attack and defence, without the cards.
    const int32_t level = Hero.level;
    const int32_t left[7] = {level, Hero.hp, Hero.stamina, level * 46, level * 9, Hero.exp, Hero.money};
    for (int32_t r = 0; r < 7; r++) DrawDamageNumber(left[r], 160, 100.0f + 48.0f * static_cast<float>(r));
    DrawSlash(288, 148, 0.3125f);
    DrawDamageNumber(Hero.maxHp, 320, 148);
    DrawSlash(288, 196, 0.375f);
    DrawDamageNumber(Hero.gauge, 320, 196);
    DrawSlash(288, 340, 0.3125f);
    DrawDamageNumber(level * HERO_EXP_PER_LEVEL, 320, 340);
    if (MenuUpDown()) HitCountOn = 1;
    if (MenuDownDown()) HitCountOn = 0;
    const float v0 = HitCountOn ? 0.25f : 0.28125f;
    DrawMenuPiece(&g_HeroSheet[1], &StatusPanel.menuCursorWide, 128, 32, 320, 100, 0.625f, 0.75f, v0,
                  v0 + 0.03125f, 255);
}
