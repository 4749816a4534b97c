// The scene engine through the real in-game frame, on small scripts of its own in place
// of the written scenes: lines and the key latch, flags, fades and their counter, pauses,
// the boss track's wall-clock restart, and map 34's switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ingame_frame.h"
#include "core/game_clock.h"
#include "core/grid.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "enemies/bosses.h"
#include "menus/game_over.h"
#include "menus/new_game.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "runner_util.h"
#include "sound/music.h"
#include "story/scene_engine.h"
#include "story/townsfolk.h"
#include "world_game_start.h"
#include "world_test_device.h"

namespace {

SceneStep S(uint8_t kind, int a = 0, int b = 0) {
    SceneStep s{};
    s.kind = kind;
    s.prop = -1;
    s.a = a;
    s.b = b;
    return s;
}

const SceneRecord kRecords[] = {{4, "\n\t\t\t one"}, {5, "\n\t\t\t two"}, {6, "\n\t\t\t three"}};

// A scene script made of the given steps over the three records above.
struct Fixture {
    std::vector<SceneStep> steps;
    SceneScript script;
    explicit Fixture(std::vector<SceneStep> s) : steps(std::move(s)) {
        script = SceneScript{steps.data(), int32_t(steps.size()), kRecords, 3};
    }
};

class SceneEngine : public HeadlessDevice {
protected:
    const SceneScript* saved[SCENE_COUNT];
    int32_t savedCounters[SCENE_COUNT];
    void SetUp() override {
        OpenDevice(true);
        ResetRunToNewGame();
        InitQuad(&g_FadeQuad, 640, 480, 255);
        SaveMenuOpen = 0;
        MenuOpen = 0;
        KeyHeld = 0;
        AdvanceLock = 0;
        g_Frame = 3;
        GameOverCounter = 0;
        for (int k = 0; k < SCENE_COUNT; ++k) {
            saved[k] = SceneScripts[k];
            savedCounters[k] = SceneCounters[k];
        }
        StoryFlags[0] = 1;  // after the opening
    }
    void TearDown() override {
        for (int k = 0; k < SCENE_COUNT; ++k) {
            SceneScripts[k] = saved[k];
            SceneCounters[k] = savedCounters[k];
        }
        ResetRunToNewGame();
        HeadlessDevice::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) RunInGameFrame();
    }
    // One frame with X down after a frame without it: a fresh press.
    void PressX() {
        ReleaseKeys();
        RunInGameFrame();
        HoldKey(VK_X);
        RunInGameFrame();
        ReleaseKeys();
    }
};

// Scene 2 (map 4, no trigger beyond its flag) opens with a fade-in. She enters the map
// away from its left exit.
enum : int32_t { FADE_SCENE = 2, FADE_MAP = 4 };
void EnterFadeMap() {
    MapState = 2 * FADE_MAP;
    ScrollX = -300;
}

TEST_F(SceneEngine, HoldingXShowsOneLineAndEachFurtherLineNeedsAFreshPress) {
    Fixture f({S(STEP_FADE_IN), S(STEP_LINE, 0), S(STEP_LINE, 1), S(STEP_LINE, 2), S(STEP_FINAL)});
    SceneScripts[FADE_SCENE] = &f.script;
    SceneCounters[FADE_SCENE] = 10;
    EnterFadeMap();
    HoldKey(VK_X);  // held from before the scene, through the fade and on
    Frames(11);
    EXPECT_EQ(EventSteps[FADE_SCENE], 1);  // the fade has ended
    Frames(200);
    EXPECT_EQ(EventSteps[FADE_SCENE], 1);  // the first line stays
    EXPECT_EQ(EventActive, 1);
    PressX();
    EXPECT_EQ(EventSteps[FADE_SCENE], 2);
    HoldKey(VK_X);
    Frames(50);
    EXPECT_EQ(EventSteps[FADE_SCENE], 2);
    PressX();
    PressX();
    Frames(1);
    EXPECT_EQ(StoryFlags[FADE_SCENE], 1);
    EXPECT_EQ(EventActive, 0);
    EXPECT_EQ(AdvanceLock, 1);
}

