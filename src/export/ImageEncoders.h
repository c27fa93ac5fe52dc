#pragma once
// Picture files of a PixelBuffer, exactly its size, pixel for pixel.
#include <cstdint>
#include <string>
#include <vector>

#include "pixels/PixelBuffer.h"

// A 24-bit BMP: file header, 40-byte info header, bottom-up rows of blue,
// green, red, each padded to a multiple of four bytes. Empty for an empty picture.
std::vector<uint8_t> EncodeBmp(const PixelBuffer& picture);

// An 8-bit RGB PNG. Empty when the picture is empty or cannot be encoded.
std::vector<uint8_t> EncodePng(const PixelBuffer& picture);

// The version of the libpng the program runs with, not the one it was built with.
std::string PngLibraryVersion();
