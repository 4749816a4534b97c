// The gallery's row table and the names of its bosses.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "menus/gallery_rows.h"
#include "sound/music.h"
#include "story/text_lines.h"

namespace {

// The boss track files: the row table plays kTrack0 on every row but row 18 (kTrack2) and row 20
// (kTrack1), each with its own marker and restart period.
const char kTrack0[] = "DATA/AE00799.xml";
const char kTrack1[] = "DATA/AE00896.xml";
const char kTrack2[] = "DATA/AE00822.xml";

// The cast list, read on first use.
char g_NameBytes[4096];
const char* g_NameLines[GALLERY_ROWS + 8];
// g_Names ties the byte buffer and the line-pointer table together for LoadTextLines; the names
// kept in g_RowName point into g_NameBytes rather than being copied.
TextLines g_Names{g_NameBytes, sizeof g_NameBytes, g_NameLines, GALLERY_ROWS + 8, 0};
const char* g_RowName[GALLERY_ROWS];
bool g_NamesRead;

void ReadNames() {
    // Set before the load, so a missing or unreadable list is tried only once and every later name
    // comes back as "？？？".
    g_NamesRead = true;
    if (!LoadTextLines("DATA\\TEXT\\bosses.txt", &g_Names)) return;
    for (int32_t i = 0; i < g_Names.count; ++i) {
        const char* line = g_Names.line[i];
        char* end = nullptr;
        const long row = strtol(line, &end, 10);
        // A line must read as a row number, a tab, then the name, so "3" and a tab before a name
        // gives row 3 that name; lines without digits, without a tab straight after them, or with
        // a row outside 0-20 are skipped, and a repeated row keeps its last line.
        if (end == line || *end != '\t' || row < 0 || row >= GALLERY_ROWS) continue;
        g_RowName[row] = end + 1;
    }
}

}  // namespace

// clang-format off
const GalleryRowInfo kGalleryRows[GALLERY_ROWS] = {
    {"菜升山",         7,   6,   kTrack0, kTrackBoss0, 131500, 11},
    {"薩羅山",         10,  8,   kTrack0, kTrackBoss0, 131500, 13},
    {"放香村",         12,  10,  kTrack0, kTrackBoss0, 131500, 18},
    {"鴨柱城",         30,  30,  kTrack0, kTrackBoss0, 131500, 20},
    {"鴨柱城・外",     15,  15,  kTrack0, kTrackBoss0, 131500, 23},
    {"雅但村",         20,  20,  kTrack0, kTrackBoss0, 131500, 34},
    {"蘭釜城",         25,  25,  kTrack0, kTrackBoss0, 131500, 42},
    {"崖渕村",         28,  28,  kTrack0, kTrackBoss0, 131500, 45},
    {"無壊千板橋",     30,  30,  kTrack0, kTrackBoss0, 131500, 32},
    {"死裁組隠れ家",   34,  34,  kTrack0, kTrackBoss0, 131500, 25},
    {"不議山(麓)",     34,  34,  kTrack0, kTrackBoss0, 131500, 27},
    {"鴨柱城・城下町", 40,  40,  kTrack0, kTrackBoss0, 131500, 16},
    {"千羽城・屋上",   45,  45,  kTrack0, kTrackBoss0, 131500, 56},
    {"神乃上城",       48,  50,  kTrack0, kTrackBoss0, 131500, 60},
    {"首無神社",       52,  50,  kTrack0, kTrackBoss0, 131500, 67},
    {"朱雀城",         55,  55,  kTrack0, kTrackBoss0, 131500, 59},
    {"朱雀城",         55,  55,  kTrack0, kTrackBoss0, 131500, 71},
    {"あの世の門",     58,  58,  kTrack0, kTrackBoss0, 131500, 47},
    {"あの世の門",     62,  62,  kTrack2, kTrackBoss2, 111000, 72},
    {"山乃神城",       90,  90,  kTrack0, kTrackBoss0, 131500, 75},
    {"山乃神城",       100, 100, kTrack1, kTrackBoss1, 174000, 82},
};
// clang-format on

int32_t GalleryRow;
uint32_t GalleryTrackStart;
uint8_t GalleryFightStarted;

// For example, -5 gives 0 and 25 gives 20.
int32_t ClampGalleryRow(int32_t row) {
    if (row < 0) return 0;
    if (row >= GALLERY_ROWS) return GALLERY_ROWS - 1;
    return row;
}

const char* GalleryBossName(int32_t row) {
    if (!g_NamesRead) ReadNames();
    const char* name = g_RowName[ClampGalleryRow(row)];
    return name ? name : "？？？";
}

// snprintf cuts the text to size bytes; the row is clamped once so the name, place and levelShown
// all come from the same row.
void FormatGalleryText(int32_t row, char* out, int size) {
    const int32_t r = ClampGalleryRow(row);
    snprintf(out, static_cast<size_t>(size), "名前：%s\n\t\t\t\t 対戦場所：%s\n\t\t\t\t レベル：%d～",
             GalleryBossName(r), kGalleryRows[r].place, kGalleryRows[r].levelShown);
}
