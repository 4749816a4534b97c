// The segment slots, their loading and the two play conventions.
#include "sound/music.h"

#include <cstdio>
#include <cstring>

#include "core/shell.h"
#include "platform/audio.h"
#include "platform/system.h"

// Starts at kTrackAtStart, which no slot number equals, so the first PlayTrack of any slot passes
// its early-return check.
int32_t g_CurrentTrack = kTrackAtStart;
AudioSound* g_MusicSlots[kMusicSlotCount];

// The game-start load, in its order: the seven effects, then the 26 map tracks.
const MusicFile kGameMusicFiles[kGameMusicFileCount] = {
    {0, "DATA/AE00672.xml", false},  {1, "DATA/AE00705.xml", false}, {2, "DATA/AE00788.xml", false},
    {3, "DATA/AE00842.xml", false},  {4, "DATA/AE00878.xml", false}, {5, "DATA/AE00962.xml", false},
    {29, "DATA/AE01008.xml", false}, {7, "DATA/AE00635.xml", true},  {11, "DATA/AE00648.xml", true},
    {12, "DATA/AE00652.xml", true},  {15, "DATA/AE00668.xml", true}, {16, "DATA/AE00689.xml", true},
    {17, "DATA/AE00693.xml", true},  {18, "DATA/AE00712.xml", true}, {19, "DATA/AE00729.xml", true},
    {21, "DATA/AE00757.xml", true},  {22, "DATA/AE00761.xml", true}, {23, "DATA/AE00775.xml", true},
    {24, "DATA/AE00808.xml", true},  {25, "DATA/AE00814.xml", true}, {27, "DATA/AE00745.xml", true},
    {30, "DATA/AE00837.xml", true},  {28, "DATA/AE00856.xml", true}, {31, "DATA/AE00869.xml", true},
    {32, "DATA/AE00886.xml", true},  {33, "DATA/AE00907.xml", true}, {34, "DATA/AE00913.xml", true},
    {35, "DATA/AE00925.xml", true},  {36, "DATA/AE00938.xml", true}, {37, "DATA/AE00948.xml", true},
    {38, "DATA/AE00979.xml", true},  {39, "DATA/AE00986.xml", true}, {40, "DATA/AE00999.xml", true},
};

// The slot PlayTrack actually started, or -1. Unlike g_CurrentTrack it never names a slot that
// failed to load or a marker value, and stopping, releasing or reloading that slot clears it.
static int32_t s_PlayingSlot = -1;
// The log keeps at most 64 effects between two TakeStartedEffects calls; later effects still play
// but are not logged.
constexpr int kEffectLogSize = 64;
static int32_t s_StartedEffects[kEffectLogSize];
static int s_StartedEffectCount;

static bool ValidSlot(int slot) {
    return slot >= 0 && slot < kMusicSlotCount;
}

bool InitMusic() {
    switch (audio_Init()) {
        case AUDIO_INIT_OK:
            break;
        // Only this case carries on to the directory check; the other two failures return false at
        // once.
        case AUDIO_INIT_NO_DEVICE:
            std::fprintf(stderr, "miravel2: no sound device; the game runs without sound\n");
            break;
        case AUDIO_INIT_NO_MIDI:
            InitFailBox("DirectMusicLoader8オブジェクトの作成に失敗");
            return false;
        case AUDIO_INIT_NO_SOUNDFONT:
            // The instruments of every track come from the SoundFont: without it the
            // tracks would be silent or missing.
            InitFailBox("検索パスの設定に失敗");
            return false;
    }
    char dir[1024];
    sys_GamePath("DATA", dir, sizeof dir);
    // Fails on an empty path or on one that leaves fewer than 32 bytes of the 1024-byte buffer.
    if (dir[0] == '\0' || std::strlen(dir) >= sizeof dir - 32) {
        InitFailBox("カレント・ディレクトリの取得に失敗");
        return false;
    }
    return true;
}

