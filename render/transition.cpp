// The picture shown between maps.
#include "render/transition.h"

#include <cstdlib>

#include "core/dice.h"
#include "core/game_clock.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "platform/video.h"
#include "render/game_textures.h"

SpriteQuad TransitionQuad;

// How many pictures the story has opened so far.
static uint32_t TransitionPictureCount() {
    if (StoryFlags[54]) return 7;
    if (StoryFlags[53]) return 6;
    if (StoryFlags[48]) return 5;
    if (StoryFlags[33]) return 4;
    if (StoryFlags[5]) return 3;
    return 2;
}

void ShowTransitionPicture() {
    if (TransitionWait == 0 && !StoryFlags[74] && !StoryFlags[75]) return;
    uint32_t picture = (GameTimeMs() + RollDice()) % TransitionPictureCount();
    // The last two chapters always show their own picture, for at least 3 seconds.
    if (StoryFlags[74]) {
        picture = 7;
        if (TransitionWait < NEW_GAME_TRANSITION_WAIT) TransitionWait = NEW_GAME_TRANSITION_WAIT;
    }
    if (StoryFlags[75]) {
        picture = 8;
        if (TransitionWait < NEW_GAME_TRANSITION_WAIT) TransitionWait = NEW_GAME_TRANSITION_WAIT;
    }
    InitQuad(&TransitionQuad, 640, 480, 255);
    DrawQuad(&g_TransitionPictures[picture], &TransitionQuad);
    if (!video_Present()) video_Reset();
    // A value brought by a damaged save never stalls the program for longer than the
    // menu's own maximum.
    int32_t wait = TransitionWait;
    if (wait < 0) wait = 0;
    if (wait > 10000) wait = 10000;
    GamePause(static_cast<uint32_t>(wait));
    video_Clear(0x9B9B9B9Bu);
}
