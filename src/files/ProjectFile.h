#pragma once
#include <cstdint>
#include <string>

inline constexpr int kProjectFileSize = 22374;

// mode "zapiszjako" asks for a name; any other mode writes to ProjectPath.
// ProjectPath and the status text change only after the file was written.
void SaveProject(const std::string& mode);
// The caller repaints.
void LoadProject();
// The text after the last "/" or "\".
std::string FileNameOfPath(const std::string& path);

// A stored map cell: -1..127 as itself, anything else (damaged files) empty.
int32_t MapCellOfValue(int32_t value);
