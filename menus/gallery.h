// The boss gallery: its menu (mode 7) and its fight frame (map state 1001).
#pragma once

void RunBossGallery();
void RunGalleryFight();
