// The window's and the desktop's icon: a katana across a red sun on a night-blue lacquer tile.
#include "tools/art/ui/app_icon.h"

#include "tools/art/art.h"
#include "tools/art/paint.h"

namespace {

// The window's icon keeps the game's colour key around the tile.
void DrawAppIcon(ArtCanvas& c) {
    FillRect(c.cr, 0, 0, 64, 64, Hex(0xFF00FF));
    PaintAppIcon(c.cr);
    c.Cell(0, 0, 64, 64, "icon");
}

}  // namespace

ART_PICTURE("icon", 64, 64, DrawAppIcon, "window and desktop icon");
