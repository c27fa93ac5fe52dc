#pragma once
// A ZX0 (format 2) unpacker for the 6502, written for the emulator test from
// the stream's description, and the few lines of assembler that put it into
// bytes: it unpacks the stream at kPackedAddress to kUnpackedAddress and then
// waits in a loop at the address UnpackerProgram gives, where the test's
// monitor stops it.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

inline constexpr uint16_t kUnpackerAddress = 0x2000;
inline constexpr uint16_t kPackedAddress = 0x3000;
inline constexpr uint16_t kUnpackedAddress = 0x5000;

// Labels resolved once every line is in; only the opcodes the unpacker uses.
class Assembler6502 {
 public:
  explicit Assembler6502(uint16_t origin) : origin_(origin) {}

  void Label(const std::string& name) { labels_[name] = Here(); }
  void Implied(uint8_t opcode) { bytes_.push_back(opcode); }
  void Byte(uint8_t opcode, uint8_t operand) { bytes_.insert(bytes_.end(), {opcode, operand}); }
  void Word(uint8_t opcode, uint16_t operand) {
    bytes_.insert(bytes_.end(), {opcode, uint8_t(operand & 0xFF), uint8_t(operand >> 8)});
  }
  void Jump(uint8_t opcode, const std::string& label) {
    jumps_.emplace_back(bytes_.size() + 1, label);
    Word(opcode, 0);
  }
  void Branch(uint8_t opcode, const std::string& label) {
    branches_.emplace_back(bytes_.size() + 1, label);
    Byte(opcode, 0);
  }

  uint16_t Address(const std::string& label) const {
    const auto it = labels_.find(label);
    if (it == labels_.end()) throw std::logic_error("no label " + label);
    return it->second;
  }

  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out = bytes_;
    for (const auto& [at, label] : jumps_) {
      out[at] = uint8_t(Address(label) & 0xFF);
      out[at + 1] = uint8_t(Address(label) >> 8);
    }
    for (const auto& [at, label] : branches_) {
      const int distance = int(Address(label)) - int(origin_ + at + 1);
      if (distance < -128 || distance > 127) throw std::logic_error("branch too far to " + label);
      out[at] = uint8_t(int8_t(distance));
    }
    return out;
  }

 private:
  uint16_t Here() const { return uint16_t(origin_ + bytes_.size()); }

  uint16_t origin_;
  std::vector<uint8_t> bytes_;
  std::map<std::string, uint16_t> labels_;
  std::vector<std::pair<size_t, std::string>> jumps_, branches_;
};

struct UnpackerProgram {
  std::vector<uint8_t> code;  // at kUnpackerAddress
  uint16_t done;  // the loop it waits in once the stream is unpacked
};

