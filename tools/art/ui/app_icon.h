// The game's icon, painted on a 64 x 64 area of a cairo context (corners left untouched).
#pragma once
#include <cairo.h>

void PaintAppIcon(cairo_t* cr);
