/*
 * Saves and loads set files through the dialogs, working directly on the global SetTable. A scope
 * number picks a SetScope record with the titles, filters, signature and size, and also the range
 * of sets to copy, so one pair of functions serves both kinds of file.
 */
#include "files/SetFile.h"

#include <vector>

#include "app/State.h"
#include "app/Ui.h"
#include "files/BinaryFile.h"
#include "render/Canvases.h"

namespace {

struct SetScope {
  const char* saveTitle;
  const char* loadTitle;
  const char* filters;
  const char* extension;
  uint32_t signature;
  const char* notOurs;
  int fileSize;
};

// The size is the 4 bytes of the signature and one byte per cell: 4 + 25 = 29 for one set, 4 + 100
// * 25 = 2504 for all.
const SetScope kOneSet{"Save set (.set)", "Load set (.set)",
                       "Set (*.set)|*.set|All files (*.*)|*.*", ".set", Signature("QVXS"),
                       "This file is not QVX set data!", kSetFileSize};
const SetScope kAllSets{"Save all sets (.sets)", "Load sets (.sets)",
                        "Sets (*.sets)|*.sets|All files (*.*)|*.*", ".sets", Signature("LVXS"),
                        "This file is not QVX sets data!", kAllSetsFileSize};

const SetScope* ScopeOf(int scope) {
  if (scope == 1) return &kOneSet;
  if (scope == 2) return &kAllSets;
  // The callers take nullptr as an unknown scope and return before any dialog opens.
  return nullptr;
}

// The sets a scope covers: the current one, or 1..100.
int FirstSet(int scope) { return scope == 1 ? CurrentSet : 1; }
int SetCountOf(int scope) { return scope == 1 ? 1 : kSetCount; }

}  // namespace

int32_t SetCellOfByte(uint8_t byte) { return byte < 128 ? byte : -1; }

void WriteSetCells(ByteWriter& out, int firstSet, int count) {
  for (int s = firstSet; s < firstSet + count; ++s)
    for (int i = 0; i < kSetCells; ++i) out.U8(uint8_t(SetTable[s][i]));
}

void ReadSetCells(ByteReader& in, int firstSet, int count) {
  for (int s = firstSet; s < firstSet + count; ++s)
    for (int i = 0; i < kSetCells; ++i) SetTable[s][i] = SetCellOfByte(in.U8());
}

void SaveSetFile(int scope) {
  const SetScope* kind = ScopeOf(scope);
  if (!kind) return;
  const FileChoice choice = TheUi().SaveFile(kind->saveTitle, kind->filters);
  if (choice.name.empty()) return;
  ByteWriter out;
  out.U32(kind->signature);
  WriteSetCells(out, FirstSet(scope), SetCountOf(scope));
  SaveBytesOrReport(WithExtension(choice.name, kind->extension), out.Data());
}

void LoadSetFile(int scope) {
  const SetScope* kind = ScopeOf(scope);
  if (!kind) return;
  const FileChoice choice = TheUi().OpenFile(kind->loadTitle, kind->filters);
  if (choice.name.empty()) return;
  std::vector<uint8_t> bytes;
  if (!ReadFileHead(choice.name, std::size_t(kind->fileSize), bytes)) return;
  ByteReader in(std::move(bytes));
  // The table changes only after the signature fits, so a foreign file leaves the sets alone.
  if (in.U32() != kind->signature) {
    TheUi().Message("Error!", kind->notOurs, MessageButtons::Ok);
    return;
  }
  ReadSetCells(in, FirstSet(scope), SetCountOf(scope));
  RepaintAll();
}
