#include "files/SetFile.h"

void SaveSetFile(int) {}
void LoadSetFile(int) {}
