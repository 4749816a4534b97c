// The townsfolk records shared by the map townsfolk, their talks and the story scenes that
// move the story figures, and the table of every map's figures, doors, talks and cards.
#include "story/townsfolk.h"
#include "story/townsfolk_data.h"

// The twenty slots every map shares. SpawnTownsfolk clears every `shown` on map entry and sets it
// again only for the slots its row names, so a slot left over from the last map is never drawn.
// Slots 0-9 are reused by each map's Story and Merchant figures, 10-18 by its villagers and 19 by
// the card.
TownsfolkFigure TownsfolkTable[TOWNSFOLK_SLOTS];
// Read and advanced by RunTownsfolkTalk, where any value outside the talk's step count ends the
// talk. Both map entry and EndTalk set it back to 0.
int32_t TalkLine;
// WriteStock fills it a whole list at a time from kStockLists. A list index outside 0-11 fills all
// ten rows with EMPTY_STOCK instead.
int32_t StockList[STOCK_ROWS];

// Stock lists of the shops, sellers and merchants (10 = an empty row).
enum StockId : int8_t {
    // Each name is a row index of kStockLists, counted in declaration order (S01 = 0 through S19 =
    // 11). The two must therefore stay in the same order and number STOCK_LISTS, and the values
    // fit the int8_t stock fields of figures, doors and talks.
    S01,     // 0, 1
    S02,     // 0 to 2
    S03,     // 0 to 3
    S04,     // 0 to 4
    S56,     // 5, 6
    S12_47,  // 1 to 4, 6, 7
    S58,     // 5 to 8
    S07,     // 0 to 7
    S09,     // 0 to 9
    S3489,   // 3, 4, 8, 9
    S119,    // 1 to 4, then kind 9 on every further row
    S19,     // 1 to 9, then an empty row
};

// Each row is copied whole into StockList, so every row holds exactly STOCK_ROWS entries. A list
// shorter than that is padded with 10, the empty row.
const int32_t kStockLists[STOCK_LISTS][10] = {
    {0, 1, 10, 10, 10, 10, 10, 10, 10, 10}, {0, 1, 2, 10, 10, 10, 10, 10, 10, 10},
    {0, 1, 2, 3, 10, 10, 10, 10, 10, 10},   {0, 1, 2, 3, 4, 10, 10, 10, 10, 10},
    {5, 6, 10, 10, 10, 10, 10, 10, 10, 10}, {1, 2, 3, 4, 6, 7, 10, 10, 10, 10},
    {5, 6, 7, 8, 10, 10, 10, 10, 10, 10},   {0, 1, 2, 3, 4, 5, 6, 7, 10, 10},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},         {3, 4, 8, 9, 10, 10, 10, 10, 10, 10},
    {1, 2, 3, 4, 9, 9, 9, 9, 9, 9},         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
};

// Indexed by a map row's `card` field, not searched by `map`. SpawnTownsfolk shows card k at (x,
// y) only while CardFlags[k] is clear and needFlag is FOLK_NO_FLAG or set: card 0 waits for story
// flag 34, while card 1 shows at once. Finding a card sets CardFlags[k], so it never shows again,
// and its message is drawn as the talk's single line with face 0.
const CardSpot kCardSpots[10] = {
    {57, 2732, 160, 34, "\n\t\t\t\t花札(鶴)を見つけた。"},
    {36, 4108, 288, FOLK_NO_FLAG, "\n\t\t\t\t花札(鳥・梅)を見つけた。"},
    {19, 1372, 192, FOLK_NO_FLAG, "\n\t\t\t\t花札(鳥)を見つけた。"},
    {64, 672, 288, FOLK_NO_FLAG, "\n\t\t\t\t花札(桜)を見つけた。"},
    {73, 2156, 256, 44, "\n\t\t\t\t花札(酒)を見つけた。"},
    {99, 7580, 256, 49, "\n\t\t\t\t花札(鳥)を見つけた。"},
    {102, 6844, 288, FOLK_NO_FLAG, "\n\t\t\t\t花札(蝶)を見つけた。"},
    {111, 4492, 128, FOLK_NO_FLAG, "\n\t\t\t\t花札(猪)を見つけた。"},
    {118, 5536, 256, FOLK_NO_FLAG, "\n\t\t\t\t花札(鹿)を見つけた。"},
    {145, 7464, 288, FOLK_NO_FLAG, "\n\t\t\t\t花札(赤丹)を見つけた。"},
};

