/*
 * Parses one map's talk file into blocks of records, checking each face, label and text line
 * against the dialogue box's pixel and byte limits, and measures text in the game's font.
 * ParseTalkFile walks the file line by line: a "== talk N" line opens a block, an "@FACE label"
 * line opens a record in it, and each later text line is appended to that record in Shift_JIS.
 * EndRecord checks the open record whenever a new record or block starts and at the end of the
 * file. GameFontTextWidth opens the font once through OpenGameFont, which keeps the FreeType
 * library and face in file-wide state, and falls back to a fixed estimate when no font opens.
 */
#include "tools/talks/talk_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdlib>

#include "tools/text/text_convert.h"

namespace {

// One UTF-8 character at *p (advancing it); 0 at the end, 0xFFFD for a broken byte.
unsigned NextCodepoint(const std::string& s, size_t* p) {
    if (*p >= s.size()) return 0;
    unsigned char c = static_cast<unsigned char>(s[*p]);
    // The lead byte gives the count of continuation bytes: 110xxxxx gives 1, 1110xxxx gives 2,
    // 11110xxx gives 3, and any other byte of 0x80 or more gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A bad lead byte or a sequence cut off by the end of the text uses up only one byte, so
    // decoding picks up again at the next byte.
    if (extra < 0 || *p + extra >= s.size()) {
        ++*p;
        return 0xFFFD;
    }
    // Keeps only the lead byte's payload bits: for the 3-byte lead 0xE3, 0x3F >> 2 = 0x0F leaves
    // 0x3.
    unsigned cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) cp = cp << 6 | (static_cast<unsigned char>(s[*p + i]) & 0x3F);
    *p += extra + 1;
    return cp;
}

FT_Library g_Library = nullptr;
FT_Face g_Face = nullptr;
bool g_Tried = false;

// Opens the game's font sized as the game sizes it: a 14-pixel cell whose printable ASCII
// characters average 10 pixels.
bool OpenGameFont() {
    // The font is looked for only once; later calls reuse that outcome, a failure included.
    if (g_Tried) return g_Face != nullptr;
    g_Tried = true;
    if (FT_Init_FreeType(&g_Library) != 0) return false;
    std::string paths = MIRAVEL_FONT_PATHS;
    size_t start = 0;
    // The paths are separated by ':'; empty entries are skipped and the first one FreeType opens
    // wins.
    while (!g_Face && start <= paths.size()) {
        size_t end = paths.find(':', start);
        if (end == std::string::npos) end = paths.size();
        std::string path = paths.substr(start, end - start);
        if (!path.empty() && FT_New_Face(g_Library, path.c_str(), 0, &g_Face) != 0) g_Face = nullptr;
        start = end + 1;
    }
    if (!g_Face) return false;
    int units = g_Face->units_per_EM ? g_Face->units_per_EM : 1000;
    int ascent = g_Face->ascender, descent = -g_Face->descender;
    if (TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(g_Face, FT_SFNT_OS2))) {
        if (os2->usWinAscent + os2->usWinDescent > 0) ascent = os2->usWinAscent, descent = os2->usWinDescent;
    }
    if (ascent + descent <= 0) ascent = units, descent = 0;
    // Scales the font so that ascent plus descent fills 14 pixels: with 2048 units and an ascent
    // plus descent of 2400, ppemY = 14 * 2048 / 2400, about 11.95.
    double ppemY = 14.0 * units / (ascent + descent);
    double sum = 0;
    int count = 0;
    for (unsigned c = 0x20; c < 0x7F; c++) {
        if (FT_Load_Char(g_Face, c, FT_LOAD_NO_SCALE) == 0) sum += g_Face->glyph->advance.x, count++;
    }
    // natural is the average printable ASCII advance in pixels at ppemY; ppemX stretches or
    // squeezes the width so that this average becomes 10, so a natural of 6 gives ppemX = ppemY *
    // 10 / 6.
    double natural = count ? sum / count * ppemY / units : ppemY / 2;
    double ppemX = natural > 0 ? ppemY * 10 / natural : ppemY;
    FT_Set_Char_Size(g_Face, FT_F26Dot6(lround(ppemX * 64)), FT_F26Dot6(lround(ppemY * 64)), 72, 72);
    return true;
}

bool Fail(const std::string& file, int line, const std::string& why, std::string* error) {
    *error = file + ":" + std::to_string(line) + ": " + why;
    return false;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

bool ToSjis(const std::string& utf8, std::string* out, std::string* why) {
    int bad = 0;
    if (!ConvertContentText(utf8, true, out, &bad, why)) return false;
    // Comment lines are kept here, and the newline ConvertContentText adds after the text's only
    // line is dropped.
    if (!out->empty() && out->back() == '\n') out->pop_back();
    return true;
}

// Closes the open record: 1 to 5 text lines, and the whole text within the box's bytes.
bool EndRecord(const std::string& file, TalkBlock* block, int lines, std::string* error) {
    // There is nothing to close before a block's first record; the line count always belongs to
    // the block's last record.
    if (!block || block->records.empty()) return true;
    const TalkRecord& r = block->records.back();
    if (lines < 1) return Fail(file, r.sourceLine, "a line has no text", error);
    if (lines > TALK_MAX_LINES_PER_RECORD)
        return Fail(file, r.sourceLine, "a line has more than 5 rows of text", error);
    if (r.sjis.size() > TALK_MAX_BYTES)
        return Fail(file, r.sourceLine, "a line is longer than the box's 299 bytes", error);
    return true;
}

}  // namespace

