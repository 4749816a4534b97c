#include "platform/common/direct_quad.h"

#include "platform/common/soft_blend.h"

namespace {

struct IntRect {
    int x, y, w, h;
};

constexpr int kMaxRow = 1024;  // widest target the row buffer of a stretch holds

// Clips r to the target and calls row(dst, firstColumnSkipped, rowIndex, width) per row.
template <typename Row>
void ForEachRow(SDL_Surface* target, IntRect r, Row row) {
    int skipX = 0, skipY = 0;
    if (r.x < 0) skipX = -r.x, r.w += r.x, r.x = 0;
    if (r.y < 0) skipY = -r.y, r.h += r.y, r.y = 0;
    if (r.x + r.w > target->w) r.w = target->w - r.x;
    if (r.y + r.h > target->h) r.h = target->h - r.y;
    if (r.w <= 0 || r.h <= 0) return;
    uint8_t* base = static_cast<uint8_t*>(target->pixels) + size_t(r.y) * target->pitch + size_t(r.x) * 4;
    for (int j = 0; j < r.h; j++)
        row(reinterpret_cast<uint32_t*>(base + size_t(j) * target->pitch), skipX, skipY + j, r.w);
}

// Whether a float rectangle meets the target at all, as SDL decides it before a copy.
bool MeetsTarget(const SDL_Surface* target, float x, float y, float w, float h) {
    if (w <= 0 || h <= 0) return false;
    const float x0 = x > 0 ? x : 0, y0 = y > 0 ? y : 0;
    const float x1 = x + w < float(target->w) ? x + w : float(target->w);
    const float y1 = y + h < float(target->h) ? y + h : float(target->h);
    return x1 > x0 && y1 > y0;
}

// Texels stretched to the nearest one under each pixel's centre, stepping in 16.16 fixed
// point as SDL's nearest stretch does, mirrored where flipped, then blended. `plain` picks
// the blend of SDL's one-to-one copies over that of its stretching blits.
void DrawStretched(SDL_Surface* target, IntRect d, const uint32_t* src, int pitch, IntRect s, bool flipX,
                   bool flipY, uint32_t colour, bool plain) {
    const int64_t stepX = (int64_t(s.w) << 16) / d.w, stepY = (int64_t(s.h) << 16) / d.h;
    int columns[kMaxRow];  // the texel column of each visible pixel, the same in every row
    // Where the texel columns run on one by one, a run is blended straight from the
    // texture; a slightly enlarged sprite is two or three runs a row.
    int runStart[kMaxRow + 1], runs = 0;
    int filled = 0;
    auto blend = [&](uint32_t* dst, const uint32_t* from, int n) {
        if (plain && colour == 0xFFFFFFFFu)
            BlendRow(dst, from, n);
        else
            ModulateBlendRow(dst, from, n, colour);
    };
    ForEachRow(target, d, [&](uint32_t* dst, int skipX, int j, int n) {
        if (filled == 0) {
            for (; filled < n; filled++) {
                const int fromLeft = flipX ? d.w - 1 - (skipX + filled) : skipX + filled;
                columns[filled] = int((stepX / 2 + fromLeft * stepX) >> 16);
                if (filled == 0 || columns[filled] != columns[filled - 1] + 1) runStart[runs++] = filled;
            }
            runStart[runs] = n;
        }
        const int fromTop = flipY ? d.h - 1 - j : j;
        const uint32_t* texelRow = src + size_t((stepY / 2 + fromTop * stepY) >> 16) * pitch;
        if (runs * 8 <= n) {
            for (int r = 0; r < runs; r++)
                blend(dst + runStart[r], texelRow + columns[runStart[r]], runStart[r + 1] - runStart[r]);
            return;
        }
        uint32_t row[kMaxRow];
        for (int i = 0; i < n; i++) row[i] = texelRow[columns[i]];
        blend(dst, row, n);
    });
}

}  // namespace

