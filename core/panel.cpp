// Storage of the status panel's record and the start of its banner.
#include "core/panel.h"

StatusPanelRecord StatusPanel;

void StartLevelUpBanner() {
    StatusPanel.bannerKind = BANNER_LEVEL_UP;
    StatusPanel.bannerTimer = LEVEL_UP_BANNER_FRAMES;
}
