#include "Dialogs.h"

void ShowViewEditorWindow(QWidget*) {}
void SetViewEditorWindowOnTop(bool) {}
QWidget* ViewEditorGadget(Gadget) { return nullptr; }