bool DrawQuadDirect(SDL_Surface* target, const DirectTexels* texels, const QuadVertex v[4]) {
    const uint32_t colour = v[0].diffuse;
    for (int i = 1; i < 4; i++)
        if (v[i].diffuse != colour) return false;
    // Corners in fan order from the top left, clockwise, with nothing turned.
    if (v[0].x != v[3].x || v[1].x != v[2].x || v[0].y != v[1].y || v[2].y != v[3].y) return false;
    if (!(v[0].x < v[1].x && v[0].y < v[3].y)) return false;
    const float x = v[0].x, y = v[0].y, w = v[2].x - v[0].x, h = v[2].y - v[0].y;
    // Whole pixel numbers must fit an int; SDL keeps anything wilder.
    const float kFar = 1e6f;
    if (!(x > -kFar && y > -kFar && w < kFar && h < kFar && x + w < kFar && y + h < kFar)) return false;

    if (!texels) {
        IntRect r = {int(x), int(y), int(w), int(h)};
        if (r.w < 1) r.w = 1;
        if (r.h < 1) r.h = 1;
        ForEachRow(target, r, [colour](uint32_t* dst, int, int, int n) { FillBlendRow(dst, n, colour); });
        return true;
    }

    if (v[0].u != v[3].u || v[1].u != v[2].u || v[0].v != v[1].v || v[2].v != v[3].v) return false;
    if (v[0].u == v[1].u || v[0].v == v[3].v || target->w > kMaxRow) return false;
    // The texel rectangle, truncated as SDL truncates it; a mirrored one is measured from
    // its far edge.
    const float texW = float(texels->width), texH = float(texels->height);
    IntRect s = {int(v[0].u * texW), int(v[0].v * texH), 0, 0};
    s.w = int(v[2].u * texW - float(s.x));
    s.h = int(v[2].v * texH - float(s.y));
    const bool flipX = s.w < 0, flipY = s.h < 0;
    if (flipX) s.w = -s.w, s.x -= s.w;
    if (flipY) s.h = -s.h, s.y -= s.h;
    if (s.w <= 0 || s.h <= 0 || s.x < 0 || s.y < 0 || s.x + s.w > texels->width || s.y + s.h > texels->height)
        return false;
    const IntRect d = {int(x), int(y), int(w), int(h)};
    const uint32_t* src = texels->argb + size_t(s.y) * texels->width + s.x;
    const int pitch = texels->width;

    if (flipX || flipY) {
        // SDL stretches a mirrored quad into a scratch picture, mirrors it and copies that.
        if (texels->smooth || d.w <= 0 || d.h <= 0) return false;
        DrawStretched(target, d, src, pitch, s, flipX, flipY, colour, true);
        return true;
    }
    if (!MeetsTarget(target, x, y, w, h)) return true;
    if (d.w == s.w && d.h == s.h) {
        if (colour == 0xFFFFFFFFu) {
            ForEachRow(target, d, [src, pitch](uint32_t* dst, int sx, int sy, int n) {
                BlendRow(dst, src + size_t(sy) * pitch + sx, n);
            });
        } else {
            ForEachRow(target, d, [src, pitch, colour](uint32_t* dst, int sx, int sy, int n) {
                ModulateBlendRow(dst, src + size_t(sy) * pitch + sx, n, colour);
            });
        }
        return true;
    }
    // SDL blends a stretch that fits the target as it stretches it; one that crosses an
    // edge is stretched into a scratch picture first, then copied. Smooth textures are
    // SDL's to filter.
    if (texels->smooth || d.w <= 0 || d.h <= 0) return false;
    const bool fits = d.x >= 0 && d.y >= 0 && d.x + d.w <= target->w && d.y + d.h <= target->h;
    DrawStretched(target, d, src, pitch, s, false, false, colour, !fits);
    return true;
}

void DrawCopyDirect(SDL_Surface* target, const DirectTexels& texels, int x, int y, uint32_t argb) {
    const uint32_t* src = texels.argb;
    const int pitch = texels.width;
    ForEachRow(target, IntRect{x, y, texels.width, texels.height}, [&](uint32_t* dst, int sx, int sy, int n) {
        if (argb == 0xFFFFFFFFu)
            BlendRow(dst, src + size_t(sy) * pitch + sx, n);
        else
            ModulateBlendRow(dst, src + size_t(sy) * pitch + sx, n, argb);
    });
}
