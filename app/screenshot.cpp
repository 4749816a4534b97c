/*
 * Saves the shown frame as a PNG named after the local time in the screenshot folder, and reports
 * the outcome on stderr.
 */
#include "app/screenshot.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "platform/system.h"
#include "platform/video.h"

void TakeScreenshot() {
    char folder[1024];
    if (!*sys_ScreenshotFolder(folder, sizeof folder)) {
        fprintf(stderr, "miravel2: no folder for screenshots could be made; play goes on\n");
        return;
    }
    char stamp[32] = "shot";
    const time_t now = time(nullptr);
    // If localtime fails, the stamp stays "shot".
    if (const struct tm* t = localtime(&now)) strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", t);
    // A second shot within the same second gets its own number.
    char path[1200];
    struct stat st;
    // Tries the plain name, then suffixes -1 to -99, stopping at the first that does not exist; if
    // all exist, the -99 name is the one used.
    for (int n = 0; n < 100; ++n) {
        if (n == 0)
            snprintf(path, sizeof path, "%s/miravel2-%s.png", folder, stamp);
        else
            snprintf(path, sizeof path, "%s/miravel2-%s-%d.png", folder, stamp, n);
        if (stat(path, &st) != 0) break;
    }
    if (video_SaveScreenshot(path))
        fprintf(stderr, "miravel2: screenshot saved to %s\n", path);
    else
        fprintf(stderr, "miravel2: cannot write the screenshot %s; play goes on\n", path);
}
