// The game start (modes 2 and 6): the one-time load of every picture and sound, then
// the new-game reset and the shared quads.
#include "menus/game_start.h"

#include "core/shell.h"
#include "menus/menu_pages.h"
#include "menus/new_game.h"
#include "menus/save_menu.h"
#include "render/game_textures.h"
#include "render/texture.h"
#include "sound/music.h"
#include "story/dialogue_box.h"
#include "story/townsfolk.h"
#include "world/status_panel.h"

// Stops at the first texture that raises a fatal error or the first music file that fails to load;
// g_GameAssetsLoaded is set only after every file has loaded, so a stopped load starts again from
// the first file on the next call.
static void LoadEverythingOnce() {
    ReleaseMusicSlots();
    for (const GameTexture& t : kGameTextures) {
        LoadTexture(t.slot, t.file);
        if (FatalShown()) return;
        ShowLoadProgress();
    }
    for (const MusicFile& m : kGameMusicFiles) {
        if (!LoadMusic(m.slot, m.file, m.looping ? 1 : 0)) return;
        ShowLoadProgress();
    }
    LoadPlaceNames();
    ResetSaveSlotCursor();
    g_GameAssetsLoaded = 1;
}

void LoadGameAssets() {
    if (!g_GameAssetsLoaded) {
        LoadEverythingOnce();
        if (FatalShown()) return;
    }
    ResetRunToNewGame();

    // Runs on every start, loaded or not: a full-screen black quad at alpha 255 that the fades
    // draw through.
    InitQuad(&g_FadeQuad, 640, 480, 255);
    PlaceQuad(&g_FadeQuad, 0, 0);
    SetQuadColor(&g_FadeQuad, 0, 0, 0);
    InitDialogueQuads();
    InitPanelFaceQuad();
    InitTownsfolkQuads();
}
