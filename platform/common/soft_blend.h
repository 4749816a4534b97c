// Rows of ARGB8888 pixels blended the way SDL's software renderer blends them on x86-64,
// bit for bit, so that quads drawn straight into the memory back buffer look exactly as
// the ones SDL draws. Each call draws n pixels of one row.
#pragma once
#include <cstdint>

// Texels with their own alpha a over the row: a 0 keeps the pixel, a 255 replaces it, any
// other a gives (s * a >> 8) + (d * (255 - a) >> 8) in every channel (255 standing for s
// in the alpha channel).
void BlendRow(uint32_t* dst, const uint32_t* src, int n);
// Texels times the colour and alpha of `argb` (x * m / 255), premultiplied by their alpha
// and blended: d' = s + d * (255 - a) / 255, the alpha channel alike.
void ModulateBlendRow(uint32_t* dst, const uint32_t* src, int n, uint32_t argb);
// One colour of alpha a over the row: d' = c * a / 255 + d * (255 - a) / 255, and a in
// place of c in the alpha channel.
void FillBlendRow(uint32_t* dst, int n, uint32_t argb);