namespace {

// Short for FOLK_NO_FLAG in the builders below; FigureFlagsHold skips a flag field that holds it.
constexpr int16_t N = FOLK_NO_FLAG;

// A villager in slot `slot`, drawn with sheet cell `cell`, starting talk `talk`.
constexpr FolkFigure V(int slot, int cell, float x, int talk, float y = 288, bool left = true) {
    // The fields follow FolkFigure's order. Both flags are N, so the villager shows on every
    // visit; it sells nothing and is never tinted grey.
    return {FIG_SHEET, int8_t(slot), int16_t(cell), x, y, uint8_t(left), N, N, int8_t(talk), NO_SHOP, 0};
}
// A story figure shown while flag `set` is set and flag `clear` is clear.
constexpr FolkFigure Story(int slot, int cell, float x, int talk, int set, int clear, float y = 288,
                           bool left = true) {
    // The figure shows while `set` is N or set and `clear` is N or clear. Map 0's Story(0, ELDER,
    // 652, 0, N, 1) shows until flag 1 is set, and with both N (map 125) the figure shows always,
    // like a villager.
    return {FIG_SHEET,    int8_t(slot),   int16_t(cell), x,       y, uint8_t(left),
            int16_t(set), int16_t(clear), int8_t(talk),  NO_SHOP, 0};
}
// A merchant has no talk: its stock list opens when her body overlaps the figure while Up is held
// and no event runs. It always stands at y 288, facing left.
constexpr FolkFigure Merchant(int slot, int cell, float x, int stock) {
    return {FIG_SHEET, int8_t(slot), int16_t(cell), x, 288, 1, N, N, NO_TALK, int8_t(stock), 0};
}
// Slot is -1 and cell is GUEST_BOSS_ROW, but FigureActor picks the row from the kind alone.
// Spawning one sets GuestActor to this record.
constexpr FolkFigure Guest(float x, int talk, int set = N, int clear = N) {
    return {FIG_GUEST, -1, GUEST_BOSS_ROW, x, 288, 1, int16_t(set), int16_t(clear), int8_t(talk), NO_SHOP, 0};
}
// A figure made from the record of boss row `row`; its feet stand at y + 64.
constexpr FolkFigure Boss(int row, float x, float y, int talk, int set = N, int clear = N,
                          bool grey = false) {
    // `cell` carries the boss row. SpawnTownsfolk calls SpawnBossFigure on it and sets the
    // record's y so that a body of height h stands at y + 64 - h. With grey set, DrawTownsfolk
    // tints it 155, as for the komainu of map 105.
    return {FIG_BOSS,     -1,      int16_t(row), x, y, 1, int16_t(set), int16_t(clear),
            int8_t(talk), NO_SHOP, uint8_t(grey)};
}
// The door fires when ScrollX lies in [a, b], both ends included, and her y equals h exactly.
// Screen x is world x plus ScrollX, so the ranges are negative: Inn(-688, -664) in map 0 opens
// while ScrollX is between -688 and -664.
constexpr FolkDoor Inn(float a, float b, float h = 288) {
    return {DOOR_INN, a, b, h, 0, -1};
}
// atLeast turns the height test into y >= h instead of y == h, as for map 64's first shop at 256.
constexpr FolkDoor Shop(float a, float b, int stock, float h = 288, bool atLeast = false) {
    return {DOOR_SHOP, a, b, h, uint8_t(atLeast), int8_t(stock)};
}
// The door starts `talk` only while no event runs and KeyHeld is 0, the same gate a figure's talk
// passes.
constexpr FolkDoor TalkDoor(float a, float b, float h, int talk) {
    return {DOOR_TALK, a, b, h, 0, int8_t(talk)};
}

// Sheet cells (index c + 8 r): row 0 the story's cast, row 1 merchants and townspeople,
// row 2 and row 6 villagers, row 3 spirits and animals.
enum Cell : int16_t {
    // Cell n lies in column n % 8 and row n / 8 of the sheet: CAT = 29 takes u from 5/8 to 6/8 and
    // v from 3/8 to 4/8. SetFolkCell draws any cell outside 0-63 as cell 0, this one.
    ELDER = 0,
    MASTER = 1,
    PRINCESS = 2,
    MONK = 5,
    SHINOBI = 6,
    MERCHANT = 8,
    PEDLAR = 11,
    OLD_WOMAN = 12,
    BOY = 13,
    GIRL = 14,
    FARMER = 15,
    TOWNSMAN = 16,
    TOWNSWOMAN = 17,
    WOODCUTTER = 18,
    PILGRIM = 19,
    PRIEST = 20,
    GUARD = 21,
    OLD_MAN = 22,
    RONIN = 23,
    CAT = 29,
    DOG = 30,
    CROW = 31,
    RUNNING_BOY = 40,
    RETAINER = 48,
    COURT_LADY = 49,
    DRUNK = 50,
    TEA_GIRL = 51,
    SMITH = 52,
    LITTLE_GIRL = 53,
    FARM_WIFE = 54,
    NUN = 55,
};

// Boss records shown as figures: the spear magistrate and the archer who joined her, the
// komainu of the headless shrine (stone before it wakes), the general and the lord of Suzaku.
enum BossRow : int16_t { SPEAR_ROW = 5, ARCHER_ROW = 7, GENERAL_ROW = 10, KOMAINU_ROW = 14, SUZAKU_ROW = 15 };

}  // namespace

