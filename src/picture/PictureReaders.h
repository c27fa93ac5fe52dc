#pragma once
// Reading PNG and BMP files into an RGB picture: bytes in, picture or reason
// out. Transparent parts are laid onto black. Anything damaged, cut short,
// foreign or larger than kMaxPictureSide on a side is refused with a reason,
// before the picture's pixels are allocated.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "document/Result.h"
#include "pixels/PixelBuffer.h"

constexpr int kMaxPictureSide = 4096;
// The largest picture file read: an uncompressed 32-bit BMP of the largest
// picture, with room for its headers and palette. A file is read up to one
// byte more, so that ReadPicture can tell a longer one.
constexpr std::size_t kMaxPictureFileSize = std::size_t(kMaxPictureSide) * kMaxPictureSide * 4 + 65536;

// PNG of any colour type and bit depth, interlaced or not.
Result<PixelBuffer> ReadPng(std::span<const uint8_t> bytes);
// BMP, uncompressed: 1, 4 and 8 bits with a palette, 16, 24 and 32 bits (with
// or without colour masks), bottom-up or top-down.
Result<PixelBuffer> ReadBmp(std::span<const uint8_t> bytes);
// Either, told apart by their signatures; empty bytes and more than
// kMaxPictureFileSize are refused before either is tried.
Result<PixelBuffer> ReadPicture(std::span<const uint8_t> bytes);
