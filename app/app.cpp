#include "app/app.h"

#include <cstdio>

#include "app/input.h"
#include "app/record.h"
#include "app/screenshot.h"
#include "core/game_clock.h"
#include "core/save_file.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/video.h"
#include "render/text.h"
#include "render/texture.h"
#include "sound/music.h"

static uint32_t g_LastFrameTime;
static int g_AnswerFullscreen = -1, g_AnswerSmooth = -1;
static void (*g_BeforeFrame)(uint32_t) = nullptr;
static void (*g_AfterFrame)(uint32_t) = nullptr;

void SetStartAnswers(int fullscreen, int smooth) {
    g_AnswerFullscreen = fullscreen;
    g_AnswerSmooth = smooth;
}

void SetFrameWatch(void (*before)(uint32_t frame), void (*after)(uint32_t frame)) {
    g_BeforeFrame = before;
    g_AfterFrame = after;
}

void ReleaseAll() {
    StopMedia();
    ReleaseMusicSlots();
    ReleaseAllTextures();  // textures go before the device that made them
    video_FreeFont();
    video_Shutdown();
}

// The fatal boxes of every area release through the shell's own ReleaseAll.
static const bool kFatalReleaseSet = (SetFatalRelease(&ReleaseAll), true);

// The window procedure: Escape asks to close, a close destroys the window, and a
// destroyed window ends the loop.
static void HandleMessage(const SysMessage& m) {
    switch (m.kind) {
        case SYS_MSG_KEYDOWN:
            if (m.param == VK_ESCAPE) sys_PostMessage(SYS_MSG_CLOSE, 0);
            if (m.param == VK_F12) TakeScreenshot();
            break;
        case SYS_MSG_CLOSE:
            if (!FatalShown()) RecordQuit();  // a fatal box closes by itself in a replay too
            sys_PostMessage(SYS_MSG_DESTROY, 0);
            break;
        case SYS_MSG_DESTROY:
            sys_PostMessage(SYS_MSG_QUIT, 0);
            break;
        default:
            break;
    }
}

static bool InitDX8() {
    char reason[256];
    if (!video_Init(u8"ミラヴェル２", g_Windowed == 0, g_Smooth != 0, reason, sizeof reason)) {
        fprintf(stderr, "video: %s\n", reason);
        InitFailBox("DirectXデバイス生成失敗");
        return false;
    }
    // The debugger line of the device that was made: the fast hardware one, or software.
    sys_DebugOutput(video_DeviceKind() == VIDEO_DEVICE_ACCELERATED ? "高性能ハード\n"
                                                                   : "ソフトウェアデバイス\n");
    video_SetIcon("DATA\\icon.xml");
    return InitMusic();  // a failing step has shown its box
}

// Messages first; a frame when the queue is empty and 16 ms have passed since the last
// frame began; otherwise a 1 ms sleep. Returns the quit message's code.
static int RunMessageLoop() {
    uint32_t frames = 0;
    for (;;) {
        uint32_t now = sys_TimeMs();
        if (sys_PeekMessage()) {
            SysMessage m;
            if (!sys_GetMessage(&m)) return m.param;
            HandleMessage(m);
            continue;
        }
        if (uint32_t(now - g_LastFrameTime) < 16) {
            sys_Sleep(1);
            continue;
        }
        g_LastFrameTime = now;
        frames++;
        if (g_BeforeFrame) g_BeforeFrame(frames);
        RunFrame();
        if (g_AfterFrame) g_AfterFrame(frames);
    }
}

int GameMain(const char* gameDir) {
    if (!sys_Init(gameDir)) return 0;
    g_LastFrameTime = sys_TimeMs();
    GameClockReset(0);
    RecordSaves();

    if (g_AnswerFullscreen >= 0)
        g_Windowed = g_AnswerFullscreen ? 0 : 1;
    else
        g_Windowed = sys_MessageBox("フルスクリーン？", "ウインドウ選択", SYS_MB_YESNO) == SYS_IDYES ? 0 : 1;
    if (g_AnswerSmooth >= 0)
        g_Smooth = g_AnswerSmooth ? 1 : 0;
    else
        g_Smooth =
            sys_MessageBox("アンチエイリアス有り？", "くっきり画像がいい人は[No]", SYS_MB_YESNO) == SYS_IDYES
                ? 1
                : 0;

    RecordAnswers(g_Windowed == 0, g_Smooth != 0);
    sys_DebugOutput("InitApp OK!\n");
    if (!InitDX8()) {
        RecordClose();
        sys_Shutdown();
        return 0;
    }
    sys_DebugOutput("InitDX8 OK!\n");
    JoystickPresent = InitJoystick() ? 1 : 0;
    InitFont();
    g_LoadData = ReadProgressMark();
    PlaceDefaultSlotNames();  // an installed game's first start has an empty Save/

    int code = RunMessageLoop();
    RecordClose();

    ReleaseAll();
    StopAllMusic();
    CloseMusic();
    input_CloseJoystick();
    sys_Shutdown();
    return code;
}
