/*
 * Turns the six registers and six display colours into bytes and back, a signature before them in
 * a colour file. The value functions write no signature, so other formats can embed their 30
 * bytes; a colour file is 4 + 6 + 24 = 34 bytes.
 */
#include "files/Codecs.h"
#include "files/CodecParts.h"
#include "files/FileLayout.h"

void WriteColorValues(ByteWriter& out, const Colors& colors) {
  for (int k = kLum; k <= kPf3; ++k) out.U8(uint8_t(colors.ColorRegisters[k]));
  for (int k = kLum; k <= kPf3; ++k) out.U32(colors.DisplayColors[k]);
}

Colors ReadColorValues(ByteReader& in) {
  Colors colors;
  for (int k = kLum; k <= kPf3; ++k) colors.ColorRegisters[k] = in.U8();
  for (int k = kLum; k <= kPf3; ++k) colors.DisplayColors[k] = in.U32();
  return colors;
}

Bytes EncodeColors(const Colors& colors) {
  ByteWriter out;
  out.U32(kColorSignature);
  WriteColorValues(out, colors);
  return out.Take();
}

// Values are not range-checked; a short file with the right signature still decodes, its missing
// bytes read as 0.
Result<Colors> DecodeColors(ByteSpan bytes) {
  ByteReader in(bytes);
  if (!ReadSignature(in, kColorSignature)) return Fail("This file is not QVX color data!");
  return ReadColorValues(in);
}
