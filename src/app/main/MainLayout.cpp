/*
 * Holds the main window's gadgets and status bar fields as constant tables and hands them out as
 * spans. A gadget row carries its identity, place, caption, option bits, tool tip and background,
 * so a change of layout is a change of data and no widget is created here. The tables have static
 * storage, so the spans stay valid for the whole run, and a compile-time check ties the number of
 * gadget rows to kMainGadgetCount.
 */
#include "app/main/MainLayout.h"

#include <array>


namespace {

using G = Gadget;
using K = GadgetKind;
// Lies outside the range 0x000000 to 0xFFFFFF, so black stays usable as a real background:
// RightIndicator asks for 0x000000, which must not be mistaken for having no colour of its own.
constexpr int kNoColor = -1;

// Values follow the member order of GadgetSpec: id, kind, x, y, width, height, text, options, tool
// tip, background. The four geometry values are plain ints, so swapping two still compiles. Right
// and bottom edges are sums: PasteCharButton ends at 880 + 55 = 935, the furthest right of all,
// inside kMainWidth of 945. Frames are rows of their own and overlap what they surround:
// ColorFrame spans x 690 to 930 and y 260 to 410, and Pf3Pick, ending at 920 and 360, lies within
// it. Moving a frame therefore means moving its contents row by row.
constexpr GadgetSpec kGadgets[] = {
    {G::SetCanvas, K::Canvas, 150, 10, 404, 404, "", kSunken, nullptr, kNoColor},
    {G::SetThumb, K::Canvas, 20, 30, 80, 80, "", 0, nullptr, kNoColor},
    {G::FontStrip, K::Canvas, 90, 450, 547, 139, "", kSunken | kTakesFocus, nullptr, kNoColor},
    {G::SetNext, K::Button, 115, 30, 25, 20, ">", 0, nullptr, kNoColor},
    {G::SetPrev, K::Button, 115, 90, 25, 20, "<", 0, nullptr, kNoColor},
    {G::CharCanvas, K::Canvas, 565, 10, 244, 244, "", kSunken, nullptr, kNoColor},
    {G::CharPreview, K::Canvas, 10, 450, 68, 68, "", kSunken, nullptr, kNoColor},
    {G::ColorFrame, K::Frame, 690, 260, 240, 150, "Color", 0, nullptr, kNoColor},
    {G::ButtonFrame, K::Frame, 570, 260, 100, 110, " LMB         RMB", 0, nullptr, kNoColor},
    {G::LeftIndicator, K::Label, 580, 290, 30, 70, "", kSunken, nullptr, 0xFFFFFF},
    {G::RightIndicator, K::Label, 630, 290, 30, 70, "", kSunken, nullptr, 0x000000},
    {G::GfxButton, K::Button, 820, 10, 110, 30, "Change GFX", 0, nullptr, kNoColor},
    {G::RotateButton, K::Button, 820, 50, 110, 20, "ROTATE", 0, nullptr, kNoColor},
    {G::ShiftDownButton, K::Button, 910, 130, 20, 20, "D", 0, nullptr, kNoColor},
    {G::HMirrorButton, K::Button, 820, 80, 50, 20, "H MIR", 0, nullptr, kNoColor},
    {G::VMirrorButton, K::Button, 880, 80, 50, 20, "V MIR", 0, nullptr, kNoColor},
    {G::ShiftRightButton, K::Button, 850, 130, 20, 20, "R", 0, nullptr, kNoColor},
    {G::ShiftLeftButton, K::Button, 820, 130, 20, 20, "L", 0, nullptr, kNoColor},
    {G::ShiftUpButton, K::Button, 880, 130, 20, 20, "U", 0, nullptr, kNoColor},
    {G::CopyCharButton, K::Button, 820, 200, 55, 25, "COPY", 0, nullptr, kNoColor},
    {G::PasteCharButton, K::Button, 880, 200, 55, 25, "PASTE", 0, nullptr, kNoColor},
    {G::ShiftLabel, K::Label, 820, 110, 50, 16, "SHIFT:", 0, nullptr, kNoColor},
    {G::InverseButton, K::Button, 820, 165, 55, 25, "INVERSE", 0, nullptr, kNoColor},
    {G::ClearCharButton, K::Button, 880, 165, 55, 25, "CLEAR", 0, nullptr, kNoColor},
    {G::SaveSetButton, K::Button, 10, 160, 60, 20, "Save SET", 0, nullptr, kNoColor},
    {G::LoadSetButton, K::Button, 80, 160, 60, 20, "Load SET", 0, nullptr, kNoColor},
    {G::SetLabel, K::Label, 20, 10, 70, 16, "SET: (1-100)", 0, nullptr, kNoColor},
    {G::SaveAllSetsButton, K::Button, 20, 190, 110, 20, "Save all SET", 0, nullptr, kNoColor},
    {G::LoadAllSetsButton, K::Button, 20, 220, 110, 20, "Load all SET", 0, nullptr, kNoColor},
    {G::LoadFontButton, K::Button, 660, 450, 90, 20, "Load FNT", 0, nullptr, kNoColor},
    {G::SaveFontButton, K::Button, 660, 480, 90, 20, "Save FNT", 0, nullptr, kNoColor},
    {G::DefaultFontButton, K::Button, 660, 550, 90, 40, "Set Default ATARI FONT", kWrap, nullptr, kNoColor},
    {G::ExportImageButton, K::Button, 770, 450, 90, 20, "Export to image", kWrap, nullptr, kNoColor},
    {G::ExportTextButton, K::Button, 770, 480, 90, 20, "Export As...", 0, nullptr, kNoColor},
    {G::SaveRangeButton, K::Button, 660, 510, 90, 20, "Save range FNT", 0, nullptr, kNoColor},
    {G::AnimCanvas, K::Canvas, 30, 320, 80, 80, "", 0, nullptr, kNoColor},
    {G::AnimStart, K::Button, 90, 290, 40, 20, "Start", 0, nullptr, kNoColor},
    {G::AnimFrom, K::TextField, 10, 290, 20, 20, "", kDigitsOnly, nullptr, kNoColor},
    {G::AnimTo, K::TextField, 60, 290, 20, 20, "", kDigitsOnly, nullptr, kNoColor},
    {G::AnimToLabel, K::Label, 30, 290, 30, 20, "TO", kCentred, nullptr, kNoColor},
    {G::AnimFrame, K::Frame, 2, 270, 138, 140, "Anim SET:", 0, nullptr, kNoColor},
    {G::GridCheck, K::CheckBox, 565, 405, 100, 20, "Grid ON/OFF", kTicked, nullptr, kNoColor},
    {G::FontPrev, K::Button, 10, 570, 20, 20, "<", 0, nullptr, kNoColor},
    {G::FontNext, K::Button, 60, 570, 20, 20, ">", 0, nullptr, kNoColor},
    {G::FontNumber, K::Label, 33, 570, 25, 20, "1", kSunken | kCentred, nullptr, 0x80FF80},
    {G::SetNumber, K::Label, 115, 60, 23, 20, "1", kSunken | kCentred, nullptr, 0xFFFF00},
    {G::FontsLabel, K::Label, 5, 550, 80, 20, "Fonts (1-10)", kCentred, nullptr, kNoColor},
    {G::LumLabel, K::Label, 700, 280, 40, 20, "LUM", 0, nullptr, kNoColor},
    {G::Pf0Label, K::Label, 700, 310, 40, 20, "PF0 - 01", 0, nullptr, kNoColor},
    {G::Pf2Label, K::Label, 700, 340, 40, 20, "PF2 - 11", 0, nullptr, kNoColor},
    {G::BakLabel, K::Label, 820, 280, 40, 20, "BAK", 0, nullptr, kNoColor},
    {G::Pf1Label, K::Label, 820, 310, 40, 20, "PF1 - 10", 0, nullptr, kNoColor},
    {G::Pf3Label, K::Label, 820, 340, 40, 20, "PF3 - 11", 0, nullptr, kNoColor},
    {G::LumPick, K::Button, 780, 280, 20, 20, "<", 0, "Set color - LUM", kNoColor},
    {G::Pf0Pick, K::Button, 780, 310, 20, 20, "<", 0, "Set color - PF0", kNoColor},
    {G::Pf2Pick, K::Button, 780, 340, 20, 20, "<", 0, "Set color - PF2", kNoColor},
    {G::BakPick, K::Button, 900, 280, 20, 20, "<", 0, "Set color - BAK", kNoColor},
    {G::Pf1Pick, K::Button, 900, 310, 20, 20, "<", 0, "Set color - FP1", kNoColor},
    {G::Pf3Pick, K::Button, 900, 340, 20, 20, "<", 0, "Set color - PF3", kNoColor},
    {G::LumSwatch, K::Canvas, 750, 280, 30, 20, "", kSunken, "Get color - LUM", kNoColor},
    {G::Pf0Swatch, K::Canvas, 750, 310, 30, 20, "", kSunken, "Get color - PF0", kNoColor},
    {G::Pf2Swatch, K::Canvas, 750, 340, 30, 20, "", kSunken, "Get color - PF2", kNoColor},
    {G::BakSwatch, K::Canvas, 870, 280, 30, 20, "", kSunken, "Get color - BAK", kNoColor},
    {G::Pf1Swatch, K::Canvas, 870, 310, 30, 20, "", kSunken, "Get color - FP1", kNoColor},
    {G::Pf3Swatch, K::Canvas, 870, 340, 30, 20, "", kSunken, "Get color - PF3", kNoColor},
    {G::LoadColorsButton, K::Button, 740, 380, 80, 20, "Load Colors", 0, nullptr, kNoColor},
    {G::SaveColorsButton, K::Button, 840, 380, 80, 20, "Save Colors", 0, nullptr, kNoColor},
    {G::MapEditorButton, K::Button, 800, 560, 120, 30, "MAP EDITOR", 0, nullptr, kNoColor},
    {G::NormalOption, K::OptionButton, 140, 420, 70, 20, "Normal", kSelected | kFirstOfGroup, nullptr, kNoColor},
    {G::MaskOption, K::OptionButton, 210, 420, 60, 20, "Mask", 0, nullptr, kNoColor},
    {G::DualFontOption, K::OptionButton, 270, 420, 80, 20, "Dual font", kDisabled, nullptr, kNoColor},
    {G::CharCode, K::Label, 10, 520, 70, 20, "", kCentred, nullptr, kNoColor},
    {G::ModeLabel, K::Label, 90, 422, 40, 20, "Mode:", 0, nullptr, kNoColor},
    {G::ViewEditorButton, K::Button, 800, 530, 120, 20, "View Editor >>>", 0, nullptr, kNoColor},
    {G::SetCopy, K::Button, 10, 120, 40, 20, "Copy", 0, nullptr, kNoColor},
    {G::SetPaste, K::Button, 60, 120, 40, 20, "Paste", 0, nullptr, kNoColor},
    {G::SetClear, K::Button, 110, 120, 30, 20, "Cls", 0, nullptr, kNoColor},
    {G::UndoButton, K::Button, 820, 235, 55, 20, "UNDO", kDisabled, nullptr, kNoColor},
    {G::RedoButton, K::Button, 880, 235, 55, 20, "REDO", kDisabled, nullptr, kNoColor},
    {G::DrawOnSetCheck, K::CheckBox, 565, 380, 90, 20, "Draw on SET", kTicked, nullptr, kNoColor},
};
// Stops the build when a row is added or removed without changing kMainGadgetCount to match. Only
// the number of rows is compared, so the check says nothing about their order or about a gadget
// listed twice in place of another.
static_assert(std::size(kGadgets) == kMainGadgetCount);

// Fields are known by their position, so a new one in front would shift the others. The texts are
// only the starting ones. The second comes from the shared constant kFontStatusText, so that code
// which rebuilds the field can begin with the same prefix.
constexpr StatusField kStatus[] = {{100, ""}, {500, kFontStatusText}, {350, "Project: "}};

}  // namespace

// The span takes its length from the array type, so rows can be added without passing a count
// anywhere. Callers get a view of the table itself, not a copy, and cannot write through it.
std::span<const GadgetSpec> MainGadgets() { return kGadgets; }
// Gives the fields in table order, with the same lifetime as the gadget table.
std::span<const StatusField> StatusFields() { return kStatus; }
