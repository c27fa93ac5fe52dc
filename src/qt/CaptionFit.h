#pragma once
// Captions at the fixed sizes of the gadgets: every one must be read whole,
// whatever font the system gives the program.
class QWidget;

// Gives each gadget directly under parent whose caption does not fit its
// room a narrower face of its font, then a smaller size, until it fits.
void FitCaptions(QWidget* parent);

class QString;
// The width a window needs for the window manager to show its whole title:
// the title in a bold face of the application's font, and room for the
// title bar's icon and buttons.
int TitleWidth(const QString& title);
