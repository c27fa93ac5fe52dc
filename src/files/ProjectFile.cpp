#include "files/ProjectFile.h"

void SaveProject(const std::string&) {}
void LoadProject() {}
std::string FileNameOfPath(const std::string& path) { return path; }
