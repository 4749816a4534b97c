// Measures lines as the game's font draws them: IPA P Mincho through FreeType at the
// game's 14-pixel height and 10-pixel average width, tabs drawn as nothing.
#pragma once
#include <string>

// Opens the first font file of the ':'-separated list; false when none opens.
bool OpenMeasureFont(const std::string& paths);
// The pen advance in pixels of a UTF-8 line.
int MeasureLine(const std::string& utf8);
