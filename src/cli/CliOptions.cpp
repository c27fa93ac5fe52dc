/*
 * Turns the argument list into one CliRequest or a one-line reason why it cannot be one.
 * ParseCliArgs settles help, version and the command's name, then an ArgWalker goes through the
 * remaining arguments, asking for each option whether the command knows it as a flag or with a
 * value, and stores it in the request. Rules that tie options together wait until every argument
 * has been read, so options may come in any order. Throughout, an empty string means success and
 * any other string is the error to show.
 */
#include "cli/CliOptions.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <span>

#include "atari/MapExport.h"
#include "document/Numbers.h"
#include "document/Workspace.h"
#include "export/TextFormats.h"
#include "files/BinaryFile.h"
#include "map/CharReduce.h"

namespace {

// The highest first line that keeps a map's last line within Atari BASIC's 32767.
constexpr int kLastFirstLine = 31000;

// Digits only, so "2x", "+3" and " 4" are refused rather than half-read.
bool ParseNumberIn(const std::string& text, int low, int high, int& value) {
  // value is written only on success, so a refused number leaves the caller's field as it was.
  // Both limits are allowed values.
  const std::optional<int> number = ParseNumber(text);
  if (!number || *number < low || *number > high) return false;
  value = *number;
  return true;
}


// Works for any format type with a cliName. The names keep the order of the span, so a position
// found in the list is also an index into the formats.
template <class Format>
std::vector<std::string> CliNames(std::span<const Format> formats) {
  std::vector<std::string> names;
  for (const Format& format : formats) names.push_back(format.cliName);
  return names;
}

std::string FormatList(const std::vector<std::string>& names = TextFormatNames()) {
  std::string all;
  for (const std::string& n : names) all += (all.empty() ? "" : "|") + n;
  return all;
}

// Walks the arguments of one command; options may be "--name value" or "--name=value".
class ArgWalker {
 public:
  // Both arguments are kept as references and must outlive the walker; the request is filled in
  // place.
  ArgWalker(const std::vector<std::string>& args, CliRequest& request)
      : args_(args), request_(request) {}

  std::string Run();

 private:
  bool IsFlag(const std::string& name) const;
  bool TakesValue(const std::string& name) const;
  std::string Option(const std::string& name, const std::string* inlineValue);
  void SetFlag(const std::string& name);
  std::string SetValue(const std::string& name, const std::string& value);
  std::string Check() const;
  bool Seen(const char* name) const { return seen_.count(name) > 0; }

