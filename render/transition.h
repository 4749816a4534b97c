// The full-screen picture shown between maps.
#pragma once
#include "render/quad.h"

// The quad of the pictures (g_TransitionPictures).
extern SpriteQuad TransitionQuad;

// Shows a picture between maps for TransitionWait milliseconds (the program waits).
void ShowTransitionPicture();
