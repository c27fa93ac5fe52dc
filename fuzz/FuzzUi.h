#pragma once
// A Ui for the fuzzers: every open dialog answers with the file that holds the
// fuzzer's input, every question is answered and nothing is shown.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/MainEvent.h"
#include "app/State.h"
#include "app/Ui.h"
#include "render/Canvases.h"
#include "support/Invariants.h"

class FuzzUi final : public QuietUi {
 public:
  // Memory-backed where the system has it: the file is rewritten for every input.
  std::string path = (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                     std::string("/glyphbench-fuzz-") + std::to_string(::getpid()) + ".bin";

  MessageResult Message(const std::string&, const std::string&, MessageButtons b) override {
    return b == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Yes;
  }
  FileChoice OpenFile(const std::string&, const std::string&) override { return {path, 0}; }
};

// The editor once started, with the fuzzer's bytes in the file every load opens.
inline FuzzUi& FuzzEditor() {
  static FuzzUi* ui = [] {
    auto* u = new FuzzUi;
    SetUi(u);
    StartUp();
    return u;
  }();
  return *ui;
}

inline void WriteInput(const FuzzUi& ui, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(ui.path.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

// The tables after every input; every 64th input also a full repaint, the view
// map included, and the colours of every canvas (painting is the slow part).
inline void CheckOrAbort() {
  static unsigned runs = 0;
  std::string problem = CheckModelInvariants();
  if (problem.empty() && ++runs % 64 == 0) {
    ViewEditorOpen = 1;
    RepaintAll();
    problem = CheckCanvasColors();
    ViewEditorOpen = 0;
  }
  if (!problem.empty()) {
    std::fprintf(stderr, "invariant broken: %s\n", problem.c_str());
    std::abort();
  }
}

// One fuzzer per loader: the input becomes the chosen file, then the load runs.
#define GLYPH_LOADER_FUZZER(load_call)                                         \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {    \
    FuzzUi& ui = FuzzEditor();                                                 \
    WriteInput(ui, data, size);                                                \
    load_call;                                                                 \
    CheckOrAbort();                                                            \
    return 0;                                                                  \
  }
