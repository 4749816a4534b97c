// The screenshot key: the last frame shown, as a PNG in the user's pictures folder.
#pragma once

// Writes the back buffer to a new file and says where on stderr; a folder that cannot be
// written is said too, and play goes on.
void TakeScreenshot();
