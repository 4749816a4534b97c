// The game start (modes 2 and 6): the one-time load of every picture and sound, then the
// new-game reset and the shared quads.
#pragma once

void LoadGameAssets();
