#include "files/FontFile.h"

void LoadFontFile() {}
void SaveFontFile() {}
void SaveFontRange(int, int, int, int) {}
