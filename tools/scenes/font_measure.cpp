/*
 * Measures the pixel width of UTF-8 lines with a FreeType face scaled so its cell is 14 pixels
 * high and printable ASCII averages 10 pixels wide. OpenMeasureFont must run first: it opens a
 * face from the list and sizes it through SizeFace. MeasureLine then decodes each codepoint and
 * sums the rounded glyph advances. With no open face, each ASCII character counts as 10 pixels and
 * any other as 20.
 */
#include "tools/scenes/font_measure.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>

namespace {

enum : int { FONT_HEIGHT = 14, FONT_AVERAGE_WIDTH = 10 };
FT_Library g_Lib = nullptr;
FT_Face g_Face = nullptr;

// The same sizing as the game's font: the cell is 14 pixels high, and the printable ASCII
// characters average 10 pixels across.
void SizeFace() {
    const int units = g_Face->units_per_EM ? g_Face->units_per_EM : 1000;
    int ascent = g_Face->ascender, descent = -g_Face->descender;
    if (TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(g_Face, FT_SFNT_OS2))) {
        if (os2->usWinAscent + os2->usWinDescent > 0) {
            ascent = os2->usWinAscent;
            descent = os2->usWinDescent;
        }
    }
    // When both the OS/2 and the face metrics sum to zero or less, the full em is taken as the
    // cell height.
    if (ascent + descent <= 0) ascent = units, descent = 0;
    // For example, 1000 units with an ascent plus descent of 1400 gives 14 * 1000 / 1400 = 10
    // pixels per em vertically.
    const double ppemY = double(FONT_HEIGHT) * units / (ascent + descent);
    double sum = 0;
    int count = 0;
    for (unsigned c = 0x20; c < 0x7F; c++) {
        if (FT_Load_Char(g_Face, c, FT_LOAD_NO_SCALE) == 0) {
            sum += g_Face->glyph->advance.x;
            count++;
        }
    }
    const double natural = count ? sum / count * ppemY / units : ppemY / 2;
    // Stretches horizontally so the average advance lands on 10: a natural average of 8 pixels
    // gives ppemX = ppemY * 10 / 8.
    const double ppemX = natural > 0 ? ppemY * FONT_AVERAGE_WIDTH / natural : ppemY;
    // Sizes are in 26.6 fixed point at 72 dpi, so points equal pixels.
    FT_Set_Char_Size(g_Face, FT_F26Dot6(lround(ppemX * 64)), FT_F26Dot6(lround(ppemY * 64)), 72, 72);
}

unsigned NextCodepoint(const std::string& s, size_t* i) {
    const unsigned char c = s[*i];
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    unsigned cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    *i += 1;
    while (extra-- > 0 && *i < s.size()) cp = (cp << 6) | (static_cast<unsigned char>(s[(*i)++]) & 0x3F);
    return cp;
}

}  // namespace

bool OpenMeasureFont(const std::string& paths) {
    if (!g_Lib && FT_Init_FreeType(&g_Lib) != 0) return false;
    size_t start = 0;
    while (start <= paths.size()) {
        size_t end = paths.find(':', start);
        if (end == std::string::npos) end = paths.size();
        const std::string path = paths.substr(start, end - start);
        if (!path.empty() && FT_New_Face(g_Lib, path.c_str(), 0, &g_Face) == 0) {
            SizeFace();
            return true;
        }
        // A failed open leaves no face, so MeasureLine falls back to fixed widths.
        g_Face = nullptr;
        start = end + 1;
    }
    return false;
}

int MeasureLine(const std::string& utf8) {
    int width = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned cp = NextCodepoint(utf8, &i);
        if (cp < 0x20) continue;  // the renderer draws no control characters, tabs included
        if (!g_Face) {
            width += cp < 0x80 ? FONT_AVERAGE_WIDTH : 2 * FONT_AVERAGE_WIDTH;
            continue;
        }
        if (FT_Load_Char(g_Face, cp, FT_LOAD_DEFAULT) != 0) continue;
        // Rounds the 26.6 advance to the nearest pixel: 864 (13.5 pixels) becomes (864 + 32) >> 6
        // = 14.
        width += int((g_Face->glyph->advance.x + 32) >> 6);
    }
    return width;
}
