#pragma once
// Every gadget the handlers talk about. The main window's gadgets carry their
// row number in the main window's layout table (creation order); each other
// window's gadgets have a range of ids of their own.
constexpr int kViewGadgetsFrom = 100, kMapGadgetsFrom = 200, kUsageGadgetsFrom = 300, kGadgetsEnd = 400;

enum class Gadget : int {
  None = 0,
  SetCanvas = 1, SetThumb, FontStrip, SetNext, SetPrev, CharCanvas, CharPreview,
  ColorFrame, ButtonFrame, LeftIndicator, RightIndicator, GfxButton,
  RotateButton, ShiftDownButton, HMirrorButton, VMirrorButton, ShiftRightButton,
  ShiftLeftButton, ShiftUpButton, CopyCharButton, PasteCharButton, ShiftLabel,
  InverseButton, ClearCharButton, SaveSetButton, LoadSetButton, SetLabel,
  SaveAllSetsButton, LoadAllSetsButton, LoadFontButton, SaveFontButton,
  DefaultFontButton, ExportImageButton, ExportTextButton, SaveRangeButton,
  AnimCanvas, AnimStart, AnimFrom, AnimTo, AnimToLabel, AnimFrame, GridCheck,
  FontPrev, FontNext, FontNumber, SetNumber, FontsLabel,
  LumLabel, Pf0Label, Pf2Label, BakLabel, Pf1Label, Pf3Label,
  LumPick, Pf0Pick, Pf2Pick, BakPick, Pf1Pick, Pf3Pick,
  LumSwatch, Pf0Swatch, Pf2Swatch, BakSwatch, Pf1Swatch, Pf3Swatch,
  LoadColorsButton, SaveColorsButton, MapEditorButton,
  NormalOption, MaskOption, DualFontOption, CharCode, ModeLabel, ViewEditorButton,
  SetCopy, SetPaste, SetClear, UndoButton, RedoButton, DrawOnSetCheck,  // row 80
  // The view editor window.
  ViewMapCanvas = kViewGadgetsFrom, ViewSaveButton, ViewLoadButton, ViewClearButton,
  ViewGridCheck, ViewSetDrawCheck, ViewOnTopCheck, ViewAtariColorsCheck,
  // The map editor window: the map's view, its scroll bars and the row panel.
  MapCanvas = kMapGadgetsFrom, MapHScroll, MapVScroll, MapRowFont, MapRowMode, MapRowOwnColors,
  MapColbk, MapColpf0, MapColpf1, MapColpf2, MapColpf3, MapStampSetCheck, MapInverseCheck,
  // The map window's list of the workspace's maps: its value is the map chosen.
  MapList = 260,
  MapRowMargin = 230, MapCharPalette,
  // The Usage window: the font it lists, its list (the value is the code
  // chosen), and the buttons that step through the chosen character's uses.
  UsageFont = kUsageGadgetsFrom, UsageList, UsagePrevious, UsageNext,
};

constexpr int kMainGadgetCount = 80;

enum class GadgetWindow { Main, View, Map, Usage };
constexpr GadgetWindow WindowOfGadget(Gadget g) {
  const int id = static_cast<int>(g);
  return id >= kUsageGadgetsFrom ? GadgetWindow::Usage
         : id >= kMapGadgetsFrom ? GadgetWindow::Map
         : id >= kViewGadgetsFrom ? GadgetWindow::View
                                  : GadgetWindow::Main;
}
static_assert(WindowOfGadget(Gadget::DrawOnSetCheck) == GadgetWindow::Main &&
              WindowOfGadget(Gadget::ViewAtariColorsCheck) == GadgetWindow::View &&
              WindowOfGadget(Gadget::MapList) == GadgetWindow::Map &&
              WindowOfGadget(Gadget::UsageNext) == GadgetWindow::Usage &&
              static_cast<int>(Gadget::UsageNext) < kGadgetsEnd);

// The canvases whose pictures the model paints.
enum class Canvas : int {
  FontStrip, SetThumb, SetCanvas, CharCanvas, CharPreview,
  LumSwatch, BakSwatch, Pf0Swatch, Pf1Swatch, Pf2Swatch, Pf3Swatch,
  AnimCanvas,
  ViewMap,
};
