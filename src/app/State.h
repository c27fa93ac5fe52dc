#pragma once
// Process-wide tables and state of the editor. Every table is allocated once,
// one larger than its used range in each dimension, and lives until exit.
#include <cstdint>
#include <string>

#include "app/HitRegion.h"

constexpr int kFontCount = 10;     // fonts 1..10
constexpr int kCharCount = 128;    // characters 0..127
constexpr int kSetCount = 100;     // sets 1..100
constexpr int kSetCells = 25;      // 5 x 5
constexpr int kMapColumns = 60;
constexpr int kMapRows = 40;

extern int32_t SetTable[kSetCount + 1][kSetCells + 1];
extern uint8_t FontBank[kFontCount + 1][kCharCount + 1][9][9];  // font, char, x, y
extern uint8_t ExportBuffer[1025];
extern int32_t SetClipboard[kSetCells + 1][9][9];                // cell, x, y
extern uint8_t CharClipboard[65];                                // 8 * y + x
extern uint8_t CharScratch[65];
extern int32_t ColorRegisters[7];                                // 1 LUM .. 6 PF3
extern uint32_t DisplayColors[7];                                // red + 256 green + 65536 blue
extern int32_t ViewMap[kMapColumns + 1][kMapRows + 1];           // column, row
extern HitRegion HitRegionTable[8001];

extern int32_t CurrentFont;
extern int32_t CurrentSet;
extern int32_t CurrentChar;      // -1: the editor is empty
extern int32_t PickedChar;
extern int32_t CurrentCell;
extern int32_t LeftColor;
extern int32_t RightColor;
extern int32_t SavedLeftColor;
extern int32_t SavedRightColor;
extern int32_t GfxMode;          // 0 hi-res, 1 multicolour
extern int32_t DisplayMode;      // 1 Normal, 2 Mask
extern int32_t EditorGrid;       // two-state options: 1 on, 2 off
extern int32_t DrawOnSet;
extern int32_t HeldDigit;        // key code 0x31..0x35, 0 = none
extern int32_t ViewEditorOpen;   // 1 open, 0 closed
extern int32_t ViewGrid;
extern int32_t ViewSetDraw;
extern int32_t ViewOnTop;
extern std::string ProjectPath;

// Zero-fills every table and gives the state variables and display colours
// their start values (what a fresh process holds before the window opens).
void ResetState();

// Empties the sets, the set clipboard and the view map and fills the hit regions.
void InitTables();

// The whole start-up of the model: ResetState, InitTables, the built-in font
// in font 1 and the default colour registers.
void StartUpModel();
