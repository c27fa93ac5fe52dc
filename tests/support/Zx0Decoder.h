#pragma once
// ZX0 (format version 2) unpacked in the tests, apart from the compressor.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A decoder written from the stream's description, apart from the compressor:
// what an unpacking program on the Atari would make of the stream. Nothing
// when the stream is damaged or does not end exactly at its end marker.
class Zx0Decoder {
 public:
  explicit Zx0Decoder(const std::vector<uint8_t>& in) : in_(in) {}

  std::optional<std::vector<uint8_t>> Run() {
    int lastOffset = 1;
    bool afterLiteral = false;
    bool newOffset = false;
    // The first block is a literal run without its indicator.
    for (bool first = true;; first = false) {
      if (!first) {
        newOffset = Bit();
      }
      if (failed_) return std::nullopt;
      if (newOffset) {
        uint32_t high = Elias(true);
        if (failed_) return std::nullopt;
        if (high == 256) break;
        if (high > 256) return std::nullopt;
        int low = Byte();
        if (failed_) return std::nullopt;
        lastOffset = static_cast<int>(high) * 128 - (low >> 1);
        borrowed_ = true;
        uint32_t length = Elias(false) + 1;
        if (!Copy(lastOffset, length)) return std::nullopt;
        afterLiteral = false;
      } else if (afterLiteral) {
        if (!Copy(lastOffset, Elias(false))) return std::nullopt;
        afterLiteral = false;
      } else {
        uint32_t length = Elias(false);
        for (uint32_t i = 0; i < length && !failed_; ++i) out_.push_back(Byte());
        afterLiteral = true;
      }
      if (failed_) return std::nullopt;
    }
    if (next_ != in_.size()) return std::nullopt;
    return out_;
  }

 private:
  uint8_t Byte() {
    if (next_ >= in_.size()) {
      failed_ = true;
      return 0;
    }
    last_ = in_[next_++];
    return last_;
  }

  bool Bit() {
    if (borrowed_) {
      borrowed_ = false;
      return (last_ & 1) != 0;
    }
    mask_ >>= 1;
    if (mask_ == 0) {
      mask_ = 0x80;
      bits_ = Byte();
    }
    return (bits_ & mask_) != 0;
  }

  uint32_t Elias(bool inverted) {
    uint32_t value = 1;
    while (!failed_ && !Bit()) {
      if (value > (1u << 24)) {
        failed_ = true;
        break;
      }
      value = value * 2 + (Bit() != inverted ? 1 : 0);
    }
    return value;
  }

  bool Copy(int offset, uint32_t length) {
    if (failed_ || offset < 1 || static_cast<size_t>(offset) > out_.size()) return false;
    for (uint32_t i = 0; i < length; ++i) out_.push_back(out_[out_.size() - offset]);
    return true;
  }

  const std::vector<uint8_t>& in_;
  std::vector<uint8_t> out_;
  size_t next_ = 0;
  uint8_t last_ = 0;
  uint8_t bits_ = 0;
  uint8_t mask_ = 0;
  bool borrowed_ = false;
  bool failed_ = false;
};

inline std::optional<std::vector<uint8_t>> UnpackZx0(const std::vector<uint8_t>& stream) { return Zx0Decoder(stream).Run(); }