TEST_F(SceneEngine, AScenWhoseFlagIsSetNeverRuns) {
    Fixture f({S(STEP_LINE, 0), S(STEP_FINAL)});
    SceneScripts[FADE_SCENE] = &f.script;
    StoryFlags[FADE_SCENE] = 1;
    EnterFadeMap();
    HoldKey(VK_X);
    Frames(30);
    EXPECT_EQ(EventSteps[FADE_SCENE], 0);
    EXPECT_EQ(EventActive, 0);
    HoldKey(VK_RIGHT);
    const float before = ScrollX;
    Frames(5);
    EXPECT_LT(ScrollX, before);  // she walks: the world is hers
}

// The count a scene's last run left is where its next opening fade starts, after a game
// over too: 255 gives the whole 255-frame fade, 0 none at all.
TEST_F(SceneEngine, TheOpeningFadeStartsFromTheCountTheLastRunLeftAcrossAGameOver) {
    Fixture f({S(STEP_FADE_IN), S(STEP_LINE, 0), S(STEP_FADE_OUT), S(STEP_FINAL)});
    SceneScripts[FADE_SCENE] = &f.script;
    SceneCounters[FADE_SCENE] = 255;
    EnterFadeMap();
    int fade = 0;
    RunInGameFrame();
    while (EventSteps[FADE_SCENE] == 0 && fade < 400) {
        ++fade;
        RunInGameFrame();
    }
    EXPECT_EQ(fade, 255);
    PressX();
    Frames(300);
    ASSERT_EQ(StoryFlags[FADE_SCENE], 1);
    EXPECT_EQ(SceneCounters[FADE_SCENE], 255);  // the closing fade left it black

    struct Case {
        int32_t left;
        int frames;
    } cases[] = {{255, 255}, {0, 0}, {40, 40}};
    for (const Case& c : cases) {
        SceneCounters[FADE_SCENE] = c.left;
        GameOverCounter = 510;  // game over's last frame clears the run
        g_Frame = 3;
        GameOverRun();
        ASSERT_EQ(StoryFlags[FADE_SCENE], 0);
        EXPECT_EQ(SceneCounters[FADE_SCENE], c.left);  // game over leaves the counter
        ResetRunToNewGame();
        EXPECT_EQ(SceneCounters[FADE_SCENE], c.left);  // so does a new game
        StoryFlags[0] = 1;
        g_Frame = 3;
        EnterFadeMap();
        RunInGameFrame();
        int n = 0;
        while (EventSteps[FADE_SCENE] == 0 && n < 400) {
            ++n;
            RunInGameFrame();
        }
        EXPECT_EQ(n, c.frames) << "left at " << c.left;
    }
}

// A figure placed higher than she stands walks over to her and stops there; it does not
// pace to and fro looking for a touch it cannot make.
TEST_F(SceneEngine, AnApproachEndsAboveHerWhenItCannotTouchHer) {
    SceneStep place = S(STEP_PLACE, 900, 96);
    place.prop = 3;
    place.c = 5;
    SceneStep approach = S(STEP_APPROACH);
    approach.prop = 3;
    Fixture f({place, approach, S(STEP_LINE, 0), S(STEP_FINAL)});
    SceneScripts[FADE_SCENE] = &f.script;
    EnterFadeMap();  // she stands at world x 600
    int frames = 0;
    while (EventSteps[FADE_SCENE] < 2 && frames < 1000) {
        RunInGameFrame();
        ++frames;
    }
    ASSERT_EQ(EventSteps[FADE_SCENE], 2);
    const float screenX = TownsfolkTable[3].x + ScrollX;
    EXPECT_LT(screenX, HERO_SCREEN_X + 64);
    EXPECT_GT(screenX, HERO_SCREEN_X - 64);
    EXPECT_EQ(TownsfolkTable[3].y, 96);
}

// A fight scene's boss stands at its world place: after a pan the camera shows it there,
// not where the camera stood when the map set it up (scene 1's oni on map 3, world x 2048).
TEST_F(SceneEngine, ThePannedCameraShowsTheBossWhereItStandsInTheWorld) {
    Fixture f({S(STEP_PAN, 1, -1500), S(STEP_LINE, 0), S(STEP_FINAL)});
    SceneScripts[1] = &f.script;
    MapState = 2 * 3;
    ScrollX = -64;
    int frames = 0;
    while (EventSteps[1] < 1 && frames < 1000) {
        RunInGameFrame();
        ++frames;
    }
    ASSERT_EQ(EventSteps[1], 1);
    RunInGameFrame();  // a frame of the line, the boss drawn under the panned camera
    const Actor* oni = BossOf(0);
    EXPECT_FLOAT_EQ(oni->hitRect.left, oni->x + ScrollX);
    EXPECT_LT(oni->body.v[0].x, 640.0f);  // on screen, right of her
    EXPECT_GT(oni->body.v[0].x, float(HERO_SCREEN_X));
}

