// Drawing the sprite quad: four screen-space vertices drawn as one textured fan. Every
// picture on screen is one; owners keep their quads inside their own records.
#pragma once
#include "core/sprite_quad.h"

// Draws the quad if any part of it can be on screen.
void DrawQuad(TextureSlot* slot, SpriteQuad* q);
// Draws the quad turned by the angle (clockwise on screen), leaving it as it was.
void DrawQuadRotated(TextureSlot* slot, SpriteQuad* q, float degrees);
