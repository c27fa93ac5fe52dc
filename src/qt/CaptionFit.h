#pragma once
// Captions at the fixed sizes of the gadgets: every one must be read whole,
// whatever font the system gives the program.
class QWidget;

// Gives each gadget directly under parent whose caption does not fit its
// room a narrower face of its font, then a smaller size, until it fits.
void FitCaptions(QWidget* parent);
