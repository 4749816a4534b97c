// The in-game frame (mode 3): the order in which the screens of play take the frame.
#pragma once

void RunInGameFrame();
