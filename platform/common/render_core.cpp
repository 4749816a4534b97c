/*
 * Holds the one attached SDL renderer and the state every draw reads: the target texture, the
 * smoothing choice, the null-device flag, a software renderer's memory surface and the texture
 * chosen by video_SetTexture. Loaded textures are kept in a doubly linked list headed by
 * g_Textures, so RenderDetach can destroy their SDL side while the handles stay valid. With a
 * memory surface, video_DrawFan first offers each quad to DrawQuadDirect and falls back to
 * SDL_RenderGeometry only when that declines. RenderDirectTarget flushes SDL's queue before any
 * direct write, which keeps both paths in drawing order. RenderAttach must come before any load or
 * draw, and RenderDetach before the renderer is destroyed.
 */
#include "platform/common/render_core.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/common/direct_quad.h"
#include "platform/common/picture.h"
#include "platform/video.h"

namespace {

SDL_Renderer* g_Renderer = nullptr;
SDL_Texture* g_Target = nullptr;
bool g_SmoothTextures = false;
bool g_NullDevice = false;
SDL_Surface* g_Memory = nullptr;  // the software renderer's surface, for direct drawing
// On by default, but it only takes effect once a memory surface is attached.
bool g_Direct = true;
// Null draws untextured quads. It is reset on attach, on detach and when this texture is freed, so
// it never points at a deleted object.
VideoTexture* g_Current = nullptr;
VideoTexture* g_Textures = nullptr;  // every live texture, so a shutdown can free their SDL side

// Works at any place in the list, the head included. The node's own links are cleared afterwards.
void Unlink(VideoTexture* t) {
    if (t->prev) t->prev->next = t->next;
    if (t->next) t->next->prev = t->prev;
    if (g_Textures == t) g_Textures = t->next;
    t->prev = t->next = nullptr;
}

void SetErr(char* err, size_t errSize, const char* text) {
    if (err && errSize) snprintf(err, errSize, "%s", text);
}

// Texture coordinates beyond 0..1 are refused by SDL; the game only strays past the
// edge by its 0.001 inset, which clamping keeps on the edge texel.
float ClampUnit(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

void RenderAttach(SDL_Renderer* renderer, SDL_Texture* target, bool smooth, SDL_Surface* memory) {
    g_Renderer = renderer;
    g_Memory = memory;
    g_Target = target;
    g_SmoothTextures = smooth;
    g_Current = nullptr;
    // Needed so that fills with partial alpha mix with what is already drawn below them.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void RenderDetach() {
    FontDropGlyphs();
    // Only the SDL objects go. The VideoTexture nodes, their texels and the list itself stay, so
    // the game's handles remain valid pointers.
    for (VideoTexture* t = g_Textures; t; t = t->next) {
        if (t->tex) SDL_DestroyTexture(t->tex);
        t->tex = nullptr;
    }
    g_Renderer = nullptr;
    g_Target = nullptr;
    g_Memory = nullptr;
    g_Current = nullptr;
}

SDL_Renderer* RenderDevice() {
    return g_Renderer;
}
SDL_Texture* RenderTarget() {
    return g_Target;
}
bool RenderSmooth() {
    return g_SmoothTextures;
}
void RenderSetNull(bool null) {
    g_NullDevice = null;
}
bool RenderIsNull() {
    return g_NullDevice;
}
void RenderSetDirect(bool on) {
    g_Direct = on;
}
SDL_Surface* RenderDirectTarget() {
    if (!g_Memory || !g_Direct) return nullptr;
    SDL_RenderFlush(g_Renderer);  // whatever SDL still holds goes below what comes next
    return g_Memory;
}

SDL_Rect LetterboxRect(int w, int h) {
    SDL_Rect r = {0, 0, 640, 480};
    if (w <= 0 || h <= 0) return r;
    // Compares w / h with 640 / 480 by cross-multiplying in 64 bits, with no rounding and no
    // overflow. For example, 1920 x 1080 gives 921600 > 691200, so the picture is 1440 x 1080 at x
    // = 240; 1280 x 1024 gives 1280 x 960 at y = 32.
    if (int64_t(w) * 480 > int64_t(h) * 640) {  // wider than 4:3: bars left and right
        r.h = h;
        r.w = int(int64_t(h) * 640 / 480);
    } else {
        r.w = w;
        r.h = int(int64_t(w) * 480 / 640);
    }
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
}

SDL_Rect IntegerScaleRect(int w, int h) {
    // k is the whole scale that fits both ways: 1920 x 1080 gives min(3, 2) = 2, a 1280 x 960
    // picture at (320, 60). Below 640 x 480 in either direction k is 0, so the letterbox rectangle
    // is used instead.
    const int k = std::min(w / 640, h / 480);
    if (k < 1) return LetterboxRect(w, h);
    SDL_Rect r = {(w - 640 * k) / 2, (h - 480 * k) / 2, 640 * k, 480 * k};
    return r;
}

bool video_SaveScreenshot(const char* path) {
    // Sized for the full 640 x 480 RGBA frame that video_ReadPixels requires.
    std::vector<uint8_t> rgba(size_t(640) * 480 * 4);
    if (!path || !video_ReadPixels(rgba.data(), rgba.size())) return false;
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = 640;
    image.height = 480;
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path, 0, rgba.data(), 640 * 4, nullptr) != 0;
}

bool video_Clear(uint32_t argb) {
    if (!g_Renderer) return false;
    // A null device reports success without touching the renderer. Otherwise the clear ignores the
    // given alpha and is always opaque.
    if (g_NullDevice) return true;
    SDL_SetRenderDrawColor(g_Renderer, Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), 255);
    return SDL_RenderClear(g_Renderer) == 0;
}

