// Storage of the map state and the in-game frame's flags.
#include "core/map_state.h"

int32_t MapState;
float ScrollX;
uint8_t MenuOpen;
uint8_t SaveMenuOpen;
int32_t SaveMenuStep;
int32_t ShopActive;
int32_t ShopState;
uint8_t TalkSlot[10];
int32_t flashCount;
int32_t InnPrice;
int32_t TransitionWait;
