#include "map/MapEdits.h"

CellRect Intersect(const CellRect&, const CellRect&) { return {}; }
CellRect WholeMap(const AtariMap& map) { return {0, 0, map.width, map.height}; }
CellRect RectBetween(int, int, int, int) { return {}; }
void UndoCellChanges(AtariMap&, const MapChanges&) {}
MapChanges StampCell(AtariMap&, int, int, uint8_t) { return {}; }
MapChanges StrokeCells(AtariMap&, int, int, int, int, uint8_t) { return {}; }
MapChanges StampSetTile(AtariMap&, const SetCells&, int, int, bool) { return {}; }
MapBlock CopyBlock(const AtariMap&, const CellRect&) { return {}; }
MapChanges FillRect(AtariMap&, const CellRect&, uint8_t) { return {}; }
MapChanges PasteBlock(AtariMap&, const MapBlock&, int, int) { return {}; }
MapChanges MoveBlock(AtariMap&, const CellRect&, int, int) { return {}; }
MapChanges FloodFill(AtariMap&, int, int, uint8_t) { return {}; }
RowChange SetRows(AtariMap&, int, int, const RowSettings&) { return {}; }
void UndoRowChange(AtariMap&, const RowChange&) {}
