#pragma once
// Running glyphbench-cli in-process, the files it is given, and the same
// results made the editor's way: through its dialogs' logic with a scripted Ui.
#include <string>
#include <vector>

#include "support/TempDir.h"

using Bytes = std::vector<unsigned char>;

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct CliRun {
  int status;
  std::string out, err;
  Bytes OutBytes() const { return Bytes(out.begin(), out.end()); }
};
CliRun Cli(const std::vector<std::string>& args);

// Fonts as 1024-byte files.
Bytes BuiltInFontFile();
Bytes PatternFontFile(unsigned seed);  // every byte value turns up
Bytes FullFontFile();                  // every pixel set: 255 everywhere

// A colour file saved by the editor with these registers and display colours
// (red + 256 green + 65536 blue).
Bytes EditorColorFile(const std::vector<int>& registers, const std::vector<unsigned>& display);

// A project saved by the editor: font 3 is `font3`, font 10 the full font,
// set 2 and a few map cells filled, colours changed.
Bytes EditorProjectFile(const Bytes& font3);

// Where an input for the editor comes from: a font file, or a project and one
// of its fonts.
struct EditorInput {
  std::string path;
  int projectFont = 0;  // 0: path is a font file
};

// What the text export dialog saves for the input in format 0..5.
Bytes DialogText(const EditorInput& in, int format, const TempDir& dir);

// What the picture export dialog saves: scale index 0..3, hi-res or GFX, with
// a colour file loaded first when colors is not empty.
Bytes DialogPicture(const EditorInput& in, const std::string& colors, int scaleIndex, bool gfx,
                    bool bmp, const TempDir& dir);

// What the editor saves after loading the project: "fnt" (font n, packed and
// saved), "sets", "col" or "ved".
Bytes EditorPartOfProject(const std::string& project, const std::string& part, int font,
                          const TempDir& dir);
