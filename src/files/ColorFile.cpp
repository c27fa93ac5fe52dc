#include "files/ColorFile.h"

void SaveColorFile() {}
void LoadColorFile() {}
