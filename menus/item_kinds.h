// The ten kinds of recovery item as the shop and the menu name them: price, the shop's
// description and the icon cell on the status-panel sheet. Kind 10 (and anything outside
// 0-9) is the empty row.
#pragma once
#include <cstdint>

enum : int32_t { ITEM_KIND_EMPTY = 10, ITEM_COUNT_LIMIT = 100 };

struct IconUV {
    float left, right, top, bottom;
};

bool IsItemKind(int32_t kind);
// The fixed price of a kind; 0 for the empty row.
int32_t ItemPrice(int32_t kind);
// The shop's description of a kind, a format taking the count held ("%d"); "なし" for the
// empty row, which takes no count.
const char* ItemDescription(int32_t kind);
// Writes the description with the count held into out (always terminated).
void FormatItemDescription(int32_t kind, int32_t held, char* out, int32_t size);
// The kind's icon on the status-panel sheet; the empty icon for the empty row.
IconUV ItemIcon(int32_t kind);