// Between a fade-out and the next fade-in the steps that change the picture unseen (a
// figure placed, a change of clothes) keep the screen black.
TEST_F(SceneEngine, TheScreenStaysBlackBetweenAFadeOutAndTheFadeIn) {
    SceneStep place = S(STEP_PLACE, 700, 288);
    place.prop = 2;
    Fixture f({S(STEP_LINE, 0), S(STEP_FADE_OUT), place, S(STEP_LOOK, 1), S(STEP_FADE_IN), S(STEP_LINE, 1),
               S(STEP_FINAL)});
    SceneScripts[FADE_SCENE] = &f.script;
    SceneCounters[FADE_SCENE] = 0;
    EnterFadeMap();
    RunInGameFrame();
    PressX();
    std::vector<uint32_t> alphas;  // the overlay of each frame from the fade-out's end on
    for (int i = 0; i < 600 && EventSteps[FADE_SCENE] < 5; ++i) {
        const int32_t step = EventSteps[FADE_SCENE];
        SetQuadColorAlpha(&g_FadeQuad, 0, 0, 0, 0);
        RunInGameFrame();
        if (step >= 2 || EventSteps[FADE_SCENE] >= 2) alphas.push_back(g_FadeQuad.v[0].diffuse >> 24);
    }
    ASSERT_GE(alphas.size(), 4u);
    EXPECT_EQ(alphas[0], 255u);  // the fade-out's last frame
    EXPECT_EQ(alphas[1], 255u);  // the figure placed
    EXPECT_EQ(alphas[2], 255u);  // the clothes changed
    EXPECT_EQ(alphas[3], 255u);  // the fade-in's first frame
    EXPECT_EQ(Hero.costume, 1);
}

// The opening: each narration holds 241 frames, the last one 361; then she stands facing
// left at -2000 and the first line starts the village's track.
TEST_F(SceneEngine, TheOpeningsNarrationsHoldTheirFramesThenTheVillageTrackStarts) {
    Fixture f({S(STEP_NARRATION, 0), S(STEP_NARRATION, 1), S(STEP_LINE, 2), S(STEP_FINAL)});
    SceneScripts[SCENE_OPENING] = &f.script;
    SceneCounters[SCENE_OPENING] = 0;
    StoryFlags[0] = 0;
    g_CurrentTrack = 5;
    MapState = 0;
    std::vector<int> lengths;
    int frames = 0;
    for (int32_t step = 0; step < 2 && frames < 1000; ++frames) {
        RunInGameFrame();
        if (EventSteps[0] != step) {
            lengths.push_back(frames + 1);
            frames = -1;
            step = EventSteps[0];
        }
    }
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_EQ(lengths[0], 241);
    EXPECT_EQ(lengths[1], 361);
    EXPECT_EQ(ScrollX, -2000);
    EXPECT_EQ(Hero.facing, 3);
    EXPECT_EQ(g_CurrentTrack, 5);  // not before the first line
    RunInGameFrame();
    EXPECT_EQ(g_CurrentTrack, 22);
    EXPECT_EQ(EventActive, 1);
    PressX();
    Frames(2);
    EXPECT_EQ(StoryFlags[0], 1);
    EXPECT_EQ(EventActive, 0);
}

// An animation with sound: a pose, the effect started on each of its frames, a second
// pose held through a wait.
TEST_F(SceneEngine, AnAnimationWithSoundRunsItsSoundStepForItsFramesBetweenTwoPoses) {
    SceneStep pose1 = S(STEP_POSE, 12), pose2 = S(STEP_POSE, 13);
    pose1.prop = pose2.prop = 1;
    Fixture f({pose1, S(STEP_SOUND, 5, 6), pose2, S(STEP_WAIT, 30), S(STEP_LINE, 0), S(STEP_FINAL)});
    SceneScripts[FADE_SCENE] = &f.script;
    SceneCounters[FADE_SCENE] = 0;
    EnterFadeMap();
    RunInGameFrame();                                          // the first pose
    EXPECT_FLOAT_EQ(TownsfolkTable[1].quad.v[1].u, 5 / 8.0f);  // cell 12: column 4, row 1
    int soundFrames = 0;  // (the effect itself needs the game's sound slots, loaded at game start)
    for (int i = 0; i < 40 && EventSteps[FADE_SCENE] < 4; ++i) {
        soundFrames += EventSteps[FADE_SCENE] == 1;
        RunInGameFrame();
        EXPECT_EQ(AdvanceLock, 1);
    }
    EXPECT_EQ(soundFrames, 6);
    EXPECT_FLOAT_EQ(TownsfolkTable[1].quad.v[1].u, 6 / 8.0f);  // cell 13
    EXPECT_EQ(EventSteps[FADE_SCENE], 4);                      // on the line after the wait
}

