// The fatal boxes: release everything the shell registered, show the box, close.
#include "core/shell.h"

#include "platform/system.h"

// Start-up values of the shared mode, window and filtering flags; g_LoadData is zero until it is
// set from the progress mark.
uint8_t g_Frame = 4;
uint8_t g_Windowed = 1;
uint8_t g_Smooth = 1;
int32_t g_LoadData;

// Set by either box and cleared only by ClearFatalBox; FatalShown reads it.
static bool g_FatalShown;
// Null until SetFatalRelease is called, in which case both boxes show without releasing anything.
static void (*g_ReleaseAll)();

void SetFatalRelease(void (*releaseAll)()) {
    g_ReleaseAll = releaseAll;
}

bool FatalShown() {
    return g_FatalShown;
}

void ClearFatalBox() {
    g_FatalShown = false;
}

static void ReleaseBeforeBox() {
    if (g_ReleaseAll) g_ReleaseAll();
}

void FatalBox(const char* caption, const char* text) {
    ReleaseBeforeBox();
    g_FatalShown = true;
    // Either box switches the window flag back to windowed before it shows.
    g_Windowed = 1;
    sys_MessageBox(text, caption, SYS_MB_OK | SYS_MB_ICONWARNING);
    sys_PostMessage(SYS_MSG_CLOSE, 0);
}

void InitFailBox(const char* message) {
    ReleaseBeforeBox();
    g_FatalShown = true;
    sys_MessageBox(message, "ERROR", SYS_MB_OK);
    // Unlike FatalBox, this posts a destroy message rather than a close message, and it leaves the
    // window flag as it is.
    sys_PostMessage(SYS_MSG_DESTROY, 0);
}
