// The one pattern every map's townsfolk run on: spawning the figures its row shows, talk
// starts under Up, doors, merchants, the card's spin, the talks with their end effects,
// and drawing. The maps differ only in their rows of story/townsfolk_table.cpp.
#include "story/townsfolk.h"

#include "core/grid.h"
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "enemies/bosses.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "story/dialogue_box.h"
#include "story/talk_text.h"
#include "story/townsfolk_data.h"

Actor* GuestActor;
int32_t CardSpinCount;
int32_t TalkFadeAlpha;

namespace {

const TownsMap* g_Map;                                         // the row of the map last spawned
uint8_t g_ActorShown[FOLK_FIGURES_MAX];                        // guest and boss figures shown in this visit
float g_ActorX[FOLK_FIGURES_MAX], g_ActorY[FOLK_FIGURES_MAX];  // where each of them stands
const float kCell = 1.0f / 8;                                  // one 64-pixel cell of the 512 x 512 sheet

bool FlagSet(int16_t k) {
    return k >= 0 && k < STORY_FLAG_COUNT && StoryFlags[k] != 0;
}

bool FigureFlagsHold(const FolkFigure& f) {
    if (f.whileSet != FOLK_NO_FLAG && !FlagSet(f.whileSet)) return false;
    if (f.whileClear != FOLK_NO_FLAG && FlagSet(f.whileClear)) return false;
    return true;
}

bool ValidSheetSlot(const FolkFigure& f) {
    return f.kind == FIG_SHEET && f.slot >= 0 && f.slot < TOWNSFOLK_CARD_SLOT;
}

// The boss record behind a guest or boss figure.
Actor* FigureActor(const FolkFigure& f) {
    return BossOf(f.kind == FIG_GUEST ? int32_t(GUEST_BOSS_ROW) : int32_t(f.cell));
}

bool FigureShown(int i) {
    const FolkFigure& f = g_Map->figures[i];
    if (f.kind == FIG_SHEET) return ValidSheetSlot(f) && TownsfolkTable[f.slot].shown;
    // A record in a fight belongs to the fight's host, which moves and draws it.
    return (f.kind == FIG_GUEST || f.kind == FIG_BOSS) && g_ActorShown[i] && FigureActor(f) && BossFight == 0;
}

// Places figure i at its screen position; the quad the talk and door tests use.
SpriteQuad* PlaceFigure(int i) {
    const FolkFigure& f = g_Map->figures[i];
    if (f.kind == FIG_SHEET) {
        TownsfolkFigure& t = TownsfolkTable[f.slot];
        PlaceQuad(&t.quad, t.x + ScrollX, t.y);
        return &t.quad;
    }
    // Placed from the figure's own position: a map's fight spawns the same record again
    // after the townsfolk and puts it at its fight start.
    Actor* a = FigureActor(f);
    PlaceQuad(&a->body, g_ActorX[i] + ScrollX, g_ActorY[i]);
    return &a->body;
}

void PlaceCard() {
    TownsfolkFigure& c = TownsfolkTable[TOWNSFOLK_CARD_SLOT];
    PlaceQuad(&c.quad, c.x + ScrollX, c.y);
}

const TalkText* TalkContent(int talk) {
    return g_Map ? FindTalkText(g_Map->map, talk) : nullptr;
}

bool IsCardTalk(int talk) {
    return g_Map && talk == 0 && g_Map->card >= 0 && g_Map->card < CARD_COUNT;
}

const FolkTalk& TalkInfo(int talk) {
    static const FolkTalk kPlain = {TALK_PLAIN, -1};
    return g_Map && talk >= 0 && talk < FOLK_TALKS_MAX ? g_Map->talks[talk] : kPlain;
}

// A stock list out of the table leaves every row empty rather than reading past it.
void WriteStock(int32_t list) {
    for (int32_t row = 0; row < STOCK_ROWS; ++row) {
        StockList[row] = list >= 0 && list < STOCK_LISTS ? kStockLists[list][row] : EMPTY_STOCK;
    }
}

void OpenShop(int32_t list) {
    WriteStock(list);
    ShopActive = 1;
    EventActive = 1;
    ShopState = 2;
}

void OpenInn() {
    ShopActive = 1;
    EventActive = 1;
    ShopState = 0;
}

void StartTalk(int talk) {
    if (talk < 0 || talk >= FOLK_TALKS_MAX) return;
    TalkSlot[talk] = 1;
    EventActive = 1;
    if (TalkInfo(talk).end == TALK_SELLER_START) WriteStock(TalkInfo(talk).stock);
}

bool DoorHeightHolds(const FolkDoor& d) {
    return d.atLeast ? Hero.y >= d.height : Hero.y == d.height;
}

void TestDoors() {
    for (const FolkDoor& d : g_Map->doors) {
        if (d.kind == DOOR_NONE || EventActive != 0) continue;
        if (!(ScrollX >= d.scrollMin && ScrollX <= d.scrollMax) || !DoorHeightHolds(d)) continue;
        if (d.kind == DOOR_INN) OpenInn();
        if (d.kind == DOOR_SHOP) OpenShop(d.arg);
        if (d.kind == DOOR_TALK && KeyHeld == 0) StartTalk(d.arg);
    }
}

// Talk starts, merchants and doors while Up is down and she stands or walks.
void TestAddressing() {
    const bool up = KeyDown(VK_UP) || (PadFlags & PAD_UP) != 0;
    if (!up || Hero.state != HERO_CONTROL) return;
    TownsfolkFigure& card = TownsfolkTable[TOWNSFOLK_CARD_SLOT];
    if (card.shown && KeyHeld == 0 && QuadOverlapsRect(&card.quad, Hero.hitRect)) StartTalk(0);
    for (int i = 0; i < FOLK_FIGURES_MAX; ++i) {
        const FolkFigure& f = g_Map->figures[i];
        if (!FigureShown(i)) continue;
        SpriteQuad* q = PlaceFigure(i);
        const bool touch =
            f.kind == FIG_SHEET ? QuadOverlapsRect(q, Hero.hitRect) : QuadsOverlap(&Hero.body, q);
        if (f.talk != NO_TALK && touch && KeyHeld == 0) StartTalk(f.talk);
        if (f.shop != NO_SHOP && QuadsOverlap(&Hero.body, q) && EventActive == 0) OpenShop(f.shop);
    }
    TestDoors();
}

// The card turns: the spin cell plain for 5 frames, mirrored for 5, and round again.
void SpinCard() {
    SpriteQuad* q = &TownsfolkTable[TOWNSFOLK_CARD_SLOT].quad;
    if (CardSpinCount < 5) {
        SetFolkCell(q, CARD_SPIN_CELL, false);
    } else if (CardSpinCount < 10) {
        SetFolkCell(q, CARD_SPIN_CELL, true);
    } else {
        CardSpinCount = 0;
    }
    ++CardSpinCount;
}

void EndTalk(int talk) {
    EventActive = 0;
    TalkLine = 0;
    TalkSlot[talk] = 0;
    AdvanceLock = 1;
    TalkFadeAlpha = 0;
    if (IsCardTalk(talk)) {
        CardFlags[g_Map->card] = 1;
        TownsfolkTable[TOWNSFOLK_CARD_SLOT].shown = 0;
        return;
    }
    const FolkTalk& info = TalkInfo(talk);
    if (info.end == TALK_SELLER_END || info.end == TALK_SELLER_START) {
        if (info.end == TALK_SELLER_END) WriteStock(info.stock);
        ShopActive = 1;
        ShopState = 2;
        EventActive = 1;
    }
}

void DrawNight(int32_t alpha) {
    SetQuadColorAlpha(&g_FadeQuad, 0, 0, 0, alpha);
    DrawQuad(&g_FadeTex, &g_FadeQuad);
}

}  // namespace

