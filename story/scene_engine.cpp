// The scene engine: every kind of step written once; each scene is its compiled step
// table plus the scene table's row, and the few scenes with a rule of their own get a
// hook here (the opening's narration, the unlosable fight, the pair fight, the cards).
#include "story/scene_engine.h"

#include "core/game_clock.h"
#include "core/grid.h"
#include "core/map_state.h"
#include "core/panel.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "enemies/bosses.h"
#include "player/hero.h"
#include "render/face.h"
#include "render/game_textures.h"
#include "render/quad.h"
#include "render/text.h"
#include "render/transition.h"
#include "sound/music.h"
#include "story/dialogue_box.h"
#include "story/townsfolk.h"

namespace {

enum : int32_t {
    PAN_SPEED = 4,
    PROP_SPEED = 2,
    FADE_FULL = 255,
    NARRATION_FRAMES = 240,
    LAST_NARRATION_FRAMES = 360,
    OPENING_SCROLL = -2000,
    OPENING_TRACK = 22,
    FIGHT_PAUSE_MS = 3000,
    DEFEAT_PAUSE_MS = 1000,
    UNLOSABLE_BOSS_HP = 20000,
    SPARED_HP = 100,
    OFF_RIGHT = 672,  // a prop walking right is gone once its left edge is here
    OFF_LEFT = -32,   // ... walking left, once its right edge is here
    HIDDEN_X = -1000000,
    SHEET_CELLS = 8,  // the figures sheet is 8 x 8 cells of 64 x 64
    SCROLL_LEFT_END = -7360,
    ENDING_FRAME = 9,
};
constexpr uint32_t kNarrationGrey = 0xFFC8C8C8u, kNarrationRed = 0xFF9B0000u;

int32_t PropCell[SCENE_PROPS];       // the standing cell a figure walks from, or -1
int32_t PropCellScene[SCENE_PROPS];  // the scene that set it: another scene reads the quad
bool SceneDark[SCENE_COUNT];         // faded out in the middle of the scene, until it fades in
bool OpeningTrackDue = false;

void SetPropCell(int32_t k, int prop, int32_t cell) {
    PropCell[prop] = cell;
    PropCellScene[prop] = k;
}

bool InitCounters() {
    for (int k = 0; k < SCENE_COUNT; ++k) {
        SceneCounters[k] = SceneCountAtStart(k);
        SceneScripts[k] = &kCompiledScenes[k];
    }
    for (int32_t& c : PropCell) c = -1;
    for (int32_t& c : PropCellScene) c = -1;
    return true;
}

// The cell a walk shows at count n (40 frames: first, second, first, third; 20 frames
// for two cells), with n moved on and wrapped.
int WalkCellIndex(int32_t* n, int cells) {
    const int32_t length = cells == 2 ? 20 : 40;
    if (*n < 0 || *n >= length) *n = 0;
    const int32_t at = *n;
    int index = at < 10 ? 0 : at < 20 ? 1 : at < 30 ? 0 : 2;
    *n += 1;
    if (*n >= length) *n = 0;
    return index;
}

void ShowSheetCell(SpriteQuad* q, int cell, bool mirror) {
    const int c = cell % SHEET_CELLS, r = cell / SHEET_CELLS;
    const float l = float(c) / SHEET_CELLS, rr = float(c + 1) / SHEET_CELLS;
    const float t = float(r) / SHEET_CELLS, b = float(r + 1) / SHEET_CELLS;
    if (mirror)
        SetQuadUV(q, rr, l, t, b);
    else
        SetQuadUV(q, l, rr, t, b);
}

// The cell a townsfolk quad shows now, read back from its texture rectangle.
int CellOfQuad(const SpriteQuad& q) {
    const float u = q.v[0].u < q.v[1].u ? q.v[0].u : q.v[1].u;
    const int c = int(u * SHEET_CELLS + 0.01f), r = int(q.v[0].v * SHEET_CELLS + 0.01f);
    if (c < 0 || c >= SHEET_CELLS || r < 0 || r >= SHEET_CELLS) return 0;
    return c + SHEET_CELLS * r;
}

struct PropRef {
    float* x;
    float* y;
    SpriteQuad* quad;
    float width;
};

PropRef PropOf(int32_t k, int prop) {
    if (prop >= 0 && prop < TOWNSFOLK_STORY_SLOTS) {
        TownsfolkFigure& f = TownsfolkTable[prop];
        return {&f.x, &f.y, &f.quad, float(TOWNSFOLK_SIZE)};
    }
    Actor* boss = BossOf(SceneAt(k).propRow);
    if (!boss) return {nullptr, nullptr, nullptr, 0};
    const float w = boss->body.v[1].x - boss->body.v[0].x;
    return {&boss->x, &boss->y, &boss->body, w > 0 ? w : float(TOWNSFOLK_SIZE)};
}

void MoveProp(int32_t k, int prop, float dx) {
    PropRef p = PropOf(k, prop);
    if (!p.x) return;
    *p.x += dx;
    if (prop == SCENE_PROP_BOSS) {
        Actor* boss = BossOf(SceneAt(k).propRow);
        boss->hitRect.left += dx;
        boss->hitRect.right += dx;
    }
}

// An automatic step reached its goal: the next step, the lock off, the key swallowed.
void EndAutoStep(int32_t k, bool swallowKey) {
    EventSteps[k] += 1;
    AdvanceLock = 0;
    if (swallowKey) KeyHeld = 1;
}

void ApplyEffects(const SceneEffects& e) {
    if (e.look != SCENE_KEEP) {
        Hero.costume = e.look;
        SelectHeroFace();
    }
    if (e.refill) Hero.hp = Hero.maxHp;
    if (e.facing != SCENE_KEEP) Hero.facing = e.facing;
    if (e.mark != SCENE_KEEP) g_LoadData = e.mark;
    if (e.track != SCENE_KEEP) g_CurrentTrack = e.track;
    if (e.map != SCENE_NO_MAP) MapState = 2 * e.map;
    if (e.placeHero) PlaceHero(e.keepHeight ? Hero.y : e.y);
    if (e.setScroll) ScrollX = e.scroll;
    if (e.picture) ShowTransitionPicture();
    if (e.ending) g_Frame = ENDING_FRAME;
}

bool AllCardsFound() {
    for (int32_t c : CardFlags) {
        if (!c) return false;
    }
    return true;
}

// Where the heroine must be for a late-completing scene to set its flag.
bool LateGoalReached(int32_t k) {
    switch (k) {
        case 3:
            return ScrollX <= -2032 || ScrollX >= -32;
        case 15:
            return ScrollX >= -32 || (ScrollX >= -2384 && ScrollX <= -2352);
        case 18:
            return ScrollX >= -32;
        case 25:
            return ScrollX > -32;
        default:  // 26 and 29
            return ScrollX <= -7308;
    }
}

// Effects of single scenes that the table's columns do not hold.
void EndHook(int32_t k) {
    switch (k) {
        case 16:  // a villager stays behind in the street
            TownsfolkTable[0].x = 2396;
            TownsfolkTable[0].y = 288;
            break;
        case 21:  // the gate's four cells are gone
            DecorGrid[9][51] = DecorGrid[9][52] = DecorGrid[10][51] = DecorGrid[10][52] = 0;
            break;
        case SCENE_PAIR_FIGHT: {
            // She arrives where the figure of slot 0 stands (screen x 300), inside the map.
            float scroll = 300.0f - TownsfolkTable[0].x;
            if (scroll > 0) scroll = 0;
            if (scroll < SCROLL_LEFT_END) scroll = SCROLL_LEFT_END;
            ScrollX = scroll;
            break;
        }
        case SCENE_CARDS:
            if (AllCardsFound()) {
                ScrollX = -5940;
                g_LoadData = 10;
                MapState = 224;
                PlaceHero(288);
            } else {
                g_Frame = ENDING_FRAME;
            }
            break;
        case 75:
            StopPerformance();
            break;
        default:
            break;
    }
}

// The final step. A late-completing scene hands her the world on its first frame (and
// moves its counter past the last step, which stays the final step); on every frame it
// then waits for her to reach her part of the map. A talk or a menu that stops the world
// meanwhile is left alone.
void FinalStep(int32_t k, const SceneInfo& s, bool first) {
    if (s.completion == COMPLETE_LATE) {
        if (first) {
            EventActive = 0;
            AdvanceLock = 1;
            KeyHeld = 1;
            EventSteps[k] += 1;
        }
        if (k == 18) StopMedia();
        if (!LateGoalReached(k)) return;
        StoryFlags[k] = 1;
        if (s.bossRow != SCENE_NO_ROW) StopMedia();
        return;
    }
    StoryFlags[k] = 1;
    AdvanceLock = 1;
    KeyHeld = 1;
    EventActive = 0;
    if (s.bossRow != SCENE_NO_ROW) StopMedia();
    if (k == 75) EndHook(k);
    ApplyEffects(s.end);
    if (k != 75) EndHook(k);
}

void BossIntro(int32_t k, const SceneInfo& s) {
    Actor* boss = BossOf(s.bossRow);
    // The fight's own spawn (rows 4 and 12 take their second step here); a record the
    // map did not set up is set up now.
    if (boss && (boss->life != 0 || boss->maxHp <= 0 || s.bossRow == 4 || s.bossRow == 12))
        SpawnBoss(s.bossRow);
    const BossTrack& t = BossTrackOf(s.track);
    StopPerformance();
    PlayMedia(t.file);
    g_CurrentTrack = t.mark;
    SceneTrackStart[k] = SceneNowMs[k];
    GamePause(FIGHT_PAUSE_MS);
    EventSteps[k] += 1;
    EventActive = 0;
    AdvanceLock = 1;
    BossFight = 1;
    SelectFaceCell(&StatusPanel.bossFace, s.face);
}

void ClearEffects(Actor* a) {
    a->bossCountC = 0;
    for (int32_t& on : a->effectOn) on = 0;
}

void BossFightStep(int32_t k, const SceneInfo& s) {
    const int row = s.bossRow;
    Actor* boss = BossOf(row);
    if (!boss) return;
    UpdateBoss(row);
    DrawBoss(row);
    DrawBossReadout(row);
    bool over = boss->life == 2;
    switch (s.fightEnd) {
        case FIGHT_LANDED:
            over = over && boss->fall.onGround != 0;
            break;
        case FIGHT_UNLOSABLE:
            over = boss->hp < UNLOSABLE_BOSS_HP;
            if (!over && Hero.hp <= 0) {
                Hero.life = 0;
                Hero.hp = SPARED_HP;
                Hero.hitTimer = 0;
                over = true;
            }
            break;
        case FIGHT_PAIR: {
            Actor* first = BossOf(row - 1);
            if (first && first->hp < 1) first->hp = first->maxHp;
            break;
        }
        default:
            break;
    }
    if (!over) return;
    EventActive = 1;
    AdvanceLock = 0;
    BossFight = 0;
    ClearEffects(boss);
    ClearEffects(&Hero);
    ShowBossDefeated(row);
    if (s.fightEnd == FIGHT_PAIR) {
        if (Actor* first = BossOf(row - 1)) ClearEffects(first);
        ShowBossDefeated(row - 1);
    }
    EventSteps[k] += 1;
    if (s.defeatPause) GamePause(DEFEAT_PAUSE_MS);
}

void PanStep(int32_t k, const SceneStep& st) {
    EventActive = 1;
    AdvanceLock = 1;
    const bool right = st.a > 0;
    Hero.facing = right ? 2 : 3;
    const bool going = right ? ScrollX > float(st.b) : ScrollX < float(st.b);
    if (!going) {
        ShowHeroCell(0);
        EndAutoStep(k, true);
        return;
    }
    ScrollX += right ? -PAN_SPEED : PAN_SPEED;
    static const int kCells[3] = {0, 1, 2};
    ShowHeroCell(kCells[WalkCellIndex(&Hero.animCount, 3)]);
}

void WalkStep(int32_t k, const SceneStep& st) {
    AdvanceLock = 1;
    PropRef p = PropOf(k, st.prop);
    if (!p.x) {
        EndAutoStep(k, true);
        return;
    }
    const bool right = st.a > 0;
    const float screenX = *p.x + ScrollX;
    if (right ? screenX >= OFF_RIGHT : screenX + p.width <= OFF_LEFT) {
        SceneCounters[k] = 0;
        EndAutoStep(k, true);
        return;
    }
    MoveProp(k, st.prop, right ? PROP_SPEED : -PROP_SPEED);
    if (st.prop < TOWNSFOLK_STORY_SLOTS) {
        if (PropCell[st.prop] < 0 || PropCellScene[st.prop] != k)
            SetPropCell(k, st.prop, CellOfQuad(*p.quad));
        const int index = WalkCellIndex(&SceneCounters[k], st.b == 2 ? 2 : 3);
        ShowSheetCell(p.quad, PropCell[st.prop] + index, !right);
    }
}

void ApproachStep(int32_t k, const SceneStep& st) {
    AdvanceLock = 1;
    PropRef p = PropOf(k, st.prop);
    if (!p.x) {
        EndAutoStep(k, true);
        return;
    }
    PlaceQuad(p.quad, *p.x + ScrollX, *p.y);
    // It stops where it touches her, or, standing higher or lower than she does, where
    // it stands over her: an approach never walks to and fro for ever.
    const float left = *p.x + ScrollX, heroLeft = Hero.body.v[0].x, heroRight = Hero.body.v[1].x;
    const bool over = left < heroRight && left + p.width > heroLeft;
    if (QuadsOverlap(p.quad, &Hero.body) || over) {
        EndAutoStep(k, true);
        return;
    }
    const bool right = left < HERO_SCREEN_X;
    MoveProp(k, st.prop, right ? PROP_SPEED : -PROP_SPEED);
}

void PlaceStep(int32_t k, const SceneStep& st) {
    // A character of the boss records that the map has not set up gets its figure first.
    const int32_t row = SceneAt(k).propRow;
    if (st.prop == SCENE_PROP_BOSS && BossOf(row) && BossOf(row)->body.v[1].x <= BossOf(row)->body.v[0].x)
        SpawnBossFigure(row);
    PropRef p = PropOf(k, st.prop);
    if (p.x) {
        if (st.prop == SCENE_PROP_BOSS) MoveProp(k, st.prop, float(st.a) - *p.x);
        *p.x = float(st.a);
        *p.y = float(st.b);
        if (st.prop < TOWNSFOLK_STORY_SLOTS) {
            ResizeQuad(p.quad, TOWNSFOLK_SIZE, TOWNSFOLK_SIZE, 255);
            if (st.c >= 0) {
                SetPropCell(k, st.prop, st.c);
                ShowSheetCell(p.quad, st.c, false);
            }
        }
    }
    EventSteps[k] += 1;
}

void NarrationStep(int32_t k, const SceneStep& st, const SceneScript& sc) {
    const int32_t step = EventSteps[k];
    SetQuadColorAlpha(&g_FadeQuad, 0, 0, 0, FADE_FULL);
    DrawQuad(&g_FadeTex, &g_FadeQuad);
    const char* text = st.a < sc.recordCount ? sc.records[st.a].text : "";
    if (SceneCounters[k] % 5 != 0) {
        if (step % 2 == 0)
            DrawLabel(text, 96, 100, kNarrationGrey);
        else
            DrawLabel(text, 100, 200, kNarrationRed);
    }
    const bool last = step + 1 >= sc.stepCount || sc.steps[step + 1].kind != STEP_NARRATION;
    SceneCounters[k] += 1;
    if (SceneCounters[k] <= (last ? LAST_NARRATION_FRAMES : NARRATION_FRAMES)) return;
    SceneCounters[k] = 0;
    EventSteps[k] += 1;
    if (last) {
        Hero.facing = 3;
        ShowHeroCell(0);
        ScrollX = OPENING_SCROLL;
        OpeningTrackDue = true;
    }
}

void LineStep(int32_t k, const SceneStep& st, const SceneScript& sc) {
    EventActive = 1;
    AdvanceLock = 0;
    if (k == SCENE_OPENING && OpeningTrackDue) {
        OpeningTrackDue = false;
        PlayTrack(OPENING_TRACK);
    }
    if (st.a >= 0 && st.a < sc.recordCount) DrawDialogueBox(sc.records[st.a].face, sc.records[st.a].text);
}

// Performs one frame of the current step; returns the overlay alpha the step wants drawn
// over the props, or -1.
int DoStep(int32_t k, const SceneInfo& s, const SceneScript& sc) {
    const int32_t step = EventSteps[k];
    if (step < 0 || step >= sc.stepCount) {
        FinalStep(k, s, false);
        return -1;
    }
    if (step == 0) ApplyEffects(s.start);
    const SceneStep& st = sc.steps[step];
    switch (st.kind) {
        case STEP_LINE:
            LineStep(k, st, sc);
            return -1;
        case STEP_NARRATION:
            NarrationStep(k, st, sc);
            return -1;
        case STEP_PAN:
            PanStep(k, st);
            return -1;
        case STEP_WALK:
            WalkStep(k, st);
            return -1;
        case STEP_APPROACH:
            ApproachStep(k, st);
            return -1;
        case STEP_PLACE:
            PlaceStep(k, st);
            return -1;
        case STEP_HIDE: {
            PropRef p = PropOf(k, st.prop);
            if (p.x) *p.x = HIDDEN_X;
            EventSteps[k] += 1;
            return -1;
        }
        case STEP_WAIT:
            AdvanceLock = 1;
            SceneCounters[k] += 1;
            if (SceneCounters[k] >= st.a) {
                SceneCounters[k] = 0;
                EventSteps[k] += 1;
            }
            return -1;
        case STEP_PAUSE:
            GamePause(uint32_t(st.a));
            EventSteps[k] += 1;
            return -1;
        case STEP_FADE_IN:
            SceneDark[k] = false;
            EventActive = 1;
            AdvanceLock = 1;
            if (SceneCounters[k] >= 1) {
                const int alpha = SceneCounters[k] > FADE_FULL ? FADE_FULL : SceneCounters[k];
                SceneCounters[k] = alpha - 1;
                return alpha;
            }
            SceneCounters[k] = 0;
            EndAutoStep(k, false);
            return -1;
        case STEP_FADE_OUT:
            EventActive = 1;
            AdvanceLock = 1;
            if (SceneCounters[k] < FADE_FULL) {
                SceneCounters[k] = SceneCounters[k] < 0 ? 1 : SceneCounters[k] + 1;
                return SceneCounters[k];
            }
            // The last frame stays black, and so do the steps until the next fade-in, so the
            // picture does not flash back in between.
            EndAutoStep(k, false);
            SceneDark[k] = true;
            return FADE_FULL;
        case STEP_SOUND:  // started again on each frame of the pose it goes with
            AdvanceLock = 1;
            PlayEffect(st.a);
            SceneCounters[k] += 1;
            if (SceneCounters[k] >= st.b) {
                SceneCounters[k] = 0;
                EventSteps[k] += 1;
            }
            return -1;
        case STEP_POSE: {
            PropRef p = PropOf(k, st.prop);
            if (p.quad && st.prop < TOWNSFOLK_STORY_SLOTS) {
                SetPropCell(k, st.prop, st.a);
                ShowSheetCell(p.quad, st.a, false);
            }
            EventSteps[k] += 1;
            return -1;
        }
        case STEP_LOOK:
            Hero.costume = st.a;
            SelectHeroFace();
            EventSteps[k] += 1;
            return -1;
        case STEP_BOSS_INTRO:
            BossIntro(k, s);
            return -1;
        case STEP_BOSS_FIGHT:
            BossFightStep(k, s);
            return -1;
        default:  // STEP_FINAL
            FinalStep(k, s, true);
            // A scene that faded out stays black on its last frame.
            return s.fadeOut && s.completion == COMPLETE_AT_ONCE ? FADE_FULL : -1;
    }
}

// Rules of single scenes that hold on every frame of a stretch of the scene.
void FrameHook(int32_t k) {
    // Scene 61: from its third step on, the hall's west wall (column 10, rows 7-10) stands.
    if (k == 61 && EventSteps[k] >= 2) {
        for (int row = 7; row <= 10; ++row) CollisionGrid[row][10] = 27;
    }
}

bool InNarration(int32_t k, const SceneScript& sc) {
    const int32_t step = EventSteps[k];
    return step >= 0 && step < sc.stepCount && sc.steps[step].kind == STEP_NARRATION;
}

void DrawProps(const SceneInfo& s, const SceneScript& sc) {
    bool used[SCENE_PROPS] = {};
    for (int i = 0; i < sc.stepCount; ++i) {
        const int p = sc.steps[i].prop;
        if (p >= 0 && p < SCENE_PROPS) used[p] = true;
    }
    for (int p = 0; p < TOWNSFOLK_STORY_SLOTS; ++p) {
        if (!used[p]) continue;
        TownsfolkFigure& f = TownsfolkTable[p];
        if (f.x <= HIDDEN_X / 2) continue;
        PlaceQuad(&f.quad, f.x + ScrollX, f.y);
        DrawQuad(&g_FiguresSheet, &f.quad);
    }
    if (s.bossRow != SCENE_NO_ROW || (s.propRow != SCENE_NO_ROW && used[SCENE_PROP_BOSS])) {
        Actor* boss = BossOf(s.propRow);
        if (boss && boss->x > HIDDEN_X / 2) {
            PlaceBossInView(s.propRow);  // at its world place under the camera
            DrawBoss(s.propRow);
        }
    }
}

bool CountersReady = InitCounters();

}  // namespace

