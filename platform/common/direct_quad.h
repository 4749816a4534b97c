// Quads drawn straight into a memory back buffer. SDL's software renderer turns a
// single-coloured, axis-aligned quad into a rectangle fill or a copy of its texels
// (stretched to the nearest texel when the sizes differ); this draws those same quads with the same pixel
// rectangles and the same arithmetic (soft_blend.h), without SDL's per-call work. Every other quad (turned,
// flipped, shaded per corner, or stretched with filtering) is left to SDL.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/video.h"

// A texture's pixels as the direct path reads them: ARGB, `width` texels a row.
struct DirectTexels {
    const uint32_t* argb;
    int width, height;
    bool smooth;  // filtered when stretched
};

// Draws the fan into `target` (ARGB8888) if SDL would draw it as a copy or a fill, with
// `texels` null for an untextured quad. Texture coordinates must already be clamped to
// 0..1. Returns false, having drawn nothing, for a quad SDL must draw.
bool DrawQuadDirect(SDL_Surface* target, const DirectTexels* texels, const QuadVertex v[4]);

// Copies the whole of `texels` one to one with its top left at (x, y), times the colour
// and alpha of `argb`, as SDL copies a texture with that modulation (the font's glyphs).
void DrawCopyDirect(SDL_Surface* target, const DirectTexels& texels, int x, int y, uint32_t argb);