int GameFontTextWidth(const std::string& utf8) {
    const bool font = OpenGameFont();
    int width = 0;
    size_t p = 0;
    while (unsigned c = NextCodepoint(utf8, &p)) {
        // Tabs and other control characters add no width.
        if (c < 0x20) continue;
        if (font) {
            if (FT_Load_Char(g_Face, c, FT_LOAD_DEFAULT) == 0)
                width += int((g_Face->glyph->advance.x + 32) >> 6);
        } else {
            width += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 13 : 18;
        }
    }
    return width;
}

bool ParseTalkFile(const std::string& file, const std::string& utf8, TextWidthFn width,
                   std::vector<TalkBlock>* talks, std::string* error) {
    talks->clear();
    TalkBlock* block = nullptr;
    int recordLines = 0;
    int lineNo = 0;
    size_t pos = 0;
    // Every text line is drawn after a one-space indent, so its width is measured once here and
    // added to each line.
    const int indentWidth = width(" ");
    while (pos < utf8.size()) {
        size_t end = utf8.find('\n', pos);
        if (end == std::string::npos) end = utf8.size();
        std::string line = utf8.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNo == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        if (Trim(line).empty() || line[0] == '#') continue;
        if (line.compare(0, 2, "==") == 0) {
            if (!EndRecord(file, block, recordLines, error)) return false;
            std::string rest = Trim(line.substr(2));
            char* stop = nullptr;
            long n = rest.compare(0, 5, "talk ") == 0 ? std::strtol(rest.c_str() + 5, &stop, 10) : -1;
            // Anything after the number other than a '#' comment is rejected.
            if (n < 0 || n >= TALK_MAX_TALKS || (stop && Trim(stop).size() && Trim(stop)[0] != '#'))
                return Fail(file, lineNo, "expected '== talk N' with N from 0 to 9", error);
            // Strictly increasing numbers also rule out repeats, such as a second "talk 3".
            if (!talks->empty() && n <= talks->back().talk)
                return Fail(file, lineNo, "talks must come in increasing order, each once", error);
            talks->push_back(TalkBlock{int(n), {}});
            block = &talks->back();
            recordLines = 0;
            continue;
        }
        if (line[0] == '@') {
            if (!block) return Fail(file, lineNo, "a line before the first '== talk N'", error);
            if (!EndRecord(file, block, recordLines, error)) return false;
            size_t digits = 1;
            while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
            // digits counts the '@' as well, so a face has one to three digits and atoi cannot
            // overflow or see a sign; only the upper bound needs checking.
            if (digits == 1 || digits > 4)
                return Fail(file, lineNo, "expected '@FACE' with a face number", error);
            const int face = std::atoi(line.c_str() + 1);
            if (face > 89)
                return Fail(file, lineNo, "face " + std::to_string(face) + " is outside 0-89", error);
            if (digits < line.size() && line[digits] != ' ')
                return Fail(file, lineNo, "a space must separate the face from the label", error);
            const std::string label = digits < line.size() ? Trim(line.substr(digits)) : "";
            TalkRecord r{face, "", lineNo};
            std::string why;
            if (!ToSjis(label, &r.sjis, &why)) return Fail(file, lineNo, why, error);
            // The label is checked from the left edge without the indent that text lines get.
            if (TALK_TEXT_LEFT + width(label) > TALK_TEXT_RIGHT)
                return Fail(file, lineNo, "the label does not fit the box", error);
            block->records.push_back(r);
            recordLines = 0;
            continue;
        }
        if (!block || block->records.empty())
            return Fail(file, lineNo, "text before its '@FACE' line", error);
        const std::string text = Trim(line);
        const int w = TALK_TEXT_LEFT + indentWidth + width(text);
        if (w > TALK_TEXT_RIGHT)
            return Fail(file, lineNo,
                        "the text runs to x " + std::to_string(w) + ", past the box's " +
                            std::to_string(TALK_TEXT_RIGHT),
                        error);
        std::string sjis, why;
        if (!ToSjis(text, &sjis, &why)) return Fail(file, lineNo, why, error);
        // The tabs draw nothing and the space is the indent measured above, so the shown line
        // matches the width just checked.
        block->records.back().sjis += "\n\t\t\t\t " + sjis;
        ++recordLines;
    }
    // The end of the file closes the last record; a talk left without any record is then reported
    // at the file's last line.
    if (!EndRecord(file, block, recordLines, error)) return false;
    for (const TalkBlock& t : *talks) {
        if (t.records.empty())
            return Fail(file, lineNo, "talk " + std::to_string(t.talk) + " has no line", error);
    }
    return true;
}