  const std::vector<std::string>& args_;
  CliRequest& request_;
  // Starts at 1 because args[0] is the command's name.
  std::size_t next_ = 1;
  // The options met so far, with --output entered as -o. It catches repeats and tells Check what
  // was given.
  std::set<std::string> seen_;
  std::vector<std::string> positional_;
};

// Sorts the arguments into options and positional ones, stopping at the first error, then hands
// over to Check. The request may be partly filled when an error comes back.
std::string ArgWalker::Run() {
  bool onlyPositional = false;
  for (; next_ < args_.size(); ++next_) {
    const std::string& arg = args_[next_];
    // A lone "-" counts as a file name, as does everything after "--", even if it begins with a
    // dash.
    if (onlyPositional || arg == "-" || arg.rfind("-", 0) != 0) {
      positional_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      onlyPositional = true;
      continue;
    }
    // Only names with two dashes are split, at the first "=": "--map=a=b" gives the name "--map"
    // and the value "a=b". "-o=x" stays whole and is refused as unknown.
    const std::size_t eq = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    const std::string name = arg.substr(0, eq);
    const std::string inlineValue = eq == std::string::npos ? "" : arg.substr(eq + 1);
    // The null pointer tells "no inline value" from an empty one: "--map=" is an error, while
    // "--map" takes the next argument.
    const std::string error = Option(name, eq == std::string::npos ? nullptr : &inlineValue);
    if (!error.empty()) return error;
  }
  if (positional_.empty()) return "missing input file";
  // workspace takes the project first and any number of maps after it; the other commands take one
  // input. The test for an empty list above must come first, since begin() + 1 needs an element.
  if (request_.command == CliCommand::Workspace)
    request_.mapPaths.assign(positional_.begin() + 1, positional_.end());
  else if (positional_.size() > 1)
    return "unexpected argument '" + positional_[1] + "'";
  request_.input = positional_[0];
  return Check();
}

// Whether an option is a flag depends on the command: --colors is a flag for extract but takes a
// file for image, xex, import and map. An option that neither this nor TakesValue accepts is
// unknown to the command.
bool ArgWalker::IsFlag(const std::string& name) const {
  switch (request_.command) {
    case CliCommand::Image:
    case CliCommand::Xex: return name == "--gfx";
    case CliCommand::Extract: return name == "--sets" || name == "--colors" || name == "--view";
    case CliCommand::Import: return name == "--gfx" || name == "--screen" || name == "--merge";
    case CliCommand::Map: return name == "--rows";
    case CliCommand::Usage: return name == "--json";
    case CliCommand::Dedupe: return name == "--compact" || name == "--gfx";
    default: return false;
  }
}

// -o is accepted for every command, even info and usage, so that Check can answer with a message
// of its own instead of "unknown option".
bool ArgWalker::TakesValue(const std::string& name) const {
  const CliCommand cmd = request_.command;
  return name == "-o" || name == "--output" ||
         (name == "--font" && cmd != CliCommand::Info && cmd != CliCommand::Map) ||
         ((name == "--format" || name == "--compress") && (cmd == CliCommand::Text || cmd == CliCommand::Map)) ||
         ((name == "--scale" || name == "--colors") && cmd == CliCommand::Image) ||
         (name == "--colors" && (cmd == CliCommand::Xex || cmd == CliCommand::Import ||
                                 cmd == CliCommand::Map)) ||
         (name == "--project" && (cmd == CliCommand::Xex || cmd == CliCommand::Map || cmd == CliCommand::Usage ||
                                  cmd == CliCommand::Image)) ||
         ((name == "--palette" || name == "--window") && cmd == CliCommand::Image) ||
         ((name == "--palette" || name == "--map") && cmd == CliCommand::Convert) ||
         (name == "--view-font" && (cmd == CliCommand::Usage || cmd == CliCommand::Dedupe)) ||
         ((name == "--max" || name == "--keep") && cmd == CliCommand::Dedupe) ||
         (name == "--blank" && (cmd == CliCommand::Map || cmd == CliCommand::Xex)) ||
         ((name == "--eol" || name == "--line") && (cmd == CliCommand::Text || cmd == CliCommand::Map)) ||
         (name == "--map" && (cmd == CliCommand::Map || cmd == CliCommand::Xex || cmd == CliCommand::Extract ||
                              cmd == CliCommand::Image)) ||
         ((name == "--width" || name == "--height") && cmd == CliCommand::Mapfile);
}

std::string ArgWalker::Option(const std::string& name, const std::string* inlineValue) {
  const bool flag = IsFlag(name);
  // A flag with an inline value, such as "--gfx=1", is refused here too.
  if ((!flag && !TakesValue(name)) || (flag && inlineValue)) return "unknown option '" + name + "'";
  // One name for both spellings, so "-o a --output b" counts as given twice and Check need only
  // look for "-o".
  const std::string canonical = name == "--output" ? "-o" : name;
  if (!seen_.insert(canonical).second) return "option " + canonical + " given twice";
  if (flag) {
    SetFlag(name);
    return "";
  }
  std::string value;
  // The next argument is taken as it stands, even if it begins with a dash, which is what lets "-o
  // -" mean standard output. Advancing next_ keeps Run from reading it again.
  if (inlineValue) value = *inlineValue;
  else if (next_ + 1 < args_.size()) value = args_[++next_];
  if (value.empty()) return "option " + name + " needs a value";
  return SetValue(name, value);
}

// The three extract flags write the same field, so the last would win; Check refuses more than one
// of them.
void ArgWalker::SetFlag(const std::string& name) {
  if (name == "--gfx") request_.gfx = true;
  else if (name == "--sets") request_.part = ExtractPart::Sets;
  else if (name == "--colors") request_.part = ExtractPart::Colors;
  else if (name == "--view") request_.part = ExtractPart::View;
  else if (name == "--screen") request_.screen = true;
  else if (name == "--merge") request_.merge = true;
  else if (name == "--rows") request_.rows = true;
  else if (name == "--json") request_.json = true;
  else if (name == "--compact") request_.compact = true;
}

// Checks each value by itself and stores it. Whether it fits the other options is left to Check,
// since those may not have been read yet.
std::string ArgWalker::SetValue(const std::string& name, const std::string& value) {
  CliRequest& r = request_;
  if (name == "-o" || name == "--output") {
    r.output = value;
  } else if (name == "--format") {
    // map and text number their formats differently: raw is the first for map and the last for
    // text. The stored index has meaning only together with the command.
    const auto& names = r.command == CliCommand::Map ? MapFormatNames() : TextCommandFormatNames();
    const auto it = std::find(names.begin(), names.end(), value);
    if (it == names.end()) return "unknown format '" + value + "' (" + FormatList(names) + ")";
    r.format = int(it - names.begin());
  } else if (name == "--compress") {
    if (value != "zx0") return "unknown compression '" + value + "' (zx0)";
    r.zx0 = true;
  } else if (name == "--blank") {
    if (!ParseNumberIn(value, 0, 255, r.blank)) return "blank must be 0 to 255, not '" + value + "'";
  } else if (name == "--line") {
    if (!ParseNumberIn(value, 1, kLastFirstLine, r.firstLine))
      return "line must be 1 to " + std::to_string(kLastFirstLine) + ", not '" + value + "'";
  } else if (name == "--eol") {
    const auto choices = LineEndChoices();
    const auto it = std::find_if(choices.begin(), choices.end(),
                                 [&](const LineEndChoice& c) { return value == c.cliName; });
    if (it == choices.end()) return "unknown line end '" + value + "' (" + FormatList(CliNames(choices)) + ")";
    r.lineEnd = int(it - choices.begin());
  } else if (name == "--font" || name == "--view-font") {
    int& font = name == "--font" ? r.font : r.viewFont;
    if (!ParseNumberIn(value, 1, kFontCount, font))
      return "font number must be 1 to " + std::to_string(kFontCount) + ", not '" + value + "'";
    // For extract, naming a font also chooses what is extracted.
    if (name == "--font" && r.command == CliCommand::Extract) r.part = ExtractPart::Font;
  } else if (name == "--max") {
    if (!ParseNumberIn(value, kReduceBudgetMin, kReduceBudgetMax, r.maxChars))
      return "max must be " + std::to_string(kReduceBudgetMin) + " to " + std::to_string(kReduceBudgetMax) +
             " characters, not '" + value + "'";
  } else if (name == "--keep") {
    const std::size_t dots = value.find("..");
    // The first code is parsed into keepFirst and then serves as the lower limit of the second, so
    // the order of the tests matters. "10..20" gives 10 and 20; "20..10" fails because 10 is below
    // 20.
    if (dots == std::string::npos || !ParseNumberIn(value.substr(0, dots), 1, kCharCount - 1, r.keepFirst) ||
        !ParseNumberIn(value.substr(dots + 2), r.keepFirst, kCharCount - 1, r.keepLast))
      return "keep must be codes A..B, 1 <= A <= B <= " + std::to_string(kCharCount - 1) + ", not '" + value + "'";
  } else if (name == "--scale") {
    if (!ParseNumberIn(value, 1, 4, r.scale)) return "scale must be 1 to 4, not '" + value + "'";
  } else if (name == "--colors") {
    r.colorsPath = value;
  } else if (name == "--project") {
    r.projectPath = value;
  } else if (name == "--map") {
    r.mapName = value;
  } else if (name == "--palette") {
    r.palette = value;
  } else if (name == "--window") {
    const std::size_t comma = value.find(',');
    const int last = kAtariMapMaxSide - 1;
    // Column first, then row: "12,5" gives column 12 and row 5. The last index is one less than
    // the longest side.
    if (comma == std::string::npos || !ParseNumberIn(value.substr(0, comma), 0, last, r.windowColumn) ||
        !ParseNumberIn(value.substr(comma + 1), 0, last, r.windowRow))
      return "window must be COL,ROW, each 0 to " + std::to_string(last) + ", not '" + value + "'";
    // Needed because 0,0 is a valid window and could not be told from the defaults.
    r.window = true;
  } else if (name == "--width" || name == "--height") {
    const std::string side = name.substr(2);
    if (!ParseNumberIn(value, 1, kAtariMapMaxSide, side == "width" ? r.width : r.height))
      return side + " must be 1 to " + std::to_string(kAtariMapMaxSide) + ", not '" + value + "'";
  }
  return "";
}

// Runs once all arguments are stored. It asks Seen rather than the fields where a default could
// pass for a given value.
std::string ArgWalker::Check() const {
  const CliRequest& r = request_;
  switch (r.command) {
    case CliCommand::Text:
      if (r.format < 0) return "missing --format (" + FormatList(TextCommandFormatNames()) + ")";
      if (r.zx0 && !WantsRawFont(r)) return "--compress goes with --format raw";
      break;
    case CliCommand::Image:
      if (!Seen("-o")) return "missing -o OUT.png or -o OUT.bmp";
      // Standard output has no name to take the picture's kind from, so "-" passes.
      if (r.output != "-" && !EndsWithNoCase(r.output, ".png") && !EndsWithNoCase(r.output, ".bmp"))
        return "the picture's name must end in .png or .bmp, not '" + r.output + "'";
      break;
    case CliCommand::Extract:
      // None: the project of a workspace, which only the input's kind tells.
      if (Seen("--font") + Seen("--sets") + Seen("--colors") + Seen("--view") + Seen("--map") > 1)
        return "extract needs exactly one of --font N, --sets, --colors, --view, --map NAME";
      if (!Seen("-o")) return "missing -o OUT";
      break;
    case CliCommand::Info:
      if (Seen("-o")) return "info writes to standard output only";
      break;
    case CliCommand::Xex:
      if (!Seen("-o")) return "missing -o OUT.xex";
      break;
    case CliCommand::Import:
      if (r.merge && !r.screen) return "--merge goes with --screen";
      if (!Seen("-o")) return r.screen ? "missing -o OUT.proj" : "missing -o OUT.fnt";
      break;
    case CliCommand::Map:
      // This test must stay ahead of the next one, which uses the format as an index: -1 would
      // fall far outside the list.
      if (r.format < 0) return "missing --format (" + FormatList(MapFormatNames()) + ")";
      if (r.zx0 && MapFormats()[std::size_t(r.format)].text) return "--compress goes with --format raw";
      if (!Seen("-o")) return "missing -o OUT";
      break;
    case CliCommand::Mapfile:
      if (!Seen("-o")) return "missing -o OUT.gbmap";
      break;
    case CliCommand::Usage:
      if (Seen("-o")) return "usage writes to standard output only";
      break;
    case CliCommand::Dedupe:
      if (Seen("--keep") && !r.compact) return "--keep goes with --compact";
      if (!Seen("-o")) return "missing -o OUT";
      break;
    case CliCommand::Convert:
      if (!Seen("-o")) return "missing -o OUT.gbw, OUT.proj, OUT.fnt or OUT.fn2";
      // Tested after -o, so a missing output gets its own message rather than this one about the
      // name's ending.
      if (Seen("--palette") && !EndsWithNoCase(r.output, ".tmj") && !EndsWithNoCase(r.output, ".json"))
        return "--palette goes with a Tiled map (.tmj, .json)";
      break;
    case CliCommand::Workspace:
      if (!Seen("-o")) return "missing -o OUT.gbw";
      if (r.mapPaths.size() > std::size_t(kWorkspaceMaxMaps))
        return "a workspace holds at most " + std::to_string(kWorkspaceMaxMaps) + " maps, not " +
               std::to_string(r.mapPaths.size());
      break;
    default:
      break;
  }
  return "";
}

}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<std::string>& TextFormatNames() {
  static const std::vector<std::string> names = CliNames(TextFormats());
  return names;
}

