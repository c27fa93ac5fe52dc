#pragma once
// Project > About: what this program is and what it runs with.
#include <string>

#include "app/core/Editor.h"

// The box's text: name and version, the licence, and the versions of the
// toolkit and of libpng found at run time (an empty toolkit version is left out).
std::string AboutText(const std::string& toolkitVersion);
void ShowAbout(Editor& ed);
