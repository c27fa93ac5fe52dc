#pragma once
#include <string>

// mode "zapiszjako" asks for a name; any other mode writes to ProjectPath.
void SaveProject(const std::string& mode);
void LoadProject();
std::string FileNameOfPath(const std::string& path);
