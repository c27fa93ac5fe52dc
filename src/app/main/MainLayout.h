#pragma once
// The main window's fixed layout: gadgets, status bar, menus and shortcuts.
// The toolkit builds the window from these tables; nothing moves later.
#include <span>

#include "app/core/Gadgets.h"
#include "app/core/Menus.h"

enum class GadgetKind { Canvas, Button, Label, Frame, CheckBox, OptionButton, TextField };

enum GadgetOption : unsigned {
  kSunken = 1, kTakesFocus = 2, kWrap = 4, kCentred = 8, kDisabled = 16,
  kTicked = 32, kSelected = 64, kFirstOfGroup = 128, kDigitsOnly = 256,
};

struct GadgetSpec {
  Gadget id;
  GadgetKind kind;
  int x, y, w, h;
  const char* text;
  unsigned options;
  const char* toolTip;     // nullptr: none
  int background;          // 0xRRGGBB, or -1 for the toolkit's own
};

std::span<const GadgetSpec> MainGadgets();

constexpr const char* kMainTitle = "Glyphbench (ver$ 0.97.1) - Kestrelwood";
constexpr int kMainWidth = 945;
// The status bar's second field, as it starts.
constexpr const char* kFontStatusText = "Font: ";
constexpr int kMainHeight = 645;

struct StatusField { int width; const char* text; };
std::span<const StatusField> StatusFields();

constexpr int kSaveProjectMenuId = 1;
std::span<const MenuGroup> MainMenus();

// The item of a menu id; nullptr for an id no menu has.
const MenuItem* FindMenuItem(int id);

// The shortcuts of the menu items, in menu order.
std::span<const Shortcut> MainShortcuts();
