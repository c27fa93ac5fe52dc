#pragma once
// Loading the command line's inputs into the model the way the editor does.
#include <ostream>

#include "cli/CliOptions.h"

// Starts the model afresh and loads request.input: a font (or font range)
// into font 1, or a project with font request.font made current. Returns an
// exit status; 0 when loaded. Damage the editor tolerates is warned about.
int LoadFontInput(const CliRequest& request, std::ostream& err);

// Loads request.input as a project. Returns an exit status.
int LoadProjectInput(const CliRequest& request, std::ostream& err);

// Loads a colour file over the current colours. Returns an exit status.
int LoadColorsInput(const std::string& path, std::ostream& err);
