#include "KeyTranslation.h"

#include <QKeyEvent>

#include "app/MainLayout.h"

namespace {

constexpr unsigned kOtherModifier = 4;

constexpr struct { int qtKey; int code; } kNamedKeys[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10},    {Qt::Key_Control, 0x11},
    {Qt::Key_Alt, 0x12},       {Qt::Key_Pause, 0x13},    {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20},    {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},      {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},      {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},      {Qt::Key_Insert, 0x2D},   {Qt::Key_Delete, 0x2E},
};

}  // namespace

int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? 0x60 + (key - Qt::Key_0) : key;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // Qt's letter codes are upper-case ASCII
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
  for (const auto& named : kNamedKeys)
    if (named.qtKey == key) return named.code;
  return 0;
}

unsigned ShortcutModifiersOf(Qt::KeyboardModifiers modifiers) {
  unsigned bits = kNoModifier;
  if (modifiers & Qt::ShiftModifier) bits |= kShift;
  if (modifiers & Qt::ControlModifier) bits |= kCtrl;
  if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) bits |= kOtherModifier;
  return bits;
}

int ShortcutMenuId(int virtualKey, unsigned modifiers) {
  if (virtualKey == 0) return -1;
  for (const Shortcut& s : MainShortcuts())
    if (s.key == virtualKey && s.modifiers == modifiers) return s.menuId;
  return -1;
}
