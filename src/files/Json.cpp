/*
 * Turns JSON text into a tree of JsonValue by recursive descent: Document reads one value through
 * Value, which looks at the first character and hands over to Object, Array, String or Number.
 * They share one read position, at_, which moves forward as text is consumed. A failing step
 * records its reason through Error and returns false, and its callers pass the false up until
 * Document turns the reason into a failed Result.
 */
#include "files/Json.h"

#include <cctype>
#include <cstdlib>

namespace {

constexpr int kMaxDepth = 64;

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  Result<JsonValue> Document() {
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    JsonValue value;
    if (!Value(value, 0)) return Fail(why_);
    Space();
    if (at_ != s_.size()) return Fail(Where("text after the end of its value"));
    return value;
  }

 private:
  std::string Where(const std::string& what) { return what + " at byte " + std::to_string(at_); }
  bool Error(const std::string& what) {
    // The first reason is kept, with the byte where reading stood, so a later Error cannot hide
    // where the trouble began.
    if (why_.empty()) why_ = Where(what);
    return false;
  }
  void Space() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
  }
  bool Take(char c) {
    Space();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view word) {
    if (s_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  bool Value(JsonValue& v, int depth) {
    // The outermost value has depth 0 and each array or object adds 1. So 65 nested arrays pass if
    // the innermost is empty, while a value inside that one, at depth 65, is refused.
    if (depth > kMaxDepth) return Error("nesting deeper than " + std::to_string(kMaxDepth));
    Space();
    if (at_ >= s_.size()) return Error("the text ends where a value should be");
    const char c = s_[at_];
    if (c == '{') return Object(v, depth);
    if (c == '[') return Array(v, depth);
    if (c == '"') {
      v.kind = JsonValue::Kind::String;
      return String(v.text);
    }
    if (Word("true") || Word("false")) {
      v.kind = JsonValue::Kind::Bool;
      // c still holds the first letter of the word just consumed, so 't' tells true from false.
      v.boolean = c == 't';
      return true;
    }
    if (Word("null")) return true;
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return Number(v);
    return Error(std::string("'") + c + "' where a value should be");
  }

  bool Number(JsonValue& v) {
    const std::size_t start = at_;
    if (s_[at_] == '-') ++at_;
    // The loop gathers characters loosely and leaves the check to strtod, which must consume them
    // all: "1.5e3" gives 1500, while "1-2" stops after the 1 and is refused.
    while (at_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[at_])) || s_[at_] == '.' ||
                               s_[at_] == 'e' || s_[at_] == 'E' || s_[at_] == '+' || s_[at_] == '-'))
      ++at_;
    const std::string digits(s_.substr(start, at_ - start));
    char* end = nullptr;
    v.number = std::strtod(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size() || digits == "-") return Error("a number that is none");
    v.kind = JsonValue::Kind::Number;
    return true;
  }

  // Four hex digits reach at most 0xFFFF, so three bytes are enough. 0x20AC splits into 2, 2 and
  // 0x2C and comes out as E2 82 AC.
  static void PutUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += char(code);
    } else if (code < 0x800) {
      out += char(0xC0 | code >> 6);
      out += char(0x80 | (code & 0x3F));
    } else {
      out += char(0xE0 | code >> 12);
      out += char(0x80 | (code >> 6 & 0x3F));
      out += char(0x80 | (code & 0x3F));
    }
  }

  bool String(std::string& out) {
    ++at_;  // the opening quote
    while (at_ < s_.size()) {
      const char c = s_[at_++];
      if (c == '"') return true;
      // The cast keeps bytes from 0x80 up, which are negative where char is signed, from counting
      // as control characters; they are copied as they stand.
      if (static_cast<unsigned char>(c) < 0x20) return Error("a control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= s_.size()) break;
      const char e = s_[at_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          if (s_.size() - at_ < 4) return Error("a string cut short");
          unsigned code = 0;
          for (int i = 0; i < 4; ++i) {
            const char h = s_[at_++];
            if (!std::isxdigit(static_cast<unsigned char>(h))) return Error("a \\u escape without four hex digits");
            // Setting bit 0x20 folds upper case to lower: 'F' becomes 'f', and 'f' - 'a' + 10 is
            // 15.
            code = code * 16 + unsigned(std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (h | 0x20) - 'a' + 10);
          }
          PutUtf8(out, code);
          break;
        }
        default: return Error(std::string("an unknown escape \\") + e);
      }
    }
    return Error("a string without its closing quote");
  }

  bool Array(JsonValue& v, int depth) {
    ++at_;
    v.kind = JsonValue::Kind::Array;
    if (Take(']')) return true;
    do {
      v.items.emplace_back();
      // The reference to the last item stays valid, since the nested call fills that item and adds
      // nothing to v.items itself.
      if (!Value(v.items.back(), depth + 1)) return false;
    } while (Take(','));
    return Take(']') || Error("an array without its closing ]");
  }

  bool Object(JsonValue& v, int depth) {
    ++at_;
    v.kind = JsonValue::Kind::Object;
    if (Take('}')) return true;
    do {
      Space();
      // This also refuses a comma before the closing brace: after it a quoted name must follow.
      if (at_ >= s_.size() || s_[at_] != '"') return Error("a member without its quoted name");
      std::string name;
      if (!String(name)) return false;
      if (!Take(':')) return Error("a member's name without its ':'");
      // Name and value are appended together, so names[i] belongs to items[i]; Find relies on
      // that.
      v.names.push_back(std::move(name));
      v.items.emplace_back();
      if (!Value(v.items.back(), depth + 1)) return false;
    } while (Take(','));
    return Take('}') || Error("an object without its closing }");
  }

  std::string_view s_;
  std::size_t at_ = 0;
  std::string why_;
};

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

const JsonValue* JsonValue::Find(std::string_view name) const {
  if (kind != Kind::Object) return nullptr;
  // Duplicate names are all kept by the parser; the search runs in file order, so the first one
  // wins.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (SameNoCase(names[i], name)) return &items[i];
  return nullptr;
}

Result<JsonValue> ParseJson(std::string_view text) { return Parser(text).Document(); }
