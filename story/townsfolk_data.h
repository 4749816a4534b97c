// The data of each map's townsfolk: figures with the flags that show them, the talk each
// one starts, the inn and shop doors, the talks' end effects and the cards. One pattern
// (story/townsfolk.cpp) runs every map from this table.
#pragma once
#include <cstdint>

enum : int32_t {
    FOLK_FIGURES_MAX = 10,
    FOLK_DOORS_MAX = 4,
    FOLK_TALKS_MAX = 10,
    NO_CARD = -1,
    NO_TALK = -1,
    NO_SHOP = -1,
    FOLK_NO_FLAG = -1,
    GUEST_BOSS_ROW = 3,  // the travelling swordsman's record, shown as GuestActor
    EMPTY_STOCK = 10,    // a shop row offering nothing
};

enum FigureKind : uint8_t {
    FIG_NONE = 0,
    FIG_SHEET,  // a cell of the townsfolk sheet, in TownsfolkTable[slot]
    FIG_GUEST,  // GuestActor, the boss record of GUEST_BOSS_ROW
    FIG_BOSS,   // the record of boss row `cell`, shown standing still
};

struct FolkFigure {
    uint8_t kind;
    int8_t slot;                   // townsfolk slot (FIG_SHEET)
    int16_t cell;                  // sheet cell 0-63 (index c + 8 r), or the boss row (FIG_BOSS)
    float x, y;                    // world position, top-left
    uint8_t faceLeft;              // mirrored cell
    int16_t whileSet, whileClear;  // story flags that must be set / clear, or FOLK_NO_FLAG
    int8_t talk;                   // talk started by Up against it, or NO_TALK
    int8_t shop;                   // a merchant: the stock list it opens, or NO_SHOP
    uint8_t grey;                  // tinted grey 155
};

enum DoorKind : uint8_t {
    DOOR_NONE = 0,
    DOOR_INN,
    DOOR_SHOP,
    DOOR_TALK,  // Up here starts a talk though nobody stands there
};

struct FolkDoor {
    uint8_t kind;
    float scrollMin, scrollMax;  // ScrollX range, both ends included
    float height;                // the heroine's y must equal it
    uint8_t atLeast;             // ... or be at least it
    int8_t arg;                  // the stock list of a shop, the talk of a talk door
};

enum TalkEnd : uint8_t {
    TALK_PLAIN = 0,
    TALK_SELLER_END,    // opens the shop; the stock is written as the talk ends
    TALK_SELLER_START,  // opens the shop; the stock is written as the talk starts
    TALK_REST_LAST,     // the last line refills her hit points on every frame it shows
    TALK_REST_FADE,     // the last line fades to night, then back with her hit points full
};

struct FolkTalk {
    uint8_t end;
    int8_t stock;  // a seller's stock list
};

struct TownsMap {
    int16_t map;
    int8_t card;  // the card lying in the map (talk 0), or NO_CARD
    FolkFigure figures[FOLK_FIGURES_MAX];
    FolkDoor doors[FOLK_DOORS_MAX];
    FolkTalk talks[FOLK_TALKS_MAX];
};

struct CardSpot {
    int16_t map;
    float x, y;
    int16_t needFlag;     // story flag that must be set too, or FOLK_NO_FLAG
    const char* message;  // the found message (one line, face 0)
};

enum : int32_t { STOCK_LISTS = 12, CARD_CELL = 63, CARD_SPIN_CELL = 56 };

extern const TownsMap kTownsMaps[];
extern const int32_t kTownsMapCount;
extern const CardSpot kCardSpots[10];
extern const int32_t kStockLists[STOCK_LISTS][10];

// The map's row, or null when the map has no townsfolk.
const TownsMap* FindTownsMap(int32_t map);
