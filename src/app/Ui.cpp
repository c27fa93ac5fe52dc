#include "app/Ui.h"

namespace {

class SilentUi final : public Ui {
 public:
  void SetText(Gadget, const std::string&) override {}
  void SetChecked(Gadget, bool) override {}
  bool IsChecked(Gadget) override { return false; }
  void SetBackground(Gadget, Pixel) override {}
  void SetGeometry(Gadget, int, int, int, int) override {}
  void SetStatusText(int, const std::string&) override {}
  void CanvasPainted(Canvas) override {}
  MessageResult Message(const std::string&, const std::string&, MessageButtons b) override {
    return b == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
  }
  FileChoice OpenFile(const std::string&, const std::string&) override { return {}; }
  FileChoice SaveFile(const std::string&, const std::string&) override { return {}; }
  void RunPalettePicker(PalettePicker&) override {}
  void RunFontRangeDialog(FontRangeDialog&) override {}
  void RunTextExportDialog(TextExportDialog&) override {}
  void RunImageExportDialog(ImageExportDialog&) override {}
  void OpenViewWindow() override {}
  void SetViewOnTop(bool) override {}
};

SilentUi silent;
Ui* current = &silent;

}  // namespace

Ui& TheUi() { return *current; }
void SetUi(Ui* ui) { current = ui ? ui : &silent; }
