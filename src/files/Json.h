#pragma once
// A small JSON reader for other editors' files: values as parsed, object
// members in file order and found by name without regard to case (as those
// editors read them). Nesting is limited so that no input can exhaust the stack.
#include <string>
#include <string_view>
#include <vector>

#include "document/Result.h"

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;  // a string's contents, unescaped (UTF-8)
  std::vector<JsonValue> items;  // an array's values; an object's, beside their names
  std::vector<std::string> names;  // an object's member names, in file order

  // The member of that name, any case; nullptr when there is none.
  const JsonValue* Find(std::string_view name) const;
  bool IsString() const { return kind == Kind::String; }
  bool IsNumber() const { return kind == Kind::Number; }
};

// The whole text as one value; a UTF-8 byte order mark before it is passed over.
Result<JsonValue> ParseJson(std::string_view text);
