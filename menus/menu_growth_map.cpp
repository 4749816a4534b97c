// The menu's growth chart (markers that light up as her level rises, the hint switch) and
// map page (where she is, the cards found and the sets they complete).
#include "core/map_state.h"
#include "core/panel.h"
#include "core/run_state.h"
#include "menus/ingame_menu.h"
#include "menus/menu_pages.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "render/quad.h"
#include "world/map_table.h"

// fromLevel is the level at which a marker appears; type picks its column on the panel sheet,
// 0.0625 apart.
struct GrowthMarker {
    int16_t fromLevel;
    int16_t x, y, type;
};
// In order; the drawing stops at the first marker whose level she has not reached.
static const GrowthMarker kGrowthMarkers[] = {
    {0, 309, 82, 0},   {0, 380, 80, 1},   {0, 462, 69, 2},   {10, 110, 140, 0}, {15, 30, 205, 1},
    {20, 580, 155, 2}, {20, 600, 69, 2},  {20, 605, 117, 2}, {25, 308, 152, 0}, {30, 217, 210, 0},
    {35, 171, 342, 0}, {40, 101, 278, 0}, {45, 319, 263, 1}, {50, 451, 153, 0}, {55, 448, 310, 0},
    {60, 128, 429, 0}, {65, 44, 417, 1},  {70, 534, 236, 1}, {75, 544, 420, 1}, {80, 330, 420, 0},
    {85, 214, 419, 1}, {85, 172, 448, 1},
};
// At level 85 and above an extra banner is drawn, the same level as the last two markers.
static const int16_t kGrowthBannerLevel = 85;

static void DrawGrowthMarker(const GrowthMarker& m) {
    const float u0 = 0.6875f + 0.0625f * static_cast<float>(m.type);
    // The ring grows with markerPulse from 32 to 58 pixels and is moved back by half the pulse to
    // stay centred: pulse 10 gives a 42-pixel ring at x - 5, y - 5. It is opaque only when the
    // pulse is a multiple of 3, so it flickers.
    const float ring = 32.0f + static_cast<float>(markerPulse);
    const float half = static_cast<float>(markerPulse / 2);
    DrawMenuPiece(&g_PanelSheet, &StatusPanel.menuCursor, ring, ring, m.x - half, m.y - half, u0,
                  u0 + 0.03125f, 0.125f, 0.15625f, markerPulse % 3 == 0 ? 255 : 100);
    DrawMenuPiece(&g_PanelSheet, &StatusPanel.menuCursor, 32, 32, m.x, m.y, u0, u0 + 0.03125f, 0.0625f,
                  0.09375f, 255);
}

void RunGrowthPage() {
    // markerPulse cycles 0-26, one step per frame the page is open.
    markerPulse = markerPulse >= 26 ? 0 : markerPulse + 1;
    DrawMenuPiece(&g_GrowthChartTex, &StatusPanel.menuBackground, 640, 480, 0, 0, 0, 1, 0, 1, 200);
    // Up and Down set the hint switch rather than toggle it, so a held key needs no latch.
    if (MenuUpDown()) Hero.hintOption = 1;
    if (MenuDownDown()) Hero.hintOption = 0;
    const float v0 = Hero.hintOption ? 0.875f : 0.90625f;
    DrawMenuPiece(&g_PanelSheet, &StatusPanel.menuCursorWide, 160, 32, 248, 311, 0.8125f, 0.96875f, v0,
                  v0 + 0.03125f, 255);
    for (const GrowthMarker& m : kGrowthMarkers) {
        // The markers are sorted by level, so the loop can stop at the first one out of reach: at
        // level 20 the first eight are drawn.
        if (m.fromLevel > Hero.level) break;
        DrawGrowthMarker(m);
    }
    if (Hero.level >= kGrowthBannerLevel) {
        DrawMenuPiece(&g_PanelSheet, &StatusPanel.menuCursorWide, 128, 32, 309, 202, 0.875f, 1.0f, 0.0625f,
                      0.09375f, 255);
    }
}

// Where each place lies on the world map picture.
static const int16_t kPlaceSpots[][2] = {
    {121, 51},  {165, 68},  {221, 68},  {257, 65},  {295, 60},  {304, 68},  {313, 77},  {342, 107},
    {318, 141}, {368, 96},  {394, 85},  {363, 60},  {338, 69},  {388, 60},  {417, 59},  {439, 66},
    {451, 73},  {476, 77},  {508, 77},  {542, 72},  {556, 40},  {579, 30},  {606, 20},  {354, 142},
    {392, 144}, {433, 141}, {479, 140}, {502, 161}, {540, 194}, {579, 217}, {622, 241}, {483, 182},
    {436, 171}, {416, 185}, {393, 201}, {350, 201}, {307, 201}, {273, 202}, {231, 199}, {191, 193},
    {162, 190}, {179, 216}, {150, 169}, {107, 166}, {44, 162},  {16, 150},  {74, 171},  {96, 146},
    {154, 141}, {170, 203}, {230, 228}, {138, 102}, {164, 79},  {204, 100},
};
static const int32_t kPlaceSpotCount = static_cast<int32_t>(sizeof kPlaceSpots / sizeof kPlaceSpots[0]);

