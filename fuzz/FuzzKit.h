#pragma once
// What the fuzzers share: an editor started once, the bytes decoded through
// the table of file kinds into its document, and the checks after each input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/core/Editor.h"
#include "app/main/MainEvent.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"
#include "files/FileKinds.h"
#include "support/Invariants.h"

inline void Abort(const std::string& problem) {
  std::fprintf(stderr, "invariant broken: %s\n", problem.c_str());
  std::abort();
}

// The editor once started, its windows painted into buffers nobody shows.
inline Editor& FuzzEditor() {
  static Editor* ed = [] {
    auto* e = new Editor(*new QuietUi);
    StartUp(*e);
    return e;
  }();
  return *ed;
}

// The document and session after every input; every 64th input also a full
// repaint, the view map included, and the colours of every canvas (painting
// is the slow part).
inline void CheckOrAbort(Editor& ed) {
  static unsigned runs = 0;
  std::string problem = CheckModelInvariants(ed.doc, ed.session);
  if (problem.empty() && ++runs % 64 == 0) {
    ed.session.ViewEditorOpen = true;
    RepaintAll(ed);
    problem = CheckCanvasColors(ed);
    ed.session.ViewEditorOpen = false;
  }
  if (!problem.empty()) Abort(problem);
}

// Decodes the bytes as the editor's load of kind does (it reads at most the
// kind's size) into the current font or set. A refused input must leave the
// document as it was and give a reason; an accepted one must come back the
// same through its encoder.
inline void DecodeOrAbort(Editor& ed, FileKind kind, const uint8_t* data, size_t size) {
  const FileKindInfo& info = InfoOf(kind);
  const ByteSpan bytes(data, info.size ? std::min(size, info.size) : size);
  FilePart part;
  part.font = ed.session.CurrentFont;
  part.set = ed.session.CurrentSet;
  const Document before = ed.doc;
  const Result<void> decoded = info.decode(bytes, part, ed.doc);
  if (!decoded.Ok()) {
    if (decoded.WhyNot().empty()) Abort("a refused input gave no reason");
    if (!(ed.doc == before)) Abort("a refused input changed the document");
    return;
  }
  const Document loaded = ed.doc;
  if (!info.decode(info.encode(ed.doc, part), part, ed.doc).Ok() || !(ed.doc == loaded))
    Abort("a loaded file does not come back the same once saved");
}

// One fuzzer per file kind: the input is decoded, then the checks run.
#define GLYPH_DECODER_FUZZER(kind)                                           \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
    Editor& ed = FuzzEditor();                                               \
    DecodeOrAbort(ed, kind, data, size);                                     \
    CheckOrAbort(ed);                                                        \
    return 0;                                                                \
  }