bool video_BeginScene() {
    return g_Renderer != nullptr;
}
bool video_EndScene() {
    return g_Renderer != nullptr;
}

void video_SetTexture(VideoTexture* tex) {
    g_Current = tex;
}

// Quads SDL would only copy or fill go straight into the memory back buffer.
bool DrawDirect(const QuadVertex v[4]) {
    // Falls back to SDL when there is no memory surface, when direct drawing is off, or when the
    // current texture has no texels (it was loaded with no memory surface, so only its SDL side
    // exists).
    if (!g_Memory || !g_Direct || (g_Current && g_Current->texels.empty())) return false;
    QuadVertex clamped[4];
    for (int i = 0; i < 4; i++) {
        clamped[i] = v[i];
        clamped[i].u = ClampUnit(v[i].u);
        clamped[i].v = ClampUnit(v[i].v);
    }
    DirectTexels texels = {};
    // The smoothing choice travels with the texels, so the direct path gets the same
    // linear-or-nearest choice that MakeSdlTexture gives SDL.
    if (g_Current) texels = {g_Current->texels.data(), g_Current->width, g_Current->height, g_SmoothTextures};
    // The result is DrawQuadDirect's own; false means it declined the quad, and the caller then
    // has SDL draw it.
    return DrawQuadDirect(RenderDirectTarget(), g_Current ? &texels : nullptr, clamped);
}

// The SDL side of a texture: made at load time, or for a texture drawn into memory only
// once SDL must draw a quad with it (turned, or shaded per corner).
SDL_Texture* MakeSdlTexture(const uint32_t* argb, int width, int height) {
    SDL_Texture* tex =
        SDL_CreateTexture(g_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!tex) return nullptr;
    SDL_UpdateTexture(tex, nullptr, argb, width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, g_SmoothTextures ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return tex;
}

void video_DrawFan(const QuadVertex v[4]) {
    if (!g_Renderer || g_NullDevice || DrawDirect(v)) return;
    // A texture kept for memory drawing gets its SDL side here, the first time SDL itself must
    // draw with it, and keeps it from then on.
    if (g_Current && !g_Current->tex && !g_Current->texels.empty()) {
        g_Current->tex = MakeSdlTexture(g_Current->texels.data(), g_Current->width, g_Current->height);
        if (!g_Current->tex) return;  // rather nothing than a white quad
    }
    SDL_Texture* tex = g_Current ? g_Current->tex : nullptr;
    SDL_Vertex sv[4];
    for (int i = 0; i < 4; i++) {
        uint32_t c = v[i].diffuse;
        sv[i].position.x = v[i].x;
        sv[i].position.y = v[i].y;
        sv[i].color.r = Uint8(c >> 16);
        sv[i].color.g = Uint8(c >> 8);
        sv[i].color.b = Uint8(c);
        sv[i].color.a = Uint8(c >> 24);
        sv[i].tex_coord.x = ClampUnit(v[i].u);
        sv[i].tex_coord.y = ClampUnit(v[i].v);
    }
    // The four corners drawn as a fan: triangles 0-1-2 and 0-2-3.
    static const int kFan[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(g_Renderer, tex, sv, 4, kFan, 6);
}

VideoTexture* video_LoadTexture(const char* path, uint32_t colorKey, char* err, size_t errSize) {
    if (!g_Renderer) {
        SetErr(err, errSize, "no video device");
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, &bytes, err, errSize)) return nullptr;
    Picture pic;
    char why[200];
    if (!DecodePicture(bytes.data(), bytes.size(), colorKey, &pic, why, sizeof why)) {
        if (err && errSize) snprintf(err, errSize, "%s: %s", path, why);
        return nullptr;
    }
    // Drawing into memory keeps the texels and makes the SDL side only when needed.
    SDL_Texture* tex = nullptr;
    // With a memory surface, no SDL texture is made now; the decoded texels move into the
    // VideoTexture instead.
    if (!g_Memory) {
        tex = MakeSdlTexture(pic.argb.data(), pic.width, pic.height);
        if (!tex) {
            if (err && errSize) snprintf(err, errSize, "%s: %s", path, SDL_GetError());
            return nullptr;
        }
    }
    // The new texture goes at the head of the live list.
    VideoTexture* t = new VideoTexture{tex, pic.width, pic.height, nullptr, g_Textures, {}};
    if (g_Memory) t->texels = std::move(pic.argb);
    if (g_Textures) g_Textures->prev = t;
    g_Textures = t;
    return t;
}

void video_FreeTexture(VideoTexture* tex) {
    if (!tex) return;
    // Dropped as current so that no later draw uses the freed object.
    if (g_Current == tex) g_Current = nullptr;
    if (tex->tex) SDL_DestroyTexture(tex->tex);
    Unlink(tex);
    delete tex;
}

int video_TextureWidth(const VideoTexture* tex) {
    return tex ? tex->width : 0;
}
int video_TextureHeight(const VideoTexture* tex) {
    return tex ? tex->height : 0;
}

bool video_ReadPixels(uint8_t* rgba, size_t size) {
    // The buffer must hold at least 640 x 480 x 4 bytes. Only the top-left 640 x 480 of the render
    // target is read.
    if (!g_Renderer || !rgba || size < size_t(640) * 480 * 4) return false;
    SDL_Rect all = {0, 0, 640, 480};
    if (SDL_RenderReadPixels(g_Renderer, &all, SDL_PIXELFORMAT_RGBA32, rgba, 640 * 4) != 0) return false;
    // The back buffer has no alpha channel of its own.
    for (size_t i = 3; i < size_t(640) * 480 * 4; i += 4) rgba[i] = 255;
    return true;
}
