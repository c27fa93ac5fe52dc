#pragma once
// Changes to the view map.
#include "document/Document.h"
#include "document/Session.h"

// Every cell of the map becomes empty.
void ClearViewMap(Document& doc);

// The cell takes code; a code outside 0..127 empties it. Off the map: nothing.
void PlaceMapCell(Document& doc, int column, int row, int code);

// The current set with its top-left cell on (column, row). Empty set cells and
// the part beyond the map's right or bottom edge change nothing.
void StampCurrentSet(Document& doc, const Session& session, int column, int row);
