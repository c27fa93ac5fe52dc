/*
 * Keeps the current Ui, unowned; null selects the quiet one.
 */
#include "app/Ui.h"

namespace {

QuietUi quiet;
Ui* current = &quiet;

}  // namespace

Ui& TheUi() { return *current; }
void SetUi(Ui* ui) { current = ui ? ui : &quiet; }
