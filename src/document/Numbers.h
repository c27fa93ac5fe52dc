#pragma once
// Numbers typed by the user or read from settings and command lines: one
// reading for all, so "2x", "+3" and " 4" are refused everywhere alike.
#include <charconv>
#include <optional>
#include <string_view>

// Every character a decimal digit, and at least one.
inline bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The whole of text as a decimal number: digits only (after one '-' when
// signed), nothing before or after; nothing when it is not one or does not
// fit an int.
inline std::optional<int> ParseNumber(std::string_view text, bool allowMinus = false) {
  const std::string_view digits = allowMinus && text.starts_with('-') ? text.substr(1) : text;
  if (!AllDigits(digits)) return std::nullopt;
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return value;
}
