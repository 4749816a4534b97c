// Writes the desktop icons: the game's icon with real transparency in the usual hicolor
// sizes, as OUT/hicolor/NxN/apps/miravel2.png.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "tools/art/ui/app_icon.h"

// Makes each prefix that ends before a slash and then the whole path, so a/b/c makes a, a/b and
// a/b/c. Starting at index 1 keeps a leading slash from giving an empty prefix, and a failed mkdir
// is accepted when that prefix already is a directory.
static bool MakeDirs(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string part = path.substr(0, i);
            if (mkdir(part.c_str(), 0755) != 0) {
                struct stat st;
                if (stat(part.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
            }
        }
    }
    return true;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: mkicons OUTDIR\n");
        return 2;
    }
    static const int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
    for (int size : kSizes) {
        const std::string dir =
            std::string(argv[1]) + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        if (!MakeDirs(dir)) {
            fprintf(stderr, "mkicons: cannot make %s\n", dir.c_str());
            return 1;
        }
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(s);
        // The icon is painted in a 64-unit square, so size 16 scales by 0.25 and size 256 by 4.
        cairo_scale(cr, size / 64.0, size / 64.0);
        PaintAppIcon(cr);
        cairo_destroy(cr);
        const std::string file = dir + "/miravel2.png";
        const cairo_status_t st = cairo_surface_write_to_png(s, file.c_str());
        // The surface is freed before the write status is checked, on success and failure alike.
        cairo_surface_destroy(s);
        if (st != CAIRO_STATUS_SUCCESS) {
            fprintf(stderr, "mkicons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
