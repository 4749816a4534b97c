// The vertex arithmetic of the sprite quad: size, place, colour, texture rectangle, turn.
#include "core/sprite_quad.h"

#include <cmath>

// The corners go in the quad's order (top-left, top-right, bottom-right, bottom-left), with (x, y)
// as the top-left corner.
static void SetCorners(SpriteQuad* q, float x, float y, float w, float h) {
    q->v[0].x = x;
    q->v[0].y = y;
    q->v[1].x = x + w;
    q->v[1].y = y;
    q->v[2].x = x + w;
    q->v[2].y = y + h;
    q->v[3].x = x;
    q->v[3].y = y + h;
}

static void SetDiffuse(SpriteQuad* q, uint32_t argb) {
    for (QuadVertex& v : q->v) v.diffuse = argb;
}

void InitQuad(SpriteQuad* q, float w, float h, int alpha) {
    // These coordinates map the whole texture onto the corners, so a new quad shows its full
    // picture until SetQuadUV narrows it.
    static const float kU[4] = {0, 1, 1, 0}, kV[4] = {0, 0, 1, 1};
    SetCorners(q, 0, 0, w, h);
    for (int i = 0; i < 4; i++) {
        q->v[i].z = 0;
        q->v[i].rhw = 1.0f;
        q->v[i].u = kU[i];
        q->v[i].v = kV[i];
    }
    // The alpha goes into the top byte over white: alpha 128 gives 0x80FFFFFF. It is expected to
    // be 0 to 255.
    SetDiffuse(q, uint32_t(alpha) * 0x1000000u + 0xFFFFFFu);
}

void InitQuadWhite(SpriteQuad* q, float w, float h) {
    InitQuad(q, w, h, 255);
    SetDiffuse(q, 0xFFFFFFFFu);
}

// The quad goes back to the origin while its texture rectangle is kept, so callers place it again
// afterwards.
void ResizeQuad(SpriteQuad* q, float w, float h, int alpha) {
    SetCorners(q, 0, 0, w, h);
    SetDiffuse(q, uint32_t(alpha) * 0x1000000u + 0xFFFFFFu);
}

void PlaceQuad(SpriteQuad* q, float x, float y) {
    // The size is read from the top-left to bottom-right diagonal, and an axis-aligned rectangle
    // is rebuilt from it, so a turned quad comes out square to the screen again.
    float w = q->v[2].x - q->v[0].x;
    float h = q->v[2].y - q->v[0].y;
    SetCorners(q, x, y, w, h);
}

void MoveQuad(SpriteQuad* q, float dx, float dy) {
    for (QuadVertex& v : q->v) {
        v.x += dx;
        v.y += dy;
    }
}

// Only the positions are copied; z, texture coordinates and colour stay as they were.
void CopyQuadPos(SpriteQuad* q, const SpriteQuad* source) {
    for (int i = 0; i < 4; i++) {
        q->v[i].x = source->v[i].x;
        q->v[i].y = source->v[i].y;
    }
}

// The colour is fully opaque, and each component is cut to 8 bits, so a value of 256 becomes 0.
void SetQuadColor(SpriteQuad* q, int r, int g, int b) {
    SetDiffuse(
        q, 0xFF000000u + uint32_t(r & 0xFF) * 0x10000u + uint32_t(g & 0xFF) * 0x100u + uint32_t(b & 0xFF));
}

void SetQuadColorAlpha(SpriteQuad* q, int r, int g, int b, int a) {
    SetDiffuse(q, uint32_t(a & 0xFF) * 0x1000000u + uint32_t(r & 0xFF) * 0x10000u +
                      uint32_t(g & 0xFF) * 0x100u + uint32_t(b & 0xFF));
}

// The left and top edges move 0.001 inwards so filtering never picks up a neighbouring
// cell; a mirrored rectangle (left > right) moves its inset the other way.
void SetQuadUV(SpriteQuad* q, float left, float right, float top, float bottom) {
    // For example, left 0.25 and right 0.5 give 0.251 at the left corners; mirrored, with left 0.5
    // and right 0.25, they give 0.499.
    float du = right > left ? 0.001f : -0.001f;
    float dv = bottom > top ? 0.001f : -0.001f;
    q->v[0].u = left + du;
    q->v[0].v = top + dv;
    q->v[1].u = right;
    q->v[1].v = top + dv;
    q->v[2].u = right;
    q->v[2].v = bottom;
    q->v[3].u = left + du;
    q->v[3].v = bottom;
}

void TranslateQuad(SpriteQuad* q, float tx, float ty, float tz) {
    for (QuadVertex& v : q->v) {
        v.x += tx;
        v.y += ty;
        v.z += tz;
    }
}

// Turns the corners about the quad's centre; positive angles turn clockwise on screen.
void RotateQuad(SpriteQuad* q, float degrees) {
    // The centre is the midpoint of the corners' x span and y span.
    float cx = q->v[0].x + (q->v[2].x - q->v[0].x) * 0.5f;
    float cy = q->v[1].y + (q->v[3].y - q->v[1].y) * 0.5f;
    TranslateQuad(q, -cx, -cy, 0);
    // This factor is pi/180, which turns degrees into radians.
    float theta = degrees * 0.017453289f;
    float c = std::cos(theta), s = std::sin(theta);
    for (QuadVertex& v : q->v) {
        float x = v.x, y = v.y;
        // Screen y grows downwards, so with 90 degrees a corner at (1, 0) from the centre moves to
        // (0, 1), below the centre.
        v.x = x * c - y * s;
        v.y = x * s + y * c;
    }
    TranslateQuad(q, cx, cy, 0);
}

bool QuadMayBeOnScreen(const SpriteQuad* q) {
    // The test is against a 640 by 480 back buffer and uses only the top-left and bottom-right
    // corners.
    return !(q->v[0].x > 640 || q->v[2].x < 0 || q->v[0].y > 480 || q->v[2].y < 0);
}
