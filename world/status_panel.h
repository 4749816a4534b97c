// The status panel under the play field: hit points, stamina and special gauge bars,
// money or the level-up banner, the heroine's face and, in a boss fight, the boss's.
// Its record is core/panel.h's; this is its reset and drawing.
#pragma once
#include <cstdint>

#include "core/panel.h"

// First step of every map entry and of the gallery fight.
void ResetStatusPanel();
// Every map frame after the heroine.
void DrawStatusPanel();
// Game start: the panel face shows the first portrait until the heroine picks hers.
void InitPanelFaceQuad();
// Length in pixels of the stamina bar: 150 when stamina is level x 10; never negative.
float StaminaBarWidth(int32_t stamina, int32_t level);
// Length of the special-gauge bar: the gauge itself (150 when full); never negative.
float GaugeBarWidth(int32_t gauge);
