#pragma once
// Changes to the view map; none of them repaints.

// Every cell of the map becomes empty.
void ClearViewMap();

// The cell takes code; a code outside 0..127 empties it.
void PlaceMapCell(int column, int row, int code);

// The current set with its top-left cell on (column, row). Empty set cells and
// the part beyond the map's right or bottom edge change nothing.
void StampCurrentSet(int column, int row);

// True for a value a map, set cell or glyph lookup may use as a character.
constexpr bool IsCharCode(int code) { return code >= 0 && code < 128; }
