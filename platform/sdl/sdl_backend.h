// What the real backend's files share: the event pump and the keyboard it keeps.
#pragma once
#include <SDL.h>

// Takes every waiting event: key events update the keyboard below, and each event
// becomes a window message.
void SdlPumpEvents();
// Key-down and key-up events kept as the keyboard the game reads. Any source of events
// counts (a test driver's pushed events as well as the real keyboard); SDL sends key-ups
// for held keys when the window loses the focus.
void SdlNoteKey(const SDL_Event& e);
