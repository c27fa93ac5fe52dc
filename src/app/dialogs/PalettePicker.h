#pragma once
// The modal Atari palette picker: the user picks one of the 128 colours for
// one of the six colour indexes; "OK" applies it, the close box discards it.
#include <functional>
#include <string>

#include "pixels/PixelBuffer.h"

struct Editor;

// The picker window, its inner size and its offset from the main window.
constexpr const char* kPaletteTitle = "ATARI palette... ";
constexpr int kPaletteWidth = 250, kPaletteHeight = 340;
constexpr int kPaletteOffsetX = 300, kPaletteOffsetY = 150;

// Gadget places inside the picker window, in the order of creation.
struct PalettePlace {
  int x, y, w, h;
};
constexpr PalettePlace kPalettePictureCanvas{10, 10, 161, 289};  // bordered
constexpr PalettePlace kPalettePreview{180, 10, 60, 260};
constexpr PalettePlace kPalettePickedField{180, 280, 60, 20};
constexpr PalettePlace kPaletteOkButton{140, 310, 100, 20};
constexpr PalettePlace kPaletteHoverField{10, 310, 60, 20};
constexpr PalettePlace kPaletteCancelButton{76, 310, 58, 20};  // as the close box
constexpr const char* kPaletteOkText = "OK";
constexpr const char* kPaletteCancelText = "Cancel";

// "14, $E": the colour number in decimal and in hexadecimal without leading zeros.
std::string ShortValueText(int number);
// "14, $0E": the colour number in decimal, then its hue and luminance digits.
std::string CellValueText(int number);

class PalettePicker {
 public:
  // Opens on the current register and display colour of colour index 1..6.
  PalettePicker(Editor& ed, int colorIndex);
  // Opens on colour number start; "OK" hands a pick to apply instead of
  // setting a colour of the document.
  PalettePicker(Editor& ed, int start, std::function<void(int number)> apply);

  int ColorIndex() const { return colorIndex_; }
  const PixelBuffer& Picture() const { return picture_; }

  // A mouse event of the picture canvas at (x, y) of the picture with the
  // button bits held (kLeftButton, kRightButton, ...).
  void CanvasEvent(int x, int y, int buttons);

  const std::string& HoverText() const { return hoverText_; }
  const std::string& PickedText() const { return pickedText_; }
  Pixel PreviewColor() const { return preview_; }
  bool HasPick() const { return picked_; }
  int PickedNumber() const { return pickedNumber_; }

  // "OK": applies a pick, repaints and closes.
  void Ok();
  // The close box: discards any pick and closes.
  void Close();
  bool IsClosed() const { return closed_; }

 private:
  Editor& ed_;
  int colorIndex_;
  PixelBuffer picture_;
  std::string hoverText_;
  std::string pickedText_;
  Pixel preview_;
  bool picked_ = false;
  int pickedNumber_ = 0;
  bool closed_ = false;
  std::function<void(int)> apply_;
};

// Builds a picker for colour index 1..6 and runs it through the Ui until it closes.
void OpenPalettePicker(Editor& ed, int colorIndex);
