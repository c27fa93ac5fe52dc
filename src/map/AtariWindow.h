#pragma once
// The 40 x 24 cells the Atari's window onto a map shows, as a map of its own
// that the map painter paints as the Atari shows it.
#include "document/AtariMap.h"

// Where the map's executable puts the window asked for at (column, row): as
// near as it can while the window stays on the map (at 0 along a side where
// the map is smaller than the window).
int AtariWindowLeft(const AtariMap& map, int column);
int AtariWindowTop(const AtariMap& map, int row);

// The window with its top-left corner at (column, row), placed as above:
// past the map's right edge code 0, and below a map lower than the window
// rows like its first row showing code 0.
AtariMap AtariWindowOf(const AtariMap& map, int column, int row);
