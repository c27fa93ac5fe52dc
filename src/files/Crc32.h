#pragma once
// CRC-32 with the polynomial of zlib and PNG: Crc32 of "123456789" is $CBF43926.
#include <cstdint>
#include <span>

// crc: the CRC of the bytes before these, to continue it; 0 to start.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);
