#pragma once
// The Qt shells of the modal dialogs. Each runs over its toolkit-free logic;
// QtUi calls them.
class QWidget;
class PalettePicker;
class FontRangeDialog;
class TextExportDialog;
class ImageExportDialog;

void RunPalettePickerWindow(QWidget* mainWindow, PalettePicker& picker);
void RunFontRangeWindow(QWidget* mainWindow, FontRangeDialog& dialog);
void RunTextExportWindow(QWidget* mainWindow, TextExportDialog& dialog);
void RunImageExportWindow(QWidget* mainWindow, ImageExportDialog& dialog);
