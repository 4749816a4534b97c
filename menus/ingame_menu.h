// The in-game menu opened with the space bar.
#pragma once

// One frame of the open menu; true when it closes.
bool RunInGameMenu();
