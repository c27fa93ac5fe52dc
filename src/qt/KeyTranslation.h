#pragma once
// Qt keys as the virtual key codes and shortcut modifiers the handlers use.
#include <Qt>

class QKeyEvent;

// The virtual key code of a key event; 0 for keys the editor has no code for.
int VirtualKeyOf(const QKeyEvent& event);

// Shift and Ctrl as ShortcutModifier bits; any other modifier adds a bit that
// no shortcut has, so it matches none.
unsigned ShortcutModifiersOf(Qt::KeyboardModifiers modifiers);

