#pragma once
#include "app/core/Editor.h"
#include "app/core/Events.h"

void OpenViewEditor(Editor& ed);
// Returns 0 when the view editor window is to close, else 1.
int HandleViewEvent(Editor& ed, const Event& event);
