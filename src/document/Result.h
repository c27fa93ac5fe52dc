#pragma once
// What every operation that can fail returns: its value, or the reason it
// failed in the words the user is shown. Nothing below the editor's and the
// command line's edge shows a reason; each returns it to its caller.
//
//   Result<Colors> colors = DecodeColors(bytes);
//   if (!colors.Ok()) return Fail(colors.WhyNot());
//   Use(*colors);
#include <string>
#include <utility>
#include <variant>

// A failure on its way into a Result of any type.
struct Reason {
  std::string text;
};

inline Reason Fail(std::string whyNot) { return Reason{std::move(whyNot)}; }

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  Result(Reason reason) : v_(std::in_place_index<1>, std::move(reason.text)) {}

  bool Ok() const { return v_.index() == 0; }
  // Only of a result that is Ok().
  T& operator*() & { return std::get<0>(v_); }
  const T& operator*() const& { return std::get<0>(v_); }
  T&& operator*() && { return std::get<0>(std::move(v_)); }
  T* operator->() { return &std::get<0>(v_); }
  const T* operator->() const { return &std::get<0>(v_); }
  // Empty for a result that is Ok().
  const std::string& WhyNot() const {
    static const std::string none;
    return Ok() ? none : std::get<1>(v_);
  }

 private:
  std::variant<T, std::string> v_;
};

// An operation with nothing to give back but whether it worked.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Reason reason) : whyNot_(std::move(reason.text)), failed_(true) {}

  bool Ok() const { return !failed_; }
  const std::string& WhyNot() const { return whyNot_; }

 private:
  std::string whyNot_;
  bool failed_ = false;
};

