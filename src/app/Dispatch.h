#pragma once
// The one way events reach the handlers, from every window: the window's
// handler changes the document and notes what changed; then one tail paints
// it once in every window that shows it, makes it a step of the history,
// shows the modified mark and the map window's gadgets.
#include "app/core/Editor.h"
#include "app/core/Events.h"

enum class AppWindow { Main, View, Map, Usage };

// Hands event of window to its handler and finishes it. Returns 0 when the
// window is to close (the main window's: the program ends), else 1. While a
// handler waits in a dialog it opened, events from any window are dropped,
// except Run on Atari, which only reads the document and runs beside it.
int Dispatch(Editor& ed, AppWindow window, const Event& event);

// The menu id a key with these modifiers fires in window (its own menus'
// shortcuts: F9 runs that window's program, Ctrl+S saves what it edits), or -1.
int ShortcutMenuId(AppWindow window, int key, unsigned modifiers);

// A key pressed in window: its shortcut's menu event, else a KeyDown. True
// when it was a shortcut, which goes no further. character: the Unicode code
// point the key typed (0 for none), for a window that takes text.
bool DispatchKey(Editor& ed, AppWindow window, int key, unsigned modifiers, int character = 0);

// The tail of every event, for work begun outside any window's event (files
// handed over at start-up or dropped): paint, history, marks.
void FinishEvent(Editor& ed, const Event& event);
