#pragma once
// Builds one gadget of the main window's layout table as a Qt widget, at its
// place, with its text and options. Events are connected by the caller.
#include "app/main/MainLayout.h"

class QWidget;
class CanvasWidget;
struct Editor;

// A canvas shows the model's buffer of the same name.
QWidget* MakeGadget(const GadgetSpec& row, QWidget* parent, Editor& editor);

// The model's canvas a canvas gadget shows, if it has one.
bool CanvasOfGadget(Gadget g, Canvas* canvas);
