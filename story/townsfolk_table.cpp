// The townsfolk records shared by the map townsfolk, their talks and the story scenes that
// move the story figures.
#include "story/townsfolk.h"

TownsfolkFigure TownsfolkTable[TOWNSFOLK_SLOTS];
int32_t TalkLine;
int32_t StockList[STOCK_ROWS];
