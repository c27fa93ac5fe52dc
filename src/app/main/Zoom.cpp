/*
 * Picks, applies and remembers the main window's whole-number scale. The menu commands go through
 * ChooseZoom, which also writes the setting, while the start uses ShowZoom alone, so a start held
 * down by little room leaves the remembered factor as it was.
 */
#include "app/main/Zoom.h"

#include <algorithm>

#include "app/core/Editor.h"
#include "app/core/Ui.h"

namespace {

void ShowZoom(Editor& ed, int zoom) {
  ed.zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  ed.ui.SetZoom(ed.zoom);
}

void ChooseZoom(Editor& ed, int zoom) {
  ShowZoom(ed, zoom);
  WriteInt(*ed.settings, kZoomKey, ed.zoom);
}

}  // namespace

int FittingZoom(Extent room, Extent chrome, Extent drawing) {
  // Tried from the largest down: with room 1000 wide, chrome 20 and drawing 320, factor 4 needs
  // 1300 and 3 needs 980, so 3 if the height fits too.
  for (int zoom = kMaxZoom; zoom > kMinZoom; --zoom)
    if (chrome.width + zoom * drawing.width <= room.width &&
        chrome.height + zoom * drawing.height <= room.height)
      return zoom;
  return kMinZoom;
}

int StartingZoom(const Settings& settings, int fitting) {
  fitting = std::clamp(fitting, kMinZoom, kMaxZoom);
  return std::min(ReadInt(settings, kZoomKey, kMinZoom, kMaxZoom).value_or(fitting), fitting);
}

void StartZoom(Editor& ed, int fitting) { ShowZoom(ed, StartingZoom(*ed.settings, fitting)); }

void ZoomIn(Editor& ed) { ChooseZoom(ed, ed.zoom + 1); }
void ZoomOut(Editor& ed) { ChooseZoom(ed, ed.zoom - 1); }
void ActualSize(Editor& ed) { ChooseZoom(ed, kMinZoom); }
