#pragma once
// Files dropped on a window from a file manager.
#include <string>
#include <vector>

class QMimeData;

// The local files a drag carries, as paths; empty when it carries none.
std::vector<std::string> DroppedFiles(const QMimeData* data);
