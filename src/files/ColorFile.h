#pragma once

class ByteReader;
class ByteWriter;

inline constexpr int kColorFileSize = 34;

void SaveColorFile();
// Replaces the six colours and repaints every place that shows one.
void LoadColorFile();

// The twelve colour values as the colour and project files hold them:
// six register bytes, then six display colours of four bytes.
void WriteColorValues(ByteWriter& out);
void ReadColorValues(ByteReader& in);