// Scene 3 (map 7) completes late: after its fight it keeps its track, restarting it every
// 131.5 s of wall clock, pauses included, until she leaves.
TEST_F(SceneEngine, TheBossTrackRestartsAfterItsPeriodOfWallClockPausesIncluded) {
    // (No fight step: the restart does not depend on how the boss fares.)
    Fixture f(
        {S(STEP_BOSS_INTRO), S(STEP_PAUSE, 60000), S(STEP_PAUSE, 68500), S(STEP_LINE, 0), S(STEP_FINAL)});
    SceneScripts[3] = &f.script;
    MapState = 14;
    RunInGameFrame();  // entry and the intro: 3000 ms
    EXPECT_EQ(BossFight, 1);
    EXPECT_EQ(g_CurrentTrack, kTrackBoss0);
    const uint32_t start = SceneTrackStart[3];
    Frames(2);  // the two pauses: 131500 ms since the intro began
    ASSERT_EQ(EventSteps[3], 3);
    EXPECT_EQ(sys_TimeMs() - start, 131500u);
    RunInGameFrame();
    EXPECT_EQ(SceneTrackStart[3], start);  // not yet: exactly the period
    GamePause(1);
    RunInGameFrame();
    EXPECT_EQ(SceneTrackStart[3], start + 131501);  // started over

    // Her part of the map: the flag is set and the track stops; no more restarts.
    PressX();
    ScrollX = -1000;
    Frames(3);
    EXPECT_EQ(StoryFlags[3], 0);  // still inside the hall
    EXPECT_EQ(EventActive, 0);    // she is free to walk
    EventActive = 1;              // a talk stops the world meanwhile: the scene leaves it so
    Frames(1);
    EXPECT_EQ(EventActive, 1);
    EventActive = 0;
    ScrollX = -2040;
    Frames(1);
    EXPECT_EQ(StoryFlags[3], 1);
    GamePause(200000);
    Frames(2);
    EXPECT_EQ(SceneTrackStart[3], start + 131501);  // the flag ends the restarts
}

TEST_F(SceneEngine, TheRestartComparesTheMillisecondCounterUnsigned) {
    Fixture f({S(STEP_BOSS_INTRO), S(STEP_LINE, 0), S(STEP_FINAL)});
    SceneScripts[3] = &f.script;
    MapState = 14;
    Frames(2);
    ASSERT_EQ(EventSteps[3], 1);
    // Starts "before" a clock of a few seconds lie just below the wrap of the counter; the
    // unsigned sum start + period wraps back, and the period is measured across the wrap.
    struct Case {
        uint32_t ago;
        bool restart;
    } cases[] = {{131500u, false}, {131501u, true}, {3u, false}};
    for (const Case& c : cases) {
        const uint32_t now = GameTimeMs();
        SceneTrackStart[3] = now - c.ago;
        RunInGameFrame();
        EXPECT_EQ(SceneTrackStart[3] == now, c.restart) << c.ago;
    }
}

TEST_F(SceneEngine, TheSwitchTogglesItsFlagEveryTimeItIsWorked) {
    Fixture f({S(STEP_LINE, 0), S(STEP_FINAL)});
    SceneScripts[SCENE_SWITCH] = &f.script;
    MapState = 68;  // map 34
    ScrollX = -7308;
    RunInGameFrame();
    for (int use = 1; use <= 4; ++use) {
        DecorGrid[9][239] = 0;
        ReleaseKeys();
        HoldKey(VK_UP);
        RunInGameFrame();
        ReleaseKeys();
        EXPECT_EQ(EventActive, 1) << use;
        PressX();
        Frames(40);
        EXPECT_EQ(StoryFlags[SCENE_SWITCH], use % 2) << use;
        EXPECT_EQ(DecorGrid[9][239], 20) << use;
        EXPECT_EQ(EventSteps[SCENE_SWITCH], 0) << use;
        EXPECT_EQ(EventActive, 0) << use;
    }
}