int32_t CurrentPlace() {
    // A map FindMap does not find is reported as PLACE_UNNAMED.
    const MapInfo* m = FindMap(MapState / 2);
    return m ? static_cast<int32_t>(m->place) : static_cast<int32_t>(PLACE_UNNAMED);
}

static void DrawHereMarker() {
    // One degree of turn per frame, wrapping from 359 to 0.
    markerAngle = markerAngle + 1 >= 360 ? 0 : markerAngle + 1;
    const int32_t place = CurrentPlace();
    float x = 8, y = 93;  // maps without a place of their own
    // A place outside the table's 54 entries keeps the fallback spot; otherwise the marker sits 16
    // left of and 36 below the table's point.
    if (place >= 0 && place < kPlaceSpotCount) {
        x = kPlaceSpots[place][0] - 16.0f;
        y = kPlaceSpots[place][1] + 36.0f;
    }
    SpriteQuad& q = StatusPanel.menuCursor;
    ResizeQuad(&q, 32, 32, 255);
    PlaceQuad(&q, x, y);
    SetQuadUV(&q, 0.626f, 0.65525f, 0.001f, 0.0615f);
    DrawQuadRotated(&g_MapPageTex, &q, static_cast<float>(markerAngle));
}

static bool CardsHeld(const int32_t* cards, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        // Every listed card must be held; a flag other than 1 fails the set.
        if (CardFlags[cards[i]] != 1) return false;
    }
    return true;
}

static void DrawCards() {
    for (int32_t n = 0; n < CARD_COUNT; n++) {
        bool face = false;
        if (CardFlags[n] == 1) {
            // cardWave rises once per held card per frame; held card n shows its face while
            // cardWave is below 20 * (n + 1) in mode 0 and its back then in mode 1, so the cards
            // turn one after another along the row.
            const bool early = cardWave < 20 * (n + 1);
            face = cardWaveMode == 0 ? early : !early;
            cardWave += 1;
        }
        const float u0 = face ? 0.0625f * static_cast<float>(n) : 0.625f;
        DrawMenuPiece(&g_MapPageTex, &StatusPanel.menuBox, 64, 96, 64.0f * static_cast<float>(n), 320, u0,
                      u0 + 0.0625f, 0.5625f, 0.75f, 255);
    }
    // Mode 0 ends once cardWave passes 300 and mode 1 once it passes 900; with no card held
    // cardWave never rises and the mode never changes.
    if (cardWaveMode == 0 && cardWave > 300) {
        cardWave = 0;
        cardWaveMode = 1;
    } else if (cardWaveMode != 0 && cardWave > 900) {
        cardWave = 0;
        cardWaveMode = 0;
    }
    // kHpSet is cards 2, 3, 4, kAttackSet 6, 7, 8 and kDefenceSet 0, 1, 5, 9; each complete set
    // draws its own banner below the cards.
    static const int32_t kHpSet[] = {2, 3, 4}, kAttackSet[] = {6, 7, 8}, kDefenceSet[] = {0, 1, 5, 9};
    SpriteQuad* q = &StatusPanel.menuBoxWide;
    if (CardsHeld(kHpSet, 3))
        DrawMenuPiece(&g_MapPageTex, q, 320, 32, 0, 416, 0, 0.3125f, 0.75f, 0.8125f, 255);
    if (CardsHeld(kAttackSet, 3)) {
        DrawMenuPiece(&g_MapPageTex, q, 320, 32, 320, 416, 0.3125f, 0.625f, 0.75f, 0.8125f, 255);
    }
    if (CardsHeld(kDefenceSet, 4)) {
        DrawMenuPiece(&g_MapPageTex, q, 320, 32, 0, 448, 0, 0.3125f, 0.8125f, 0.875f, 255);
    }
}

void RunMapPage() {
    // The world map fills 288 pixels from y 52, under the tabs; the cards and set banners are
    // drawn beneath it from y 320.
    DrawMenuPiece(&g_MapPageTex, &StatusPanel.menuBackground, 640, 288, 0, 52, 0, 0.625f, 0, 0.5625f, 255);
    DrawHereMarker();
    DrawCards();
}
