/*
 * Defines the editor's global tables and variables and gives them their start values. StartUpModel
 * runs the steps in an order that matters: ResetState zeroes everything first, InitTables then
 * marks what is empty, and the font and colour registers are filled last, since the reset would
 * wipe them.
 */
#include "app/State.h"

#include <cstring>

#include "color/Colors.h"
#include "font/FontBank.h"

int32_t SetTable[kSetCount + 1][kSetCells + 1];
uint8_t FontBank[kFontCount + 1][kCharCount + 1][9][9];
uint8_t ExportBuffer[1025];
int32_t SetClipboard[kSetCells + 1][9][9];
uint8_t CharClipboard[65];
uint8_t CharScratch[65];
int32_t ColorRegisters[7];
uint32_t DisplayColors[7];
int32_t ViewMap[kMapColumns + 1][kMapRows + 1];
HitRegion HitRegionTable[8001];

int32_t CurrentFont, CurrentSet, CurrentChar, PickedChar, CurrentCell;
int32_t LeftColor, RightColor, SavedLeftColor, SavedRightColor;
int32_t GfxMode, DisplayMode, EditorGrid, DrawOnSet, HeldDigit;
int32_t ViewEditorOpen, ViewGrid, ViewSetDraw, ViewOnTop;
std::string ProjectPath;

void ResetState() {
  std::memset(SetTable, 0, sizeof SetTable);
  std::memset(FontBank, 0, sizeof FontBank);
  std::memset(ExportBuffer, 0, sizeof ExportBuffer);
  std::memset(SetClipboard, 0, sizeof SetClipboard);
  std::memset(CharClipboard, 0, sizeof CharClipboard);
  std::memset(CharScratch, 0, sizeof CharScratch);
  std::memset(ColorRegisters, 0, sizeof ColorRegisters);
  std::memset(ViewMap, 0, sizeof ViewMap);
  std::memset(HitRegionTable, 0, sizeof HitRegionTable);

  CurrentFont = 1;
  CurrentSet = 1;
  CurrentChar = -1;
  PickedChar = 1;
  CurrentCell = 0;
  LeftColor = 1;
  RightColor = 2;
  SavedLeftColor = 3;
  SavedRightColor = 2;
  GfxMode = 0;
  // The options below use 1 for on and 2 for off, so the editor grid starts on and the view grid
  // off.
  DisplayMode = 1;
  EditorGrid = 1;
  DrawOnSet = 1;
  HeldDigit = 0;
  ViewEditorOpen = 0;
  ViewGrid = 2;
  ViewSetDraw = 2;
  ViewOnTop = 2;
  ProjectPath.clear();
  SetDefaultDisplayColors();
}

void InitTables() {
  // Zero is a valid character, so empty cells need -1; left zeroed, every cell would hold
  // character 0.
  for (auto& set : SetTable)
    for (int n = 0; n < kSetCells; ++n) set[n] = -1;
  // The first element of a clipboard cell alone marks it empty.
  for (int n = 0; n < kSetCells; ++n) SetClipboard[n][0][0] = -1;
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) ViewMap[c][r] = -1;
  FillHitRegions();
}

void StartUpModel() {
  ResetState();
  InitTables();
  LoadDefaultFont();
  // Relies on ResetState having made font 1 current.
  UnpackFont(CurrentFont);
  SetDefaultColorRegisters();
}
