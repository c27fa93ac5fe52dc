/*
 * Switches the palette that the Atari's colours are shown in, keeps the menu ticks in step and
 * stores the choice. The menu items end in ChoosePalette, which loads first and calls Take only on
 * success, so a failed load leaves name and colours alone. RestorePalette does the same at
 * start-up, but shows no message and writes no setting.
 */
#include "app/main/PaletteMenu.h"

#include "app/core/Ui.h"
#include "app/settings/Remembered.h"
#include "files/PaletteLoad.h"

namespace {

constexpr const char* kPaletteKey = "view/palette";

void ShowChecks(Editor& ed) {
  const std::string& name = ed.palette.name;
  ed.ui.SetMenuChecked(kBuiltInPaletteMenuId, name == "built-in");
  ed.ui.SetMenuChecked(kPalPaletteMenuId, name == "pal");
  ed.ui.SetMenuChecked(kNtscPaletteMenuId, name == "ntsc");
  // A name that is not a known one is a file's path, so the tick goes to the load item.
  ed.ui.SetMenuChecked(kLoadPaletteMenuId, !IsKnownPaletteName(name));
}

void Take(Editor& ed, const std::string& name, const Palette& colors) {
  // Compared before the colours are overwritten; choosing equal colours again repaints nothing.
  const bool changed = !(colors == ed.palette.colors);
  ed.palette.name = name;
  ed.palette.colors = colors;
  ShowChecks(ed);
  // Every picture of the Atari's colours is painted again.
  if (changed) ed.changes.Everything();
}

void LoadPaletteFile(Editor& ed) {
  const FileChoice choice = AskOpenFile(
      ed, "Load palette", "Palette (*.act;*.pal)|*.act;*.pal|All files (*.*)|*");
  if (choice.name.empty()) {
    ShowChecks(ed);  // the item's own tick toggled with the click
    return;
  }
  ChoosePalette(ed, choice.name);
}

const MenuItem kItems[] = {
    {kBuiltInPaletteMenuId, "Built-in palette", 0, kNoModifier, [](Editor& ed) { ChoosePalette(ed, "built-in"); }},
    {kPalPaletteMenuId, "PAL palette", 0, kNoModifier, [](Editor& ed) { ChoosePalette(ed, "pal"); }},
    {kNtscPaletteMenuId, "NTSC palette", 0, kNoModifier, [](Editor& ed) { ChoosePalette(ed, "ntsc"); }},
    {kLoadPaletteMenuId, "Load palette...", 0, kNoModifier, LoadPaletteFile},
};

}  // namespace

std::span<const MenuItem> PaletteMenu() { return kItems; }

bool ChoosePalette(Editor& ed, const std::string& name) {
  const Result<Palette> loaded = LoadPalette(name);
  if (!loaded.Ok()) {
    ed.ui.Message("Error!", "Cannot load the palette: " + loaded.WhyNot(), MessageButtons::Ok);
    // Puts the tick back on the palette still in use.
    ShowChecks(ed);
    return false;
  }
  Take(ed, name, *loaded);
  if (ed.settings->Get(kPaletteKey) != name) ed.settings->Set(kPaletteKey, name);
  return true;
}

void RestorePalette(Editor& ed) {
  const std::string name = ed.settings->Get(kPaletteKey);
  // With nothing remembered yet, the built-in palette is loaded.
  const Result<Palette> loaded = LoadPalette(name.empty() ? "built-in" : name);
  if (loaded.Ok())
    Take(ed, name.empty() ? "built-in" : name, *loaded);
  else
    ShowChecks(ed);
}
