// The gallery's 21 rows: where each fight is fought, the levels, the boss track and its
// restart period, the boss portrait; and the chosen row, the fight clock and the names.
#pragma once
#include <cstdint>

enum : int32_t {
    GALLERY_ROWS = 21,
    GALLERY_EXCITED_LEVEL = 200,
    GALLERY_TEXT_MAX = 256,
};

struct GalleryRowInfo {
    const char* place;    // 対戦場所
    int32_t levelShown;   // only text
    int32_t fightLevel;   // the heroine's level on Easy, Normal and Hard
    const char* track;    // boss track
    int32_t trackMarker;  // g_CurrentTrack while it plays
    uint32_t restartMs;   // the track is started again after this long
    int32_t faceCell;     // boss portrait on the status panel
};
extern const GalleryRowInfo kGalleryRows[GALLERY_ROWS];

extern int32_t GalleryRow;           // the chosen row 0-20; kept between visits
extern uint32_t GalleryTrackStart;   // when the boss track was last started (ms)
extern uint8_t GalleryFightStarted;  // the first fight frame has run

// A row number brought into 0-20, so that no table is read outside its rows.
int32_t ClampGalleryRow(int32_t row);
// The boss's name of a row from the cast list (DATA\TEXT\bosses.txt, read once); "？？？"
// when the list or its line is missing.
const char* GalleryBossName(int32_t row);
// The row's three-line text under the list, into out (at least GALLERY_TEXT_MAX bytes).
void FormatGalleryText(int32_t row, char* out, int size);
// Starts the chosen row's fight: cards, resets, level, spawn, track, statistics, arena, items.
void StartGalleryFight();
// Lays the closed hall of the gallery fights into rows 0-11 of the collision grid.
void LoadGalleryArena();