int32_t SceneCounters[SCENE_COUNT];
uint32_t SceneNowMs[SCENE_COUNT];
uint32_t SceneTrackStart[SCENE_COUNT];
const SceneScript* SceneScripts[SCENE_COUNT];

int32_t SceneIntroStep(int32_t k) {
    if (k < 0 || k >= SCENE_COUNT || !SceneScripts[k]) return -1;
    const SceneScript& sc = *SceneScripts[k];
    for (int i = 0; i < sc.stepCount; ++i) {
        if (sc.steps[i].kind == STEP_BOSS_INTRO) return i;
    }
    return -1;
}

void RunScene(int32_t k) {
    if (!SceneExists(k) || !SceneScripts[k]) return;
    (void)CountersReady;
    const SceneInfo& s = SceneAt(k);
    const SceneScript& sc = *SceneScripts[k];
    const bool fight = s.bossRow != SCENE_NO_ROW;
    // 1. The game clock.
    if (fight) SceneNowMs[k] = GameTimeMs();
    // 2. One frame of the current step. Only a line waits for the player's press: the
    // press that ends it must be made while it is on screen.
    const int32_t stepBefore = EventSteps[k];
    const bool onLine =
        stepBefore >= 0 && stepBefore < sc.stepCount && sc.steps[stepBefore].kind == STEP_LINE;
    int overlay = DoStep(k, s, sc);
    FrameHook(k);
    if (StoryFlags[k] && s.completion == COMPLETE_AT_ONCE) SceneDark[k] = false;
    if (overlay < 0 && SceneDark[k] && !onLine) overlay = FADE_FULL;
    // 3. The props, while the scene holds the world and she stands unhurt.
    if (EventActive && Hero.life == 0 && !Hero.pauseFlash) {
        Hero.fall.jumpRequest = 0;
        FallStep(&Hero.body, &Hero.hitRect, &Hero.y, &Hero.fall);
        if (!InNarration(k, sc)) DrawProps(s, sc);
    }
    if (overlay >= 0) {
        SetQuadColorAlpha(&g_FadeQuad, 0, 0, 0, overlay);
        DrawQuad(&g_FadeTex, &g_FadeQuad);
    }
    // 4. The boss track starts over after its period of wall-clock time.
    const int32_t intro = fight ? SceneIntroStep(k) : -1;
    if (fight && intro >= 0 && EventSteps[k] > intro && StoryFlags[k] == 0) {
        const BossTrack& t = BossTrackOf(s.track);
        if (SceneNowMs[k] > SceneTrackStart[k] + t.periodMs) {
            StopMedia();
            PlayMedia(t.file);
            SceneTrackStart[k] = SceneNowMs[k];
        }
    }
    // 5. The dialogue advance.
    if (onLine && EventSteps[k] == stepBefore && DialogueAdvance()) EventSteps[k] += 1;
}
