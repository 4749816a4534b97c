// The townsfolk's lines, made by the build from content/story/talks (Shift_JIS, checked
// to fit the dialogue box).
#pragma once
#include <cstdint>

struct TalkLineText {
    int16_t face;      // face cell 0-89
    const char* text;  // speaker label, then each row after "\n\t\t\t\t "
};
struct TalkText {
    int16_t map;
    int16_t talk;
    int16_t lineCount;
    const TalkLineText* lines;
};

extern const TalkText g_TalkTexts[];
extern const int32_t g_TalkTextCount;

// The lines of talk `talk` of map `map`, or null when the content has none.
const TalkText* FindTalkText(int32_t map, int32_t talk);
// Line `line` of the talk, or null past its end (or for a missing talk).
const TalkLineText* TalkLineAt(const TalkText* talk, int32_t line);
