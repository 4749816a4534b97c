// Recording a session: every frame's keys and pad bits, with the dice seed and the two
// start-up answers, written in the headless runner's script format so that
// `miravel2-headless --input FILE` plays the same session again.
#pragma once
#include <cstdint>

// The keys a script names, in the order a step lists them. ESC is written only on the
// frame after which the window was closed: the game itself never reads it.
struct ScriptKey {
    const char* name;
    uint8_t vk;
};
extern const ScriptKey kScriptKeys[12];

// Starts recording into `path` (replacing it). When the file cannot be written this says
// so on stderr and returns false; the game plays on unrecorded.
bool RecordOpen(const char* path, uint32_t seed);
// Copies the save folder as the session begins into FILE.save beside the recording, so
// that its replay starts from the same saves (said on stderr when it cannot).
void RecordSaves();
// The answers to the two start-up questions.
void RecordAnswers(bool fullscreen, bool smooth);
// One frame's input as the game reads it, with whether a pad could be read.
void RecordFrame(const uint8_t keys[256], uint32_t padFlags, bool padPresent);
// The window was asked to close after the last frame recorded.
void RecordQuit();
// Writes what is pending and closes the file; nothing happens without a recording.
void RecordClose();