void SetFolkCell(SpriteQuad* q, int32_t cell, bool faceLeft) {
    if (cell < 0 || cell > 63) cell = 0;
    const float l = float(cell % 8) * kCell, t = float(cell / 8) * kCell;
    if (faceLeft) {
        SetQuadUV(q, l + kCell, l, t, t + kCell);
    } else {
        SetQuadUV(q, l, l + kCell, t, t + kCell);
    }
}

void InitTownsfolkQuads() {
    for (TownsfolkFigure& f : TownsfolkTable) InitQuad(&f.quad, TOWNSFOLK_SIZE, TOWNSFOLK_SIZE, 255);
}

void SpawnTownsfolk(int32_t map) {
    for (uint8_t& t : TalkSlot) t = 0;
    for (TownsfolkFigure& f : TownsfolkTable) f.shown = 0;
    for (uint8_t& s : g_ActorShown) s = 0;
    GuestActor = nullptr;
    // No talk outlives its map: a talk cut short (her give-up, a door) starts nothing midway.
    TalkLine = 0;
    TalkFadeAlpha = 0;
    g_Map = FindTownsMap(map);
    if (!g_Map) return;
    for (int i = 0; i < FOLK_FIGURES_MAX; ++i) {
        const FolkFigure& f = g_Map->figures[i];
        if (f.kind == FIG_NONE || !FigureFlagsHold(f)) continue;
        if (f.kind == FIG_SHEET) {
            if (!ValidSheetSlot(f)) continue;
            TownsfolkFigure& t = TownsfolkTable[f.slot];
            ResizeQuad(&t.quad, TOWNSFOLK_SIZE, TOWNSFOLK_SIZE, 255);
            SetFolkCell(&t.quad, f.cell, f.faceLeft != 0);
            t.x = f.x;
            t.y = f.y;
            t.shown = 1;
            continue;
        }
        const int32_t row = f.kind == FIG_GUEST ? int32_t(GUEST_BOSS_ROW) : int32_t(f.cell);
        SpawnBossFigure(row);
        Actor* a = BossOf(row);
        if (!a) continue;
        // A record whose spawn left no body still shows (and can be addressed) as one figure.
        if (a->body.v[2].y - a->body.v[0].y <= 0) ResizeQuad(&a->body, TOWNSFOLK_SIZE, TOWNSFOLK_SIZE, 255);
        // The record stands with its feet where a 64-pixel figure at (x, y) would.
        const float height = a->body.v[2].y - a->body.v[0].y;
        g_ActorX[i] = a->x = f.x;
        g_ActorY[i] = a->y = f.y + TOWNSFOLK_SIZE - (height > 0 ? height : float(TOWNSFOLK_SIZE));
        a->facing = f.faceLeft ? 3 : 2;
        g_ActorShown[i] = 1;
        if (f.kind == FIG_GUEST) GuestActor = a;
    }
    const int8_t card = g_Map->card;
    if (card >= 0 && card < CARD_COUNT && CardFlags[card] == 0 &&
        (kCardSpots[card].needFlag == FOLK_NO_FLAG || FlagSet(kCardSpots[card].needFlag))) {
        TownsfolkFigure& c = TownsfolkTable[TOWNSFOLK_CARD_SLOT];
        ResizeQuad(&c.quad, TOWNSFOLK_SIZE, TOWNSFOLK_SIZE, 255);
        SetFolkCell(&c.quad, CARD_CELL, false);
        c.x = kCardSpots[card].x;
        c.y = kCardSpots[card].y;
        c.shown = 1;
        CardSpinCount = 0;
    }
}