// Scene 9's fight cannot be lost: her fall ends it as a win would, and she stands up.
TEST_F(SceneEngine, TheUnlosableFightSparesHer) {
    Fixture f({S(STEP_BOSS_INTRO), S(STEP_BOSS_FIGHT), S(STEP_LINE, 0), S(STEP_FINAL)});
    SceneScripts[SCENE_UNLOSABLE] = &f.script;
    MapState = 36;  // map 18, inside its left edge
    ScrollX = -600;
    RunInGameFrame();
    ASSERT_EQ(EventSteps[SCENE_UNLOSABLE], 1);
    Actor* boss = BossOf(SceneAt(SCENE_UNLOSABLE).bossRow);
    boss->hp = boss->maxHp = 50000;
    boss->life = 0;
    Hero.hp = 0;
    Hero.hitTimer = 7;
    RunInGameFrame();
    EXPECT_EQ(EventSteps[SCENE_UNLOSABLE], 2);
    EXPECT_EQ(Hero.life, 0);
    EXPECT_EQ(Hero.hp, 100);
    EXPECT_EQ(Hero.hitTimer, 0);
    EXPECT_EQ(EventActive, 1);
    PressX();
    Frames(2);
    EXPECT_EQ(StoryFlags[SCENE_UNLOSABLE], 1);
    EXPECT_EQ(Hero.hp, Hero.maxHp);  // refilled by the final step
}

// The final steps' effects that the table's columns and the single scenes' rules give.
TEST_F(SceneEngine, FinalStepsApplyTheirEndEffects) {
    Fixture f({S(STEP_LINE, 0), S(STEP_FINAL)});
    struct Case {
        int32_t scene;
        int cards;  // cards found before the step
        int32_t mapState, frame, loadData, track;
        float scroll, y;
    } cases[] = {
        {67, 10, 224, 3, 10, -1, -5940, 288},  // every card: on to map 112
        {67, 9, 1, 9, 0, -1, -300, 288},       // fewer: the ending
        {44, 0, 136, 3, 0, 9999, -5444, -64}, {36, 0, 1, 3, 5, -1, -300, 288},
        {64, 0, 284, 3, 0, -1, -64, 160},  // her height kept
        {75, 0, 1, 9, 0, -1, -300, 288},
    };
    for (const Case& c : cases) {
        SetUp();
        SceneScripts[c.scene] = &f.script;
        for (int i = 0; i < CARD_COUNT; ++i) CardFlags[i] = i < c.cards;
        MapState = 1;
        ScrollX = -300;
        g_LoadData = 0;
        g_CurrentTrack = 5;
        PlaceHero(c.scene == 64 ? 160 : 288);
        EventSteps[c.scene] = 1;
        RunScene(c.scene);
        EXPECT_EQ(StoryFlags[c.scene], 1) << c.scene;
        EXPECT_EQ(MapState, c.mapState) << c.scene;
        EXPECT_EQ(g_Frame, c.frame) << c.scene;
        EXPECT_EQ(g_LoadData, c.loadData) << c.scene;
        EXPECT_EQ(g_CurrentTrack, c.track < 0 ? 5 : c.track) << c.scene;
        EXPECT_EQ(ScrollX, c.scroll) << c.scene;
        EXPECT_EQ(Hero.y, c.y) << c.scene;
        EXPECT_EQ(EventActive, 0) << c.scene;
        TearDown();
    }
    SetUp();
}

