// The renderer both backends draw through: the SDL backend attaches its window's
// renderer (drawing into a 640 x 480 target texture), the headless backend a software
// renderer over a memory surface. Everything below the attach is shared code.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

struct VideoTexture {
    SDL_Texture* tex;  // null once the renderer has gone, or until SDL must draw with it
    int width, height;
    VideoTexture* prev;
    VideoTexture* next;
    std::vector<uint32_t> texels;  // the ARGB texels, kept when drawing into memory
};

// `target` is the texture that stands for the back buffer, or null to draw straight
// into the renderer's own output. `memory` is the surface a software renderer draws
// into, when there is one: quads SDL would only copy or fill are then drawn into it
// directly (direct_quad.h), with the same pixels.
void RenderAttach(SDL_Renderer* renderer, SDL_Texture* target, bool smooth, SDL_Surface* memory = nullptr);
// Drops every SDL object made on the renderer (textures stay valid as empty handles).
// Call before destroying the renderer.
void RenderDetach();
SDL_Renderer* RenderDevice();
SDL_Texture* RenderTarget();
bool RenderSmooth();
// A null device accepts every draw and does nothing.
void RenderSetNull(bool null);
bool RenderIsNull();
// Off: every quad goes through SDL, as the reference the direct drawing must match.
void RenderSetDirect(bool on);
// The memory back buffer to draw into directly, with SDL's pending drawing done; null
// when SDL draws everything.
SDL_Surface* RenderDirectTarget();

// Where the 640 x 480 picture goes in an output of w x h pixels: as large as fits with
// its shape kept, centred, the rest left black.
SDL_Rect LetterboxRect(int w, int h);
// The largest whole multiple of 640 x 480 that fits, centred; the shape-kept rectangle
// when the window is smaller than the picture.
SDL_Rect IntegerScaleRect(int w, int h);

// The glyph cache of the font lives on the renderer too.
void FontDropGlyphs();
// Makes video_InitFont fail as if no font file existed.
void FontSetMissing(bool missing);
