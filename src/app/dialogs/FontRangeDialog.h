#pragma once
// The "Save font range ..." dialog without its window: the two lists, the
// "Save FNT" click and the close box. The Qt shell shows it and forwards.
#include <string>

struct Editor;

class FontRangeDialog {
 public:
  struct Place {
    int x, y, width, height;
  };
  static constexpr const char* kTitle = "Save font range ...";
  static constexpr int kItemCount = 128;
  static constexpr Place kFromList{10, 10, 70, 20};
  static constexpr Place kToLabel{80, 10, 40, 20};
  static constexpr Place kToList{120, 10, 70, 20};
  static constexpr Place kSaveButton{220, 10, 70, 20};
  static constexpr Place kCancelButton{300, 10, 70, 20};  // as the close box
  static constexpr const char* kToText = "TO";
  static constexpr const char* kSaveText = "Save FNT";
  static constexpr const char* kCancelText = "Cancel";
  // Under the lists: the range packed as ZX0, for a program that unpacks it.
  static constexpr Place kCompressCheck{10, 32, 200, 16};
  static constexpr const char* kCompressText = "Compress (ZX0)";

  // The window's inner size and its offset from the main window's position.
  FontRangeDialog(Editor& ed, int offsetX, int offsetY, int width, int height);
  int OffsetX() const { return offsetX_; }
  int OffsetY() const { return offsetY_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Item n of both lists: "$" + hex + " (" + decimal + ")".
  static std::string ItemText(int n);

  int From() const { return from_; }
  int To() const { return to_; }
  void SelectFrom(int index);
  void SelectTo(int index);
  bool Compress() const { return compress_; }
  void SetCompress(bool on) { compress_ = on; }

  // Saves characters From..To of the current font; the dialog closes only
  // after the file was written.
  void SaveClicked();
  void CloseClicked() { closed_ = true; }
  bool Closed() const { return closed_; }

 private:
  Editor& ed_;
  int offsetX_, offsetY_, width_, height_;
  int from_ = 0;
  int to_ = kItemCount - 1;
  bool closed_ = false;
  bool compress_ = false;
};

// Runs the range dialog at the main window's position plus (offsetX, offsetY).
void SaveFontRange(Editor& ed, int offsetX, int offsetY, int width, int height);
