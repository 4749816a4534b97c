// Quiets what the libraries under SDL print on stderr while a device is tried; the game
// says what matters once, in its own words.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

// Sends stderr to /dev/null while it lives (debug builds keep it).
class QuietStderr {
public:
    QuietStderr() {
#if !defined(MIRAVEL_PLATFORM_DEBUG)
        fflush(stderr);
        saved_ = dup(2);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
#endif
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }

private:
    int saved_ = -1;
};
