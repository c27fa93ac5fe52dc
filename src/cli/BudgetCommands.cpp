// usage and dedupe: how each font's characters are used, and getting the
// unused and the doubled ones back.
#include <sstream>
#include <vector>

#include "cli/CliMessages.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/LoadInputs.h"
#include "files/Codecs.h"
#include "files/WorkspaceCodec.h"
#include "map/CharMerge.h"
#include "map/CharReduce.h"
#include "map/CharUsage.h"

namespace {

// On the command line the view map and the sets count for font 1 unless
// --view-font says otherwise.
int ViewFontOf(const CliRequest& r) { return r.viewFont ? r.viewFont : 1; }

// The pointers refer into input.maps, so input must outlive the list and its maps must not be
// added to or removed while it is in use.
std::vector<const AtariMap*> Readable(const LoadedInput& input) {
  std::vector<const AtariMap*> maps;
  for (const NamedMap& named : input.maps) maps.push_back(&named.map);
  return maps;
}

// With --font, that font is listed whether or not the table marks it as used; without it, every
// font marked as used is listed, in ascending order.
std::vector<int> FontsOf(const CliRequest& r, const UsageTable& table) {
  std::vector<int> fonts;
  for (int f = 1; f <= kFontCount; ++f)
    if (r.font ? f == r.font : table[std::size_t(f)].used) fonts.push_back(f);
  return fonts;
}

// Only numbers and fixed keys are written, so nothing needs escaping. With no fonts the result is
// still valid: {"fonts": []}.
void WriteJson(const Document& doc, const UsageTable& table, const std::vector<int>& fonts, std::ostream& out) {
  out << "{\"fonts\": [";
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    const int f = fonts[i];
    const std::array<int, kCharCount> twin = DuplicatesOf(doc.FontBank[std::size_t(f)]);
    out << (i ? ", " : "") << "{\"font\": " << f << ", \"chars\": [";
    for (int c = 0; c < kCharCount; ++c) {
      const CharCount& n = table[std::size_t(f)].chars[std::size_t(c)];
      out << (c ? ", " : "") << "{\"code\": " << c << ", \"count\": " << n.count << ", \"inverse\": " << n.inverse
          << ", \"duplicateOf\": ";
      // Code 0 can itself be the twin, so a negative number, not zero, stands for "none".
      if (twin[std::size_t(c)] < 0) out << "null";
      else out << twin[std::size_t(c)];
      out << "}";
    }
    out << "]}";
  }
  out << "]}\n";
}

// Each font is walked twice, because the summary line with its totals comes before the table.
void WriteText(const Document& doc, const UsageTable& table, const std::vector<int>& fonts, std::ostream& out) {
  for (const int f : fonts) {
    const FontUsage& usage = table[std::size_t(f)];
    const std::array<int, kCharCount> twin = DuplicatesOf(doc.FontBank[std::size_t(f)]);
    int used = 0, twins = 0;
    for (int c = 0; c < kCharCount; ++c) {
      used += usage.chars[std::size_t(c)].count > 0;
      twins += twin[std::size_t(c)] >= 0;
    }
    out << "font " << f << ": " << used << " of " << kCharCount << " characters used, " << twins
        << " with the glyph of a lower one\n";
    out << "  code  count  inverse  duplicate of\n";
    for (int c = 0; c < kCharCount; ++c) {
      const CharCount& n = usage.chars[std::size_t(c)];
      char line[64];
      // Three ints at their longest, 11 characters each, and 6 spaces make 39, so the 64 bytes
      // hold any line.
      std::snprintf(line, sizeof line, "  %4d  %5d  %7d", c, n.count, n.inverse);
      out << line;
      if (twin[std::size_t(c)] >= 0) out << "  " << twin[std::size_t(c)];
      out << "\n";
    }
  }
}

}  // namespace

int RunUsageCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  LoadedInput input;
  if (const int status = LoadBudgetInput(r, input, err)) return status;
  const UsageTable table = CountUsage(input.doc, Readable(input), ViewFontOf(r));
  const std::vector<int> fonts = FontsOf(r, table);
  if (r.json) WriteJson(input.doc, table, fonts, out);
  else WriteText(input.doc, table, fonts, out);
  return kExitOk;
}

int RunDedupeCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  LoadedInput input;
  if (const int status = LoadBudgetInput(r, input, err)) return status;
  // Refused before anything is merged. It also means that a plain project reaching the end has no
  // maps, so writing the project alone loses nothing.
  if (!input.workspace && !input.maps.empty())
    return UsageError(err, r.input + " is a map: dedupe rewrites its fonts and its cells together; pack "
                                     "them into a workspace first (glyphbench-cli workspace)");
  std::vector<AtariMap*> maps;
  for (NamedMap& named : input.maps) maps.push_back(&named.map);
  const int viewFont = ViewFontOf(r);
  const RowMode viewMode = r.gfx ? RowMode::Multicolor : RowMode::HiRes;
  for (int f = 1; f <= kFontCount; ++f) {
    if (r.font && f != r.font) continue;
    // The order matters: exact twins are merged first, so the plan counts what is left after that,
    // and compacting comes last to work on the final set of characters.
    const int freed = MergeDuplicates(input.doc, maps, f, viewFont);
    ReducePlan plan;
    if (r.maxChars) {
      std::vector<const AtariMap*> readable(maps.begin(), maps.end());
      plan = PlanReduce(input.doc, readable, f, viewFont, viewMode, r.maxChars);
      ApplyReduce(input.doc, maps, plan);
    }
    // The difference in used characters: 120 before and 100 after give 20 merged. Without --max
    // the plan stays as constructed.
    const int merged = plan.usedBefore - plan.usedAfter;
    const int moved = r.compact ? CompactFont(input.doc, maps, f, viewFont, r.keepFirst, r.keepLast) : 0;
    // A font that no step changed gets no line in the report.
    if (freed == 0 && merged == 0 && moved == 0) continue;
    std::ostringstream said;
    said << "font " << f << ": " << freed << (freed == 1 ? " character" : " characters") << " freed";
    if (r.maxChars)
      said << ", " << merged << " more merged into the most alike (" << plan.pixelsChanged
           << (plan.pixelsChanged == 1 ? " pixel" : " pixels") << " changed), " << plan.usedAfter << " used";
    if (r.compact) said << ", " << moved << " moved";
    // The report goes to standard error because standard output may be carrying the file's own
    // bytes.
    err << "glyphbench-cli: " << said.str() << "\n";
  }
  // The output is of the input's kind: a project gives a project, a workspace gives a workspace
  // with its maps. Encoding a workspace can fail, and then nothing is written.
  if (!input.workspace) return WriteOutput(r, EncodeProject(input.doc), out, err);
  const Result<Bytes> bytes = EncodeWorkspace(Workspace{input.doc, input.maps});
  if (!bytes.Ok()) return Failure(err, r.output, bytes.WhyNot());
  return WriteOutput(r, *bytes, out, err);
}
