#pragma once
// The Qt shells of the modal dialogs. Each runs over its toolkit-free logic;
// QtUi calls them.
class QWidget;
class PalettePicker;
class FontRangeDialog;
class TextExportDialog;
class MapExportDialog;
class AtariMapExportDialog;
class ImageExportDialog;
class ReduceDialog;

void RunPalettePickerWindow(QWidget* mainWindow, PalettePicker& picker);
void RunFontRangeWindow(QWidget* mainWindow, FontRangeDialog& dialog);
void RunTextExportWindow(QWidget* mainWindow, TextExportDialog& dialog);
void RunMapExportWindow(QWidget* mainWindow, MapExportDialog& dialog);
void RunAtariMapExportWindow(QWidget* mainWindow, AtariMapExportDialog& dialog);
void RunImageExportWindow(QWidget* mainWindow, ImageExportDialog& dialog);
void RunReduceWindow(QWidget* mainWindow, ReduceDialog& dialog);
