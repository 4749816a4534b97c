// The boss gallery menu (mode 7): choose a row with up and down, a costume with left and
// right, and start the fight with X. One press moves one step.
#include "menus/gallery.h"
#include "core/input.h"
#include "core/run_state.h"
#include "menus/gallery_rows.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "render/quad.h"
#include "render/text.h"

namespace {

struct GalleryQuads {
    SpriteQuad frame, listA, listB, costume;
};
GalleryQuads g_Gallery;

void MakeQuads() {
    GalleryQuads& g = g_Gallery;
    InitQuad(&g.frame, 640, 480, 255);
    SetQuadUV(&g.frame, 0.3125f, 0.9375f, 0, 0.46875f);
    PlaceQuad(&g.frame, 0, 0);
    InitQuad(&g.listA, 320, 512, 255);
    SetQuadUV(&g.listA, 0, 0.3125f, 0, 0.5f);
    InitQuad(&g.listB, 320, 512, 255);
    SetQuadUV(&g.listB, 0, 0.3125f, 0.5f, 1);
    InitQuad(&g.costume, 320, 32, 255);
    PlaceQuad(&g.costume, 180, 5);
}

bool Down(int vk, uint32_t pad) {
    return KeyDown(vk) || (PadFlags & pad) != 0;
}

void Steer() {
    if (Down(VK_DOWN, PAD_DOWN) && GalleryRow < GALLERY_ROWS - 1) GalleryRow += 1;
    if (Down(VK_UP, PAD_UP) && GalleryRow > 0) GalleryRow -= 1;
    if (Down(VK_RIGHT, PAD_RIGHT) && Hero.costume < 2) Hero.costume += 1;
    if (Down(VK_LEFT, PAD_LEFT) && Hero.costume > 0) Hero.costume -= 1;
}

void Draw() {
    GalleryQuads& g = g_Gallery;
    if (GalleryRow < 16) {
        PlaceQuad(&g.listA, 180, 60.0f - 32 * GalleryRow);
        DrawQuad(&g_GalleryTex, &g.listA);
    } else {
        PlaceQuad(&g.listB, 180, 60.0f - 32 * (GalleryRow - 16));
        DrawQuad(&g_GalleryTex, &g.listB);
    }
    const int32_t c = Hero.costume < 0 ? 0 : (Hero.costume > 2 ? 2 : Hero.costume);
    SetQuadUV(&g.costume, 0.625f, 0.9375f, 0.46875f + c / 32.0f, 0.5f + c / 32.0f);
    DrawQuad(&g_GalleryTex, &g.costume);
    DrawQuad(&g_GalleryTex, &g.frame);
    char text[GALLERY_TEXT_MAX];
    FormatGalleryText(GalleryRow, text, sizeof text);
    DrawLabel(text, 180, 100, 0xFFC8C8C8u);
}

}  // namespace

void RunBossGallery() {
    // A row or costume left out of range (a damaged value) is brought back before use.
    GalleryRow = ClampGalleryRow(GalleryRow);
    if (Hero.costume < 0 || Hero.costume > 2) Hero.costume = 0;
    MakeQuads();
    bool start = false;
    if (KeyHeld == 0) {
        Steer();
        start = Down(VK_X, PAD_X);
    }
    if (start) StartGalleryFight();
    Draw();
    KeyHeld = (Down(VK_UP, 0) || Down(VK_DOWN, 0) || Down(VK_LEFT, 0) || Down(VK_RIGHT, 0) || Down(VK_X, 0) ||
               (PadFlags & 0x2fu) != 0)
                  ? 1
                  : 0;
}