// Story figures: the elder Mohei and her brother Taichi (map 0), the old swordsman Sougen
// (maps 4, 123, 140), Kotarou and the merchant Kihachi (maps 26, 72, 123, 140), the monk
// Enkai (125), princess Yuki (140); the ninja master Oboro travels as GuestActor.
const TownsMap kTownsMaps[] = {
    {0,
     NO_CARD,
     {Story(0, ELDER, 652, 0, N, 1), Story(1, RUNNING_BOY, 572, NO_TALK, N, 0)},
     {Inn(-688, -664)},
     {}},
    {4, NO_CARD, {Story(0, MASTER, 1300, 0, N, 6)}, {}, {{TALK_REST_LAST, -1}}},
    {8,
     NO_CARD,
     {V(10, FARMER, 1664, 0, 256), V(11, OLD_WOMAN, 2968, 1), V(12, BOY, 3400, 2)},
     {Inn(-1584, -1560, 256), Shop(-2352, -2328, S01)},
     {}},
    {10,
     NO_CARD,
     {V(10, FARM_WIFE, 1664, 0, 256), V(11, WOODCUTTER, 2968, 1)},
     {Inn(-1520, -1496, 256), Shop(-4496, -4472, S01, 256)},
     {}},
    {14, NO_CARD, {}, {Inn(-720, -696), Inn(-2928, -2904), Shop(-1968, -1944, S02)}, {}},
    {19, 2, {}, {}, {}},
    {23,
     NO_CARD,
     {V(10, TOWNSMAN, 1388, 0), V(11, GIRL, 1612, 1), V(12, PILGRIM, 2580, 2), V(13, OLD_MAN, 3836, 3, 256)},
     {Inn(-816, -792), Shop(-1968, -1944, S03), TalkDoor(-4080, -4056, 256, 0)},
     {}},
    {26,
     NO_CARD,
     {Story(0, SHINOBI, 2396, 0, 16, 24), Story(1, MERCHANT, 2484, 1, 16, 24)},
     {Inn(-528, -504), Shop(-3756, -3732, S03)},
     {}},
    {36, 1, {}, {}, {}},
    {37,
     NO_CARD,
     {V(10, WOODCUTTER, 849, 0), V(11, FARM_WIFE, 2641, 1), V(12, RONIN, 4593, 2),
      V(13, LITTLE_GIRL, 5529, 3)},
     {Inn(-6317, -6269), Shop(-4949, -4925, S04)},
     {}},
    {40,
     NO_CARD,
     {V(10, SMITH, 849, 0), V(11, TOWNSWOMAN, 2641, 1), V(12, PRIEST, 4593, 2), V(13, DRUNK, 5529, 3)},
     {Inn(-2320, -2296), Shop(-3568, -3544, S04)},
     {}},
    {44,
     NO_CARD,
     {},
     {Inn(-368, -344), Inn(-6480, -6456), Shop(-1168, -1144, S04), Shop(-6096, -6072, S04)},
     {}},
    {47,
     NO_CARD,
     {V(10, FARMER, 849, 0), V(11, NUN, 2641, 1), V(12, PEDLAR, 4593, 2), V(13, BOY, 5529, 3),
      V(14, LITTLE_GIRL, 5529, 4, 288, false), V(15, DOG, 5529, 5)},
     {Inn(-916, -892), Inn(-5460, -5436), Shop(-2612, -2588, S04), Shop(-5876, -5852, S04)},
     {}},
    {50, NO_CARD, {}, {Inn(-662, -638), Shop(-2320, -2296, S04), Shop(-2704, -2680, S56)}, {}},
    {55,
     NO_CARD,
     {Guest(644, 0, N, 35), Merchant(0, MERCHANT, 964, S04), Merchant(1, PEDLAR, 1716, S12_47)},
     {},
     {{TALK_REST_FADE, -1}}},
    {57, 0, {}, {}, {}},
    {64,
     3,
     {V(10, TOWNSMAN, 1148, 1), V(11, TEA_GIRL, 1532, 2), V(12, WOODCUTTER, 2596, 3, 256),
      V(13, OLD_WOMAN, 5440, 4)},
     {Inn(-752, -728), Inn(-4912, -4888), Shop(-1392, -1368, S04, 256, true), Shop(-3836, -3812, S58, 256)},
     {}},
    {72, NO_CARD, {V(10, MERCHANT, 1996, 0, 256)}, {}, {{TALK_SELLER_START, S09}}},
    {73, 4, {}, {}, {}},
    {76,
     NO_CARD,
     {V(10, FARM_WIFE, 1188, 0), V(11, PILGRIM, 3204, 1, 256), V(12, GUARD, 4372, 2, 256),
      V(13, CAT, 5596, 3, 256)},
     {Inn(-528, -504), Shop(-3152, -3128, S07, 256)},
     {}},
    {79, NO_CARD, {Story(0, TOWNSMAN, 1516, 0, 48, 49)}, {Inn(-368, -344), Shop(-1712, -1688, S07)}, {}},
    {99, 5, {}, {}, {}},
    {102, 6, {}, {}, {}},
    {103,
     NO_CARD,
     {V(10, OLD_MAN, 6564, 0), V(11, SMITH, 5248, 1, 256), V(12, TOWNSWOMAN, 4208, 2, 256),
      V(13, PRIEST, 2928, 3)},
     {Inn(-2388, -2364), Shop(-1332, -1308, S07)},
     {}},
    {105, NO_CARD, {Boss(KOMAINU_ROW, 3504, 160, NO_TALK, N, N, true)}, {}, {}},
    {106, NO_CARD, {Boss(KOMAINU_ROW, 7248, 160, NO_TALK)}, {}, {}},
    {108, NO_CARD, {}, {Inn(-5108, -5084), Shop(-3476, -3452, S07)}, {}},
    {111, 7, {}, {}, {}},
    {112,
     NO_CARD,
     {V(10, TOWNSMAN, 1352, 0), V(11, COURT_LADY, 1496, 1), V(12, RETAINER, 2080, 2), V(13, GIRL, 2568, 3),
      V(14, DRUNK, 3184, 4), V(15, PEDLAR, 3528, 5), V(16, NUN, 4616, 6), V(17, OLD_WOMAN, 5040, 7)},
     {Inn(-692, -668), Shop(-1716, -1692, S09)},
     {}},
    {113,
     NO_CARD,
     {V(10, FARMER, 1764, 0), V(11, FARM_WIFE, 1852, 1, 288, false), V(12, WOODCUTTER, 2516, 2),
      V(13, LITTLE_GIRL, 3020, 3), V(14, PILGRIM, 3924, 4), V(15, GUARD, 4956, 5), V(16, PRIEST, 5748, 6),
      V(17, TEA_GIRL, 7100, 7), V(18, OLD_MAN, 7172, 8)},
     {Inn(-5648, -5624), Shop(-5072, -5048, S09)},
     {}},
    {117,
     NO_CARD,
     {V(10, RONIN, 1764, 0), V(11, TOWNSWOMAN, 1852, 1, 288, false), V(12, BOY, 2516, 2),
      V(13, SMITH, 3020, 3), V(14, PILGRIM, 3924, 4, 256), V(15, CROW, 4956, 5)},
     {Inn(-692, -668), Shop(-1716, -1692, S3489)},
     {}},
    {118, 8, {}, {}, {}},
    {119, NO_CARD, {}, {Inn(-1620, -1596), Shop(-2388, -2364, S119)}, {}},
    {123,
     NO_CARD,
     {Guest(2200, 0, 59, 68), Story(0, MASTER, 1920, 1, 59, 68), Story(1, SHINOBI, 2984, 2, 59, 68),
      Story(2, OLD_WOMAN, 3072, 3, 59, 68), Boss(SPEAR_ROW, 2500, 288, NO_TALK, 59, 68),
      Boss(ARCHER_ROW, 3300, 288, NO_TALK, 59, 68)},
     {Inn(-4500, -4476), Shop(-2516, -2492, S19)},
     {}},
    {124,
     NO_CARD,
     {V(10, TOWNSWOMAN, 1284, 0), V(11, WOODCUTTER, 1692, 1), V(12, LITTLE_GIRL, 2116, 2),
      V(13, PRIEST, 2332, 3), V(14, TEA_GIRL, 3820, 4)},
     {Inn(-692, -668), Shop(-1716, -1692, S3489)},
     {}},
    {125, NO_CARD, {Story(0, MONK, 1884, 0, N, N)}, {}, {}},
    {134,
     NO_CARD,
     {V(10, OLD_MAN, 1192, 0), V(11, FARM_WIFE, 1536, 1), V(12, BOY, 1840, 2), V(13, SMITH, 2168, 3),
      V(14, COURT_LADY, 2928, 4), V(15, RETAINER, 3696, 5), V(16, PEDLAR, 4144, 6, 288, false),
      V(17, GIRL, 4720, 7, 288, false), V(18, DOG, 5280, 8)},
     {Inn(-6288, -6264), Shop(-4720, -4696, S09)},
     {}},
    {140,
     NO_CARD,
     {Story(0, MASTER, 6968, 0, 70, N, 224), Story(1, SHINOBI, 6912, 1, 70, N, 224, false),
      Story(2, PRINCESS, 7024, 2, 70, N, 224)},
     {},
     {}},
    {141, NO_CARD, {Boss(SUZAKU_ROW, 3000, 288, 0, 70), Boss(GENERAL_ROW, 3200, 288, 1, 70)}, {}, {}},
    {145, 9, {}, {}, {}},
    {154, NO_CARD, {Guest(7472, 0)}, {}, {{TALK_SELLER_END, S09}}},
};
// Taken from the array's size, so it follows rows as they are added or removed.
const int32_t kTownsMapCount = sizeof kTownsMaps / sizeof kTownsMaps[0];

// A linear search in table order where the first row whose map matches wins, so a later row with a
// duplicated map number would never be found.
const TownsMap* FindTownsMap(int32_t map) {
    for (const TownsMap& m : kTownsMaps) {
        if (m.map == map) return &m;
    }
    // With null, SpawnTownsfolk leaves every figure hidden, and RunTownsfolk and DrawTownsfolk
    // return at once.
    return nullptr;
}