bool LoadMusic(int slot, const char* file, uint8_t looping) {
    if (!ValidSlot(slot) || !file) return false;
    // A loaded slot is freed first, and the playing marker is cleared if it named this slot, so
    // GetPlayingTrack never reports a freed sound.
    if (g_MusicSlots[slot]) {
        if (s_PlayingSlot == slot) s_PlayingSlot = -1;
        audio_Free(g_MusicSlots[slot]);
        g_MusicSlots[slot] = nullptr;
    }
    char path[1024];
    // Any nonzero looping byte makes the sound loop.
    g_MusicSlots[slot] = audio_Load(sys_GamePath(file, path, sizeof path), looping != 0);
    if (!g_MusicSlots[slot]) {
        InitFailBox("MIDIファイルのロードに失敗");
        return false;
    }
    return true;
}

void PlayTrack(int slot) {
    // The check is against the marker only: after StopPerformance the marker still names the slot,
    // so replaying it starts nothing until ForgetCurrentTrack changes the marker.
    if (g_CurrentTrack == slot) return;
    // A slot that failed to load (or is out of range) plays nothing, but the marker
    // still names it so that the next entry of the same map does not retry.
    if (ValidSlot(slot) && g_MusicSlots[slot]) {
        audio_PlayTrack(g_MusicSlots[slot]);
        s_PlayingSlot = slot;
    }
    g_CurrentTrack = slot;
}

void PlayEffect(int slot) {
    if (!ValidSlot(slot) || !g_MusicSlots[slot]) return;
    audio_PlayEffect(g_MusicSlots[slot]);
    // Effects are logged only when a loaded slot is actually played.
    if (s_StartedEffectCount < kEffectLogSize) s_StartedEffects[s_StartedEffectCount++] = slot;
}

void StopPerformance() {
    audio_StopAll();
    s_PlayingSlot = -1;
}

void ReleaseMusicSlots() {
    for (int i = 0; i < kMusicSlotCount; ++i) {
        if (!g_MusicSlots[i]) continue;
        audio_Free(g_MusicSlots[i]);
        g_MusicSlots[i] = nullptr;
    }
    s_PlayingSlot = -1;
}

// The performance is stopped before any slot is freed.
bool StopAllMusic() {
    StopPerformance();
    ReleaseMusicSlots();
    return true;
}

bool CloseMusic() {
    // The media player is stopped and its name cleared before the device closes.
    StopMedia();
    audio_Close();
    return true;
}

static char s_MediaFile[260];

void PlayMedia(const char* file) {
    // A name that would not fit the 260-byte record is not played at all, so the recorded name is
    // never cut short.
    if (!file || std::strlen(file) >= sizeof s_MediaFile) return;
    char path[1024];
    // Only a start that audio_PlayMedia reports as successful replaces the recorded name.
    if (audio_PlayMedia(sys_GamePath(file, path, sizeof path)))
        std::snprintf(s_MediaFile, sizeof s_MediaFile, "%s", file);
}

bool StopMedia() {
    audio_StopMedia();
    s_MediaFile[0] = '\0';
    return true;
}

int32_t GetPlayingTrack() {
    return s_PlayingSlot;
}

const char* GetPlayingMedia() {
    return s_MediaFile[0] ? s_MediaFile : nullptr;
}

int TakeStartedEffects(int32_t* slots, int max) {
    // Copies the oldest min(count, max) entries but empties the whole log: with 5 logged and max
    // 3, the 3 oldest are returned and the other 2 are lost.
    int n = s_StartedEffectCount < max ? s_StartedEffectCount : max;
    for (int i = 0; i < n; ++i) slots[i] = s_StartedEffects[i];
    s_StartedEffectCount = 0;
    return n;
}

void ForgetCurrentTrack() {
    // kTrackNone equals no slot, so the next PlayTrack of any slot starts it.
    g_CurrentTrack = kTrackNone;
}
