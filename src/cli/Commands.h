#pragma once
// The commands; each returns its exit status.
#include <ostream>

#include "cli/CliOptions.h"

int RunTextCommand(const CliRequest& request, std::ostream& out, std::ostream& err);
int RunImageCommand(const CliRequest& request, std::ostream& out, std::ostream& err);
// The image command of a map (.gbmap) or of a workspace's --map; false for any
// other input, whose picture is a font's.
bool IsMapImage(const CliRequest& request);
int RunMapImageCommand(const CliRequest& request, std::ostream& out, std::ostream& err);
int RunExtractCommand(const CliRequest& request, std::ostream& out, std::ostream& err);
int RunInfoCommand(const CliRequest& request, std::ostream& out, std::ostream& err);
int RunXexCommand(const CliRequest& request, std::ostream& out, std::ostream& err);
int RunMapCommand(const CliRequest& request, std::ostream& out, std::ostream& err);
int RunMapfileCommand(const CliRequest& request, std::ostream& out, std::ostream& err);
int RunWorkspaceCommand(const CliRequest& request, std::ostream& out, std::ostream& err);
int RunImportCommand(const CliRequest& request, std::ostream& out, std::ostream& err);
int RunUsageCommand(const CliRequest& request, std::ostream& out, std::ostream& err);
int RunDedupeCommand(const CliRequest& request, std::ostream& out, std::ostream& err);
int RunConvertCommand(const CliRequest& request, std::ostream& out, std::ostream& err);

// True when the picture goes out as BMP: the name ends in ".bmp" in any case.
bool WantsBmp(const std::string& output);
