#pragma once
// The Qt shells of the modal dialogs and of the view editor window. Each runs
// over its toolkit-free logic; QtUi calls them.
#include "app/Gadgets.h"

class QWidget;
class PalettePicker;
class FontRangeDialog;
class TextExportDialog;
class ImageExportDialog;
struct Editor;

void RunPalettePickerWindow(QWidget* mainWindow, PalettePicker& picker);
void RunFontRangeWindow(QWidget* mainWindow, FontRangeDialog& dialog);
void RunTextExportWindow(QWidget* mainWindow, TextExportDialog& dialog);
void RunImageExportWindow(QWidget* mainWindow, ImageExportDialog& dialog);

// The view editor window: created on open, destroyed when its handler says so.
void ShowViewEditorWindow(QWidget* mainWindow, Editor& editor);
void SetViewEditorWindowOnTop(bool onTop);
// A gadget of the open view editor window, or nullptr while it is closed.
QWidget* ViewEditorGadget(Gadget g);
