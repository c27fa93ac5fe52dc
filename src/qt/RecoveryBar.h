#pragma once
// A failed write of the recovery file, said across the whole of a window's
// status bar, over its fields, until it is taken away.
#include <QString>

class QStatusBar;

// Shows text over bar's whole width; empty text takes it away.
void ShowRecoveryFailure(QStatusBar* bar, const QString& text);
