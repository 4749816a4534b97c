// Drawing a sprite quad with one texture.
#include "render/quad.h"

#include "platform/video.h"

// Does nothing when QuadMayBeOnScreen rejects the quad; a null slot pointer draws with a null
// texture.
void DrawQuad(TextureSlot* slot, SpriteQuad* q) {
    if (!QuadMayBeOnScreen(q)) return;
    video_SetTexture(slot ? *slot : nullptr);
    video_DrawFan(q->v);
}

void DrawQuadRotated(TextureSlot* slot, SpriteQuad* q, float degrees) {
    if (!QuadMayBeOnScreen(q)) return;
    RotateQuad(q, degrees);
    video_SetTexture(slot ? *slot : nullptr);
    video_DrawFan(q->v);
    // Turning back by the opposite angle leaves the caller's stored quad as it was before the
    // draw.
    RotateQuad(q, -degrees);
}
