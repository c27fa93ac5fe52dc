#include "KeyTranslation.h"

#include <QKeyEvent>
#include <cstring>

#include "app/main/MainLayout.h"

namespace {


constexpr struct { int qtKey; int code; } kNamedKeys[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10},    {Qt::Key_Control, 0x11},
    {Qt::Key_Alt, 0x12},       {Qt::Key_Pause, 0x13},    {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20},    {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},      {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},      {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},      {Qt::Key_Insert, 0x2D},   {Qt::Key_Delete, 0x2E},
    {Qt::Key_Plus, 0xBB},      {Qt::Key_Equal, 0xBB},    {Qt::Key_Minus, 0xBD},
};

// Keys by their place on the keyboard, whatever the layout types there: the
// scan codes that Qt's Linux platforms report are XKB key codes (evdev + 8).
constexpr char kDigitRow[] = "1234567890";               // key codes 10..19
constexpr char kLetterRows[][11] = {"QWERTYUIOP",        // 24..33
                                    "ASDFGHJKL",         // 38..46
                                    "ZXCVBNM"};          // 52..58
constexpr quint32 kLetterRowStarts[] = {24, 38, 52};

// The key's place as the character a US keyboard has there, or 0.
int PlacedKey(quint32 scanCode) {
  if (scanCode >= 10 && scanCode < 20) return kDigitRow[scanCode - 10];
  for (int row = 0; row < 3; ++row) {
    const quint32 start = kLetterRowStarts[row];
    if (scanCode >= start && scanCode < start + std::strlen(kLetterRows[row]))
      return kLetterRows[row][scanCode - start];
  }
  return 0;
}

}  // namespace

int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  const int placed = keypad ? 0 : PlacedKey(event.nativeScanCode());
  // The top-row digits by place: Shift, or a layout that types other
  // characters there (French), must not hide them.
  if (placed >= '0' && placed <= '9') return placed;
  // Letters by what the layout types where that is a Latin letter, so that a
  // German or French user's Z is Z; by place where it types none (Cyrillic).
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // Qt's letter codes are upper-case ASCII
  if (placed != 0) return placed;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? 0x60 + (key - Qt::Key_0) : key;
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

