#pragma once
#include "app/core/Gadgets.h"

enum class EventKind { CloseRequest, Menu, Gadget, KeyDown, KeyUp, Resize, Scroll };

// What a canvas reports besides plain gadget presses.
enum class CanvasEventType { None, Enter, Move, Exit, Press, Release, Wheel, LeftClick, RightClick };

// Mouse button bits of a canvas event.
enum MouseButtons : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// One event of a window, as plain values.
struct Event {
  EventKind kind = EventKind::Gadget;
  int menuId = -1;
  Gadget gadget = Gadget::None;
  CanvasEventType type = CanvasEventType::None;
  // canvas: drawing-area coordinates; Resize: inner width, height; Scroll: the
  // drawing-area point shown at the top-left corner of its scroll area
  int x = 0, y = 0;
  int buttons = 0;
  int key = 0;
  int modifiers = 0;     // ShortcutModifier bits held (kShift, kCtrl; kAlt on mouse events)
  int character = 0;     // KeyDown: the Unicode code point the key typed, 0 for none
  int delta = 0;         // Wheel: notches turned, away from the user positive; a gadget's new value

  static Event Close() { return {EventKind::CloseRequest}; }
  static Event Menu(int id) { Event e{EventKind::Menu}; e.menuId = id; return e; }
  static Event Press(Gadget g) { Event e{EventKind::Gadget}; e.gadget = g; return e; }
  static Event Mouse(Gadget g, CanvasEventType t, int x, int y, int buttons) {
    Event e{EventKind::Gadget};
    e.gadget = g; e.type = t; e.x = x; e.y = y; e.buttons = buttons;
    return e;
  }
  static Event Wheel(Gadget g, int x, int y, int notches, int modifiers) {
    Event e = Mouse(g, CanvasEventType::Wheel, x, y, 0);
    e.delta = notches; e.modifiers = modifiers;
    return e;
  }
  static Event Value(Gadget g, int value) { Event e = Press(g); e.delta = value; return e; }
  static Event KeyDown(int key, int character = 0) {
    Event e{EventKind::KeyDown};
    e.key = key; e.character = character;
    return e;
  }
  static Event KeyUp(int key = 0) { Event e{EventKind::KeyUp}; e.key = key; return e; }
  static Event Resized(int w, int h) { Event e{EventKind::Resize}; e.x = w; e.y = h; return e; }
  static Event Scrolled(int x, int y) { Event e{EventKind::Scroll}; e.x = x; e.y = y; return e; }
};