TEST_F(SceneEngine, SingleScenesChangeTheirCellsAndFigures) {
    Fixture f({S(STEP_LINE, 0), S(STEP_LINE, 1), S(STEP_LINE, 2), S(STEP_FINAL)});
    // Scene 61: the wall stands from the third step on.
    SceneScripts[61] = &f.script;
    CollisionGrid[8][10] = 0;
    EventSteps[61] = 1;
    RunScene(61);
    EXPECT_EQ(CollisionGrid[8][10], 0);
    EventSteps[61] = 2;
    RunScene(61);
    for (int row = 7; row <= 10; ++row) EXPECT_EQ(CollisionGrid[row][10], 27) << row;
    // Scene 21 opens the gate; scene 16 leaves a villager in the street; scene 62 sends
    // her to where slot 0's figure stands, in costume 2.
    SceneScripts[21] = SceneScripts[16] = SceneScripts[62] = &f.script;
    DecorGrid[9][51] = DecorGrid[10][52] = 7;
    EventSteps[21] = 3;
    RunScene(21);
    EXPECT_EQ(DecorGrid[9][51], 0);
    EXPECT_EQ(DecorGrid[10][52], 0);
    EventSteps[16] = 3;
    RunScene(16);
    EXPECT_EQ(TownsfolkTable[0].x, 2396);
    EXPECT_EQ(TownsfolkTable[0].y, 288);
    TownsfolkTable[0].x = 4000;
    EventSteps[62] = 3;
    RunScene(62);
    EXPECT_EQ(ScrollX, -3700);  // the figure at screen x 300, where she stands
    EXPECT_EQ(MapState, 270);
    EXPECT_EQ(Hero.costume, 2);
}

// A pause holds the frame: the clock runs on by the pause while one frame, one input
// read and one picture pass.
uint32_t g_PauseClock[64];
void RecordClock(uint32_t frame, void*) {
    if (frame == 2) {
        FinishTheOpening();
        EnterFadeMap();
    }
    if (frame < 64) g_PauseClock[frame] = sys_TimeMs();
    if (frame == 40) sys_PostMessage(SYS_MSG_CLOSE, 0);
}

TEST(ScenePause, APausePresentsNothingAndReadsNoInput) {
    const std::string dir = GameDirWithBuiltData();
    ASSERT_FALSE(dir.empty());
    const SceneScript* saved = SceneScripts[FADE_SCENE];
    const int32_t savedCount = SceneCounters[FADE_SCENE];
    Fixture f({S(STEP_FADE_IN), S(STEP_PAUSE, 3000), S(STEP_LINE, 0), S(STEP_FINAL)});
    SceneScripts[FADE_SCENE] = &f.script;
    SceneCounters[FADE_SCENE] = 5;
    PrepareNewGameStart();
    HeadlessConfig c;
    c.nullDevice = true;
    c.frameHook = RecordClock;
    headless_Configure(c);
    GameMain(dir.c_str());
    SceneScripts[FADE_SCENE] = saved;
    SceneCounters[FADE_SCENE] = savedCount;
    ASSERT_FALSE(headless_FatalShown()) << headless_FatalText();
    // Frames 3-8 run the fade, frame 9 the pause: one frame long by 3000 ms and more.
    int paused = 0;
    for (int frame = 4; frame < 40; ++frame) {
        const uint32_t d = g_PauseClock[frame] - g_PauseClock[frame - 1];
        if (d >= 3000) {
            ++paused;
            EXPECT_LT(d, 3000u + 40u) << frame;
        } else {
            EXPECT_LT(d, 40u) << frame;
        }
    }
    EXPECT_EQ(paused, 1);
}

}  // namespace

namespace {

// A fresh program: scene 2's opening fade-in starts from 255 and lasts 255 frames; scene
// 41's starts from 0 and ends on its first frame.
TEST(SceneStart, TheOpeningFadesStartFromTheTableValuesInAFreshProgram) {
    const std::string d = runnertest::TempDir();
    std::ofstream(d + "/new.txt") << "515 -\n1 X\n";
    std::string flags41;
    for (int f = 0; f <= 40; ++f) flags41 += (f ? "," : "") + std::to_string(f);
    struct Case {
        std::string warp;
        int frame;
        const char* steps;
    } cases[] = {
        {"520:4:-300 --flags 0,1", 775, "\"eventSteps\": {}"},  // the 255th frame of the fade
        {"520:4:-300 --flags 0,1", 776, "\"eventSteps\": {\"2\": 1}"},
        {"520:60:-3000 --flags " + flags41, 521, "\"eventSteps\": {\"41\": 1}"},  // at once
    };
    for (const Case& c : cases) {
        const std::string state = d + "/s.json";
        ASSERT_EQ(runnertest::RunHeadless("--null-device --frames " + std::to_string(c.frame + 1) +
                                              " --input " + d + "/new.txt --warp " + c.warp + " --state " +
                                              std::to_string(c.frame) + ":" + state,
                                          d + "/err.txt"),
                  0)
            << runnertest::ReadFile(d + "/err.txt");
        runnertest::ExpectFields(runnertest::ReadFile(state), {c.steps});
    }
    std::filesystem::remove_all(d);
}

}  // namespace
