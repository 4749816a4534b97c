/*
 * Holds the fixed price and shop description of each of the ten recovery-item kinds and maps a
 * kind to its icon cell; every lookup checks the kind first, so any number outside 0-9 gets price
 * 0, the "なし" text and the empty icon.
 */
#include "menus/item_kinds.h"

#include <cstdio>

namespace {

struct ItemKind {
    int32_t price;
    const char* description;
};

const ItemKind kItems[10] = {
    {100, "┗団子：ＨＰを５％回復。限界あり。持数%d"},
    {200, "┗おにぎり：ＨＰを10％回復。限界あり。持数%d"},
    {400, "┗葡萄：ＨＰを20％回復。限界あり。持数%d"},
    {800, "┗漢方薬：ＨＰを40％回復。限界あり。持数%d"},
    {1600, "┗魚：ＨＰを50％回復。限界あり。持数%d"},
    {300, "┗蓬団子：ＨＰを５％回復。限界なし。持数%d"},
    {600, "┗芋おにぎり：ＨＰを10％回復。限界なし。持数%d"},
    {1200, "┗青葡萄：ＨＰを20％回復。限界なし。持数%d"},
    {2400, "┗薬：ＨＰを40％回復。限界なし。持数%d"},
    {4800, "┗薬水：ＨＰを50％回復。限界なし。持数%d"},
};

const char kEmptyRow[] = "なし";

}  // namespace

bool IsItemKind(int32_t kind) {
    return kind >= 0 && kind < 10;
}

int32_t ItemPrice(int32_t kind) {
    return IsItemKind(kind) ? kItems[kind].price : 0;
}

const char* ItemDescription(int32_t kind) {
    return IsItemKind(kind) ? kItems[kind].description : kEmptyRow;
}

void FormatItemDescription(int32_t kind, int32_t held, char* out, int32_t size) {
    if (!out || size <= 0) return;
    if (IsItemKind(kind)) {
        std::snprintf(out, size_t(size), kItems[kind].description, int(held));
    } else {
        // The empty row is printed through "%s", so the count is not handed to a text that takes
        // none.
        std::snprintf(out, size_t(size), "%s", kEmptyRow);
    }
}

IconUV ItemIcon(int32_t kind) {
    if (!IsItemKind(kind)) return {0.8125f, 0.84375f, 0.53125f, 0.5625f};
    // Kinds 0-4 use the left column and 5-9 the next, one row per kind modulo 5: kind 7 gets left
    // 0.875 and top 0.34375.
    const float left = kind < 5 ? 0.8125f : 0.875f;
    const float top = 0.21875f + 0.0625f * float(kind % 5);
    return {left, left + 0.03125f, top, top + 0.03125f};
}