void RunTownsfolk(int32_t map) {
    if (!g_Map || g_Map->map != map) return;
    for (int i = 0; i < FOLK_FIGURES_MAX; ++i) {
        if (FigureShown(i)) PlaceFigure(i);
    }
    if (TownsfolkTable[TOWNSFOLK_CARD_SLOT].shown) {
        PlaceCard();
        SpinCard();
    }
    TestAddressing();
}

void DrawTownsfolk(int32_t map) {
    if (!g_Map || g_Map->map != map) return;
    // Placed again here: scenes move the camera while the world (and the update) stands still.
    for (int i = 0; i < FOLK_FIGURES_MAX; ++i) {
        if (!FigureShown(i)) continue;
        const FolkFigure& f = g_Map->figures[i];
        SpriteQuad* q = PlaceFigure(i);
        if (f.kind == FIG_SHEET) {
            DrawQuad(&g_FiguresSheet, q);
        } else {
            Actor* a = FigureActor(f);
            if (!a->picture) continue;  // a record without its sheet has nothing to show
            if (f.grey) SetQuadColor(q, 155, 155, 155);
            DrawQuad(&a->picture, q);
        }
    }
    if (TownsfolkTable[TOWNSFOLK_CARD_SLOT].shown) {
        PlaceCard();
        DrawQuad(&g_FiguresSheet, &TownsfolkTable[TOWNSFOLK_CARD_SLOT].quad);
    }
}

void RunTownsfolkTalk(int talk) {
    if (talk < 0 || talk >= FOLK_TALKS_MAX) return;
    const bool card = IsCardTalk(talk);
    const TalkText* text = card ? nullptr : TalkContent(talk);
    const int32_t lines = card ? 1 : (text ? text->lineCount : 0);
    const bool fade = TalkInfo(talk).end == TALK_REST_FADE && lines > 0;
    // The night fade's way back is one more step after the last line, shown without a box.
    const int32_t steps = fade ? lines + 1 : lines;
    if (TalkLine < 0 || TalkLine >= steps) {
        EndTalk(talk);
        return;
    }
    EventActive = 1;
    AdvanceLock = 0;
    if (fade && TalkLine == lines) {
        Hero.hp = Hero.maxHp;
        AdvanceLock = 1;
        DrawNight(TalkFadeAlpha);
        if (TalkFadeAlpha > 0) {
            --TalkFadeAlpha;
        } else {
            ++TalkLine;
        }
        return;
    }
    if (fade && TalkLine == lines - 1) {
        AdvanceLock = 1;
        DrawNight(TalkFadeAlpha);
    }
    if (TalkInfo(talk).end == TALK_REST_LAST && TalkLine == lines - 1) Hero.hp = Hero.maxHp;
    if (card) {
        DrawDialogueBox(0, kCardSpots[g_Map->card].message);
    } else {
        const TalkLineText* line = TalkLineAt(text, TalkLine);
        DrawDialogueBox(line->face, line->text);
    }
    if (fade && TalkLine == lines - 1) {
        if (TalkFadeAlpha < 255) {
            ++TalkFadeAlpha;
        } else {
            ++TalkLine;
        }
        return;
    }
    if (DialogueAdvance()) ++TalkLine;
}
