// The one dialogue box every talk and scene draws its lines with.
#include "story/dialogue_box.h"

#include <cstdio>

#include "core/input.h"
#include "core/run_state.h"
#include "render/face.h"
#include "render/game_textures.h"
#include "render/text.h"

DialogueBoxRecord DialogueBox;
int32_t DialogueBlinkCount = 0;
bool DialogueBobDown = true;

// Game start: the box and the face sit over the status panel; the marker starts on
// its open cell.
void InitDialogueQuads() {
    InitQuad(&DialogueBox.box, 640, 96, 255);
    PlaceQuad(&DialogueBox.box, 0, 384);
    // The box uses the texture's left 0.625 and top 0.375.
    SetQuadUV(&DialogueBox.box, 0, 0.625f, 0, 0.375f);
    InitQuad(&DialogueBox.face, 96, 96, 255);
    PlaceQuad(&DialogueBox.face, 0, 384);
    InitQuad(&DialogueBox.marker, 32, 32, 200);
    SetQuadUV(&DialogueBox.marker, 0, 0.03125f, 0.5f, 0.625f);
}

float DialogueMarkerY() {
    // The count runs 0 to 31, so glide runs 0 to 6: going down from 442 the marker reaches 448 at
    // count 31, and going up from 448 it reaches 442.
    const int32_t glide = DialogueBlinkCount / 5;
    return DialogueBobDown ? static_cast<float>(DIALOGUE_MARKER_TOP + glide)
                           : static_cast<float>(DIALOGUE_MARKER_BOTTOM - glide);
}

static void StepMarkerClock() {
    // The count wraps after 31 and the direction flips, so each direction lasts 32 calls.
    if (DialogueBlinkCount >= DIALOGUE_BLINK_LAST) {
        DialogueBlinkCount = 0;
        DialogueBobDown = !DialogueBobDown;
    } else {
        DialogueBlinkCount += 1;
    }
}

void DrawDialogueBox(int32_t faceCell, const char* text) {
    DrawQuad(&g_DialogueBoxTex, &DialogueBox.box);
    char line[DIALOGUE_TEXT_BYTES];
    // The copy keeps at most 299 bytes plus the terminator; a null text shows an empty line.
    std::snprintf(line, sizeof line, "%s", text ? text : "");
    // The clock steps once per call, so the bob speed depends on the box being drawn once per
    // frame.
    StepMarkerClock();
    // While AdvanceLock is set, the marker shows the cell at u 0.0625 instead of the open cell.
    if (AdvanceLock) {
        SetQuadUV(&DialogueBox.marker, 0.0625f, 0.09375f, 0.5f, 0.625f);
    } else {
        SetQuadUV(&DialogueBox.marker, 0, 0.03125f, 0.5f, 0.625f);
    }
    PlaceQuad(&DialogueBox.marker, DIALOGUE_MARKER_X, DialogueMarkerY());
    DrawQuad(&g_DialogueBoxTex, &DialogueBox.marker);
    DrawLabel(line, 96, 384, 0xFF000000u);
    SelectFaceCell(&DialogueBox.face, faceCell);
    DrawQuad(&g_DialogueFaceSheet, &DialogueBox.face);
}

bool DialogueAdvance() {
    const bool pressed = KeyDown(VK_X) || (PadFlags & PAD_X) != 0;
    // KeyHeld must be zero, so a key still held from an earlier press or from a swallowed step
    // cannot move the conversation on.
    return EventActive != 0 && KeyHeld == 0 && pressed && AdvanceLock == 0;
}
