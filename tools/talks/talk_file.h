// The talk files of content/story/talks: reading one map's file, checking every line and
// turning it into the Shift_JIS lines the game's talk table holds.
#pragma once
#include <string>
#include <vector>

// Pixel width of a UTF-8 text in the game's font (tabs draw nothing).
typedef int (*TextWidthFn)(const std::string& utf8);

struct TalkRecord {
    int face;
    std::string sjis;  // the label, then "\n\t\t\t\t " and each text line
    int sourceLine;
};
struct TalkBlock {
    int talk;
    std::vector<TalkRecord> records;
};

enum {
    TALK_TEXT_LEFT = 96,    // the box's text starts right of the 96-pixel face
    TALK_TEXT_RIGHT = 600,  // and must end before the bobbing marker at x 603
    TALK_MAX_TALKS = 10,
    TALK_MAX_LINES_PER_RECORD = 5,
    TALK_MAX_BYTES = 299,  // the box shows at most 299 bytes
};

// Parses a talk file. On a fault returns false with "file:line: reason" in *error.
bool ParseTalkFile(const std::string& fileName, const std::string& utf8, TextWidthFn width,
                   std::vector<TalkBlock>* talks, std::string* error);
// The game's font width of a text, measured with FreeType as the game sizes its font;
// an estimate (18 pixels a full-width character, 13 a half-width one) without the font.
int GameFontTextWidth(const std::string& utf8);