// Bits come from a bit byte, top bit first, with a marker bit behind the last
// one: when shifting leaves the byte empty, the next byte of the stream is
// the new bit byte. The length code's first bit after a new offset is bit 0
// of the offset's low byte.
inline UnpackerProgram Zx0Unpacker() {
  enum : uint8_t {
    kSrc = 0x80, kDst = 0x82, kLen = 0x84, kOff = 0x86, kBits = 0x88, kHalf = 0x89, kFrom = 0x8A
  };
  enum : uint8_t {
    LDA_IMM = 0xA9, LDA_ZP = 0xA5, STA_ZP = 0x85, LDA_IND_Y = 0xB1, STA_IND_Y = 0x91, LDY_IMM = 0xA0,
    INC_ZP = 0xE6, DEC_ZP = 0xC6, ASL_ZP = 0x06, ROL_ZP = 0x26, ROL_A = 0x2A, ROR_A = 0x6A,
    LSR_A = 0x4A, EOR_IMM = 0x49, ORA_ZP = 0x05, SEC = 0x38, SBC_ZP = 0xE5, SBC_IMM = 0xE9,
    PHP = 0x08, PLP = 0x28, JSR = 0x20, RTS = 0x60, JMP = 0x4C, BNE = 0xD0, BCS = 0xB0, BCC = 0x90
  };
  Assembler6502 a(kUnpackerAddress);
  auto set16 = [&](uint8_t zp, uint16_t value) {
    a.Byte(LDA_IMM, uint8_t(value & 0xFF));
    a.Byte(STA_ZP, zp);
    a.Byte(LDA_IMM, uint8_t(value >> 8));
    a.Byte(STA_ZP, uint8_t(zp + 1));
  };
  auto inc16 = [&](uint8_t zp, const std::string& skip) {
    a.Byte(INC_ZP, zp);
    a.Branch(BNE, skip);
    a.Byte(INC_ZP, uint8_t(zp + 1));
    a.Label(skip);
  };
  // len -= 1, then Z tells whether it is 0.
  auto decLen = [&](const std::string& skip) {
    a.Byte(LDA_ZP, kLen);
    a.Branch(BNE, skip);
    a.Byte(DEC_ZP, kLen + 1);
    a.Label(skip);
    a.Byte(DEC_ZP, kLen);
    a.Byte(LDA_ZP, kLen);
    a.Byte(ORA_ZP, kLen + 1);
  };

  set16(kSrc, kPackedAddress);
  set16(kDst, kUnpackedAddress);
  set16(kOff, 1);
  a.Byte(LDA_IMM, 0x80);
  a.Byte(STA_ZP, kBits);

  a.Label("literal");
  a.Jump(JSR, "elias");
  a.Label("literalByte");
  a.Jump(JSR, "getByte");
  a.Byte(LDY_IMM, 0);
  a.Byte(STA_IND_Y, kDst);
  inc16(kDst, "literalNext");
  decLen("literalCount");
  a.Branch(BNE, "literalByte");
  a.Jump(JSR, "getBit");
  a.Branch(BCS, "newOffset");
  // A copy from the last offset.
  a.Jump(JSR, "elias");
  a.Jump(JSR, "copy");
  a.Jump(JSR, "getBit");
  a.Branch(BCC, "literal");

  a.Label("newOffset");
  a.Jump(JSR, "eliasInverted");
  a.Byte(LDA_ZP, kLen + 1);
  a.Branch(BNE, "done");  // 256: the end marker
  // offset = high * 128 - (low byte >> 1)
  a.Byte(LDA_ZP, kLen);
  a.Implied(LSR_A);
  a.Byte(STA_ZP, kOff + 1);
  a.Byte(LDA_IMM, 0);
  a.Implied(ROR_A);
  a.Byte(STA_ZP, kOff);
  a.Jump(JSR, "getByte");
  a.Implied(LSR_A);
  a.Byte(STA_ZP, kHalf);
  a.Implied(PHP);  // carry: the length code's first bit
  a.Byte(LDA_ZP, kOff);
  a.Implied(SEC);
  a.Byte(SBC_ZP, kHalf);
  a.Byte(STA_ZP, kOff);
  a.Byte(LDA_ZP, kOff + 1);
  a.Byte(SBC_IMM, 0);
  a.Byte(STA_ZP, kOff + 1);
  a.Implied(PLP);
  a.Jump(JSR, "eliasFromCarry");
  inc16(kLen, "lengthPlusOne");
  a.Jump(JSR, "copy");
  a.Jump(JSR, "getBit");
  a.Branch(BCS, "newOffset");
  a.Jump(JMP, "literal");

  a.Label("done");
  a.Jump(JMP, "done");

  // len bytes from offset back.
  a.Label("copy");
  a.Byte(LDA_ZP, kDst);
  a.Implied(SEC);
  a.Byte(SBC_ZP, kOff);
  a.Byte(STA_ZP, kFrom);
  a.Byte(LDA_ZP, kDst + 1);
  a.Byte(SBC_ZP, kOff + 1);
  a.Byte(STA_ZP, kFrom + 1);
  a.Label("copyByte");
  a.Byte(LDY_IMM, 0);
  a.Byte(LDA_IND_Y, kFrom);
  a.Byte(STA_IND_Y, kDst);
  inc16(kFrom, "copyFromNext");
  inc16(kDst, "copyToNext");
  decLen("copyCount");
  a.Branch(BNE, "copyByte");
  a.Implied(RTS);

  // Interlaced Elias gamma into len: a stop bit 1, or 0 and a data bit.
  a.Label("elias");
  a.Jump(JSR, "getBit");
  a.Label("eliasFromCarry");
  set16(kLen, 1);  // loads and stores keep the carry
  a.Label("eliasStop");
  a.Branch(BCS, "eliasDone");
  a.Jump(JSR, "getBit");
  a.Byte(ROL_ZP, kLen);
  a.Byte(ROL_ZP, kLen + 1);
  a.Jump(JSR, "getBit");
  a.Jump(JMP, "eliasStop");
  a.Label("eliasDone");
  a.Implied(RTS);

  // The same with each data bit inverted: the offset's high part.
  a.Label("eliasInverted");
  set16(kLen, 1);
  a.Label("invertedStop");
  a.Jump(JSR, "getBit");
  a.Branch(BCS, "eliasDone");
  a.Jump(JSR, "getBit");
  a.Byte(LDA_IMM, 0);
  a.Implied(ROL_A);
  a.Byte(EOR_IMM, 1);
  a.Implied(LSR_A);
  a.Byte(ROL_ZP, kLen);
  a.Byte(ROL_ZP, kLen + 1);
  a.Jump(JMP, "invertedStop");

  // The next bit into the carry.
  a.Label("getBit");
  a.Byte(ASL_ZP, kBits);
  a.Branch(BNE, "bitDone");
  a.Jump(JSR, "getByte");
  a.Implied(SEC);
  a.Implied(ROL_A);
  a.Byte(STA_ZP, kBits);
  a.Label("bitDone");
  a.Implied(RTS);

  // The next byte of the stream into A.
  a.Label("getByte");
  a.Byte(LDY_IMM, 0);
  a.Byte(LDA_IND_Y, kSrc);
  inc16(kSrc, "byteNext");
  a.Implied(RTS);

  return {a.Bytes(), a.Address("done")};
}