const std::vector<std::string>& MapFormatNames() {
  static const std::vector<std::string> names = CliNames(MapFormats());
  return names;
}

// Help and version are looked for first, anywhere before "--", so "text --font 99 --help" shows
// help instead of complaining about the font. A new request's command is Help, so returning it
// untouched asks for help.
ParsedArgs ParseCliArgs(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  CliRequest& r = parsed.request;
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") return parsed;
    if (arg == "--version") {
      r.command = CliCommand::Version;
      return parsed;
    }
  }
  if (args.empty()) {
    parsed.error = "missing command";
    return parsed;
  }
  const std::string& cmd = args[0];
  if (cmd == "help") return parsed;
  if (cmd == "text") r.command = CliCommand::Text;
  else if (cmd == "image") r.command = CliCommand::Image;
  else if (cmd == "extract") r.command = CliCommand::Extract;
  else if (cmd == "info") r.command = CliCommand::Info;
  else if (cmd == "xex") r.command = CliCommand::Xex;
  else if (cmd == "map") r.command = CliCommand::Map;
  else if (cmd == "import") r.command = CliCommand::Import;
  else if (cmd == "mapfile") r.command = CliCommand::Mapfile;
  else if (cmd == "workspace") r.command = CliCommand::Workspace;
  else if (cmd == "usage") r.command = CliCommand::Usage;
  else if (cmd == "dedupe") r.command = CliCommand::Dedupe;
  else if (cmd == "convert") r.command = CliCommand::Convert;
  else parsed.error = "unknown command '" + cmd + "'";
  // The walker needs a known command to judge the options, so an unknown one keeps its own error
  // and the rest is not read.
  if (parsed.error.empty()) parsed.error = ArgWalker(args, r).Run();
  return parsed;
}

const std::vector<std::string>& TextCommandFormatNames() {
  static const std::vector<std::string> names = [] {
    // Works on a copy, leaving the shared list of text formats alone. Appending raw keeps the text
    // formats' indices equal in both lists.
    std::vector<std::string> all = TextFormatNames();
    all.push_back("raw");
    return all;
  }();
  return names;
}

bool WantsRawFont(const CliRequest& r) {
  // raw comes right after the text formats, so its index equals their number: with seven of them
  // at 0 to 6, raw would be 7.
  return r.command == CliCommand::Text && r.format == int(TextFormatNames().size());
}
