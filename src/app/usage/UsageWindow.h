#pragma once
// The Usage window: how often each character of a font is used, where, and
// which have the glyph of a lower one; a character's uses stepped through,
// each shown where it is (the map, the view map or the set).
#include "app/core/Editor.h"
#include "app/core/Events.h"

constexpr const char* kUsageWindowTitle = "Usage";

// Characters > Usage...: opens the window, or does nothing while it is open.
void OpenUsageWindow(Editor& ed);
// Returns 0 when the window is to close, else 1.
int HandleUsageEvent(Editor& ed, const Event& event);
// At the end of every event: tells the window what it shows when that changed.
void ShowUsageWindow(Editor& ed);
// What the window shows now.
UsageShown UsageShownOf(Editor& ed);
