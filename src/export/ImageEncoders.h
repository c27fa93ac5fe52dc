#pragma once
// Picture files of a PixelBuffer, exactly its size, pixel for pixel.
#include <cstdint>
#include <string>
#include <vector>

#include "document/Result.h"
#include "pixels/PixelBuffer.h"

// A 24-bit BMP: file header, 40-byte info header, bottom-up rows of blue,
// green, red, each padded to a multiple of four bytes. Refused for an empty picture.
Result<std::vector<uint8_t>> EncodeBmp(const PixelBuffer& picture);

// An 8-bit RGB PNG. Refused when the picture is empty or libpng fails.
Result<std::vector<uint8_t>> EncodePng(const PixelBuffer& picture);

// The version of the libpng the program runs with, not the one it was built with.
std::string PngLibraryVersion();
