#pragma once
// The counts of every font's characters across every map, the view map and
// the sets, kept between events while nothing they depend on changes.
#include <string>
#include <vector>

#include "app/core/Editor.h"

// The counts now; the view map and the sets count for the current font.
const UsageTable& UsageNow(Editor& ed);
// At the end of an event: forgets the counts when what it changed may move
// them, and shades the strip's unused characters anew when that changed.
void NoteUsageChanges(Editor& ed);
// "used 12 times (3 inverse)" or "not used", for the status bars.
std::string UseCountText(Editor& ed, int font, int code);
