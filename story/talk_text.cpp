// Look-ups into the talk table the build makes from content/story/talks.
#include "story/talk_text.h"

const TalkText* FindTalkText(int32_t map, int32_t talk) {
    for (int32_t i = 0; i < g_TalkTextCount; ++i) {
        if (g_TalkTexts[i].map == map && g_TalkTexts[i].talk == talk) return &g_TalkTexts[i];
    }
    return nullptr;
}

const TalkLineText* TalkLineAt(const TalkText* talk, int32_t line) {
    if (!talk || line < 0 || line >= talk->lineCount) return nullptr;
    return &talk->lines[line];
}
