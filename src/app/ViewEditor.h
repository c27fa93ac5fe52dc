#pragma once
#include "app/Editor.h"
#include "app/Events.h"

void OpenViewEditor(Editor& ed);
// Returns 0 when the view editor window is to close, else 1.
int HandleViewEvent(Editor& ed, const Event& event);
