#include "view/ViewEditor.h"

void OpenViewEditor() {}
int HandleViewEvent(const Event&) { return 1; }
void DrawViewMap(int, int) {}
