// The shop: ten rows of the stock list with their icons, descriptions and prices, the
// money held, and buying one item a press while money and the 100-a-kind limit allow.
#include <cstdio>

#include "core/input.h"
#include "core/run_state.h"
#include "menus/inn_shop.h"
#include "menus/item_kinds.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "render/numbers.h"
#include "render/text.h"
#include "story/townsfolk.h"

ShopRecord Shop;

namespace {

const uint32_t kBlack = 0xFF000000u;

// Reads the key or the pad bit directly; the once-per-press rule comes from KeyHeld in ShopRun.
bool Pressed(uint8_t key, uint32_t pad) {
    return KeyDown(key) || (PadFlags & pad) != 0;
}

// Rows are 46 apart starting at 16: row 0 at 16, row 3 at 154.
float RowY(int32_t row) {
    return 16.0f + 46.0f * float(row);
}

void DrawRow(int32_t row) {
    const int32_t kind = StockList[row];
    const float y = RowY(row);
    char text[200];
    // Stock entries that are not item kinds are described with a count of 0, and Buy ignores them.
    FormatItemDescription(kind, IsItemKind(kind) ? ItemCounts[kind] : 0, text, sizeof text);
    DrawLabel(text, 40, y + 32, kBlack);
    DrawLabel("━値段：", 72, y + 8, kBlack);
    DrawPanelNumber(ItemPrice(kind), 172, y);
    const IconUV icon = ItemIcon(kind);
    // One plate quad serves every row, so its picture cut and place are set again before each
    // draw.
    SetQuadUV(&Shop.plate, icon.left, icon.right, icon.top, icon.bottom);
    PlaceQuad(&Shop.plate, 32, y);
    DrawQuad(&g_PanelSheet, &Shop.plate);
}

// One item of the row's kind, when she can pay and holds fewer than 100.
void Buy(int32_t kind) {
    if (!IsItemKind(kind)) return;
    const int32_t price = ItemPrice(kind);
    // Money 300 against a price of 500, or a count already at ITEM_COUNT_LIMIT, buys nothing and
    // takes nothing.
    if (Hero.money >= price && ItemCounts[kind] < ITEM_COUNT_LIMIT) {
        ItemCounts[kind] += 1;
        Hero.money -= price;
    }
}

}  // namespace

void ShopEnter() {
    Shop.cursor = 0;
    ResizeQuad(&Shop.window, 640, 480, 255);
    PlaceQuad(&Shop.window, 0, 0);
    SetQuadUV(&Shop.window, 0, 0.625f, 0.375f, 0.84375f);
    ResizeQuad(&Shop.plate, 32, 32, 200);
    ResizeQuad(&Shop.pointer, 32, 32, 255);
    SetQuadUV(&Shop.pointer, 0.34375f, 0.375f, 0.09375f, 0.125f);
}

bool ShopRun() {
    DrawQuad(&g_InnShopTex, &Shop.window);
    char money[200];
    std::snprintf(money, sizeof money, "終了はＣ。持ち金%d円", int(Hero.money));
    DrawLabel(money, 300, 0, kBlack);
    for (int32_t row = 0; row < STOCK_ROWS; ++row) DrawRow(row);
    // The cursor is kept in 0 to STOCK_ROWS - 1 before it indexes StockList; Up and Down stop at
    // the ends rather than wrap.
    if (Shop.cursor < 0 || Shop.cursor >= STOCK_ROWS) Shop.cursor = 0;
    if (Pressed(VK_UP, PAD_UP) && Shop.cursor >= 1 && KeyHeld == 0) {
        Shop.cursor -= 1;
    }
    if (Pressed(VK_DOWN, PAD_DOWN) && Shop.cursor < STOCK_ROWS - 1 && KeyHeld == 0) {
        Shop.cursor += 1;
    }
    PlaceQuad(&Shop.pointer, 0, RowY(Shop.cursor));
    DrawQuad(&g_InnShopTex, &Shop.pointer);
    if (Pressed(VK_X, PAD_X) && KeyHeld == 0) Buy(StockList[Shop.cursor]);
    if (Pressed(VK_C, PAD_C) && KeyHeld == 0) {
        // Returns before the recompute below, leaving KeyHeld at 1 while C is still down.
        KeyHeld = 1;
        return true;
    }
    // Every action above needs KeyHeld 0, so one press acts once until all four keys are released.
    KeyHeld =
        (Pressed(VK_X, PAD_X) || Pressed(VK_C, PAD_C) || Pressed(VK_UP, PAD_UP) || Pressed(VK_DOWN, PAD_DOWN))
            ? 1
            : 0;
    return false;
}
