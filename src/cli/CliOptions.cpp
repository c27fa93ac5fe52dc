#include "cli/CliOptions.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

// Digits only, so "2x", "+3" and " 4" are refused rather than half-read.
bool ParseNumber(const std::string& text, int low, int high, int& value) {
  if (text.empty() || text.size() > 3) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  value = std::stoi(text);
  return value >= low && value <= high;
}

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  if (text.size() < tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), text.end() - std::ptrdiff_t(tail.size()),
                    [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}

// Walks the arguments of one command; options may be "--name value" or "--name=value".
class ArgWalker {
 public:
  ArgWalker(const std::vector<std::string>& args, CliRequest& request)
      : args_(args), request_(request) {}

  std::string Run();

 private:
  std::string Option(const std::string& name, const std::string& inlineValue, bool hasInline);
  std::string TakeValue(const std::string& name, const std::string& inlineValue, bool hasInline,
                        std::string& value);
  std::string Check() const;

  const std::vector<std::string>& args_;
  CliRequest& request_;
  std::size_t next_ = 1;
  std::set<std::string> seen_;
  std::vector<std::string> positional_;
};

std::string ArgWalker::Run() {
  bool onlyPositional = false;
  for (; next_ < args_.size(); ++next_) {
    const std::string& arg = args_[next_];
    if (onlyPositional || arg == "-" || arg.rfind("-", 0) != 0) {
      positional_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      onlyPositional = true;
      continue;
    }
    const std::size_t eq = arg.find('=');
    const bool hasInline = arg.rfind("--", 0) == 0 && eq != std::string::npos;
    const std::string name = hasInline ? arg.substr(0, eq) : arg;
    if (!seen_.insert(name).second) return "option " + name + " given twice";
    const std::string error = Option(name, hasInline ? arg.substr(eq + 1) : "", hasInline);
    if (!error.empty()) return error;
  }
  if (positional_.empty()) return "missing input file";
  if (positional_.size() > 1) return "unexpected argument '" + positional_[1] + "'";
  request_.input = positional_[0];
  return Check();
}

std::string ArgWalker::TakeValue(const std::string& name, const std::string& inlineValue,
                                 bool hasInline, std::string& value) {
  if (hasInline) {
    value = inlineValue;
  } else if (next_ + 1 < args_.size()) {
    value = args_[++next_];
  } else {
    return "option " + name + " needs a value";
  }
  return value.empty() ? "option " + name + " needs a value" : "";
}

std::string ArgWalker::Option(const std::string& name, const std::string& inlineValue,
                              bool hasInline) {
  const CliCommand cmd = request_.command;
  std::string value;
  auto take = [&]() { return TakeValue(name, inlineValue, hasInline, value); };
  const bool flag = !hasInline;
  std::string error;

  if (name == "-o" || name == "--output") {
    if (!(error = take()).empty()) return error;
    request_.output = value;
  } else if (name == "--format" && cmd == CliCommand::Text) {
    if (!(error = take()).empty()) return error;
    const auto& names = TextFormatNames();
    const auto it = std::find(names.begin(), names.end(), value);
    if (it == names.end()) return "unknown format '" + value + "'";
    request_.format = int(it - names.begin());
  } else if (name == "--font" && cmd != CliCommand::Info) {
    if (!(error = take()).empty()) return error;
    if (!ParseNumber(value, 1, 10, request_.font)) return "font number must be 1 to 10, not '" + value + "'";
    if (cmd == CliCommand::Extract) request_.part = ExtractPart::Font;
  } else if (name == "--scale" && cmd == CliCommand::Image) {
    if (!(error = take()).empty()) return error;
    if (!ParseNumber(value, 1, 4, request_.scale)) return "scale must be 1 to 4, not '" + value + "'";
  } else if (name == "--gfx" && cmd == CliCommand::Image && flag) {
    request_.gfx = true;
  } else if (name == "--colors" && cmd == CliCommand::Image) {
    if (!(error = take()).empty()) return error;
    request_.colorsPath = value;
  } else if (cmd == CliCommand::Extract && flag &&
             (name == "--sets" || name == "--colors" || name == "--view")) {
    request_.part = name == "--sets" ? ExtractPart::Sets
                  : name == "--colors" ? ExtractPart::Colors
                                       : ExtractPart::View;
  } else {
    return "unknown option '" + name + "'";
  }
  return "";
}

std::string ArgWalker::Check() const {
  const CliRequest& r = request_;
  const bool outputOption = seen_.count("-o") || seen_.count("--output");
  if (seen_.count("-o") && seen_.count("--output")) return "option -o given twice";
  switch (r.command) {
    case CliCommand::Text:
      if (r.format < 0) return "missing --format (" + [] {
        std::string all;
        for (const auto& n : TextFormatNames()) all += (all.empty() ? "" : "|") + n;
        return all;
      }() + ")";
      break;
    case CliCommand::Image:
      if (!outputOption) return "missing -o OUT.png or -o OUT.bmp";
      if (r.output != "-" && !EndsWithNoCase(r.output, ".png") && !EndsWithNoCase(r.output, ".bmp"))
        return "the picture's name must end in .png or .bmp, not '" + r.output + "'";
      break;
    case CliCommand::Extract: {
      const int parts = int(seen_.count("--font") + seen_.count("--sets") +
                            seen_.count("--colors") + seen_.count("--view"));
      if (parts != 1) return "extract needs exactly one of --font N, --sets, --colors, --view";
      if (!outputOption) return "missing -o OUT";
      break;
    }
    case CliCommand::Info:
      if (outputOption) return "info writes to standard output only";
      break;
    default:
      break;
  }
  return "";
}

}  // namespace

const std::vector<std::string>& TextFormatNames() {
  static const std::vector<std::string> names = {"asm-dec",    "asm-hex", "action-dec",
                                                 "action-hex", "basic",   "madpascal"};
  return names;
}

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
  if (cmd == "text") r.command = CliCommand::Text;
  else if (cmd == "image") r.command = CliCommand::Image;
  else if (cmd == "extract") r.command = CliCommand::Extract;
  else if (cmd == "info") r.command = CliCommand::Info;
  else if (cmd == "help") return parsed;
  else {
    parsed.error = "unknown command '" + cmd + "'";
    return parsed;
  }
  parsed.error = ArgWalker(args, r).Run();
  return parsed;
}
