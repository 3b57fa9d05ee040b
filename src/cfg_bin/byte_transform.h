// The reversible byte transform of CFG.BIN and menu.dat: each byte b is
// stored as (b XOR 0xEE) rotated right by 2 within the byte.
#pragma once

#include <cstdint>
#include <span>

constexpr uint8_t EncodeByte(uint8_t plain) {
    const uint8_t x = plain ^ 0xEE;
    return static_cast<uint8_t>((x >> 2) | (x << 6));
}

constexpr uint8_t DecodeByte(uint8_t stored) {
    return static_cast<uint8_t>(((stored << 2) | (stored >> 6)) ^ 0xEE);
}

inline void EncodeBytes(std::span<uint8_t> bytes) {
    for (auto& b : bytes) b = EncodeByte(b);
}

inline void DecodeBytes(std::span<uint8_t> bytes) {
    for (auto& b : bytes) b = DecodeByte(b);
}

static_assert(EncodeByte(0x00) == 0xBB && EncodeByte(0x01) == 0xFB && EncodeByte(0x8F) == 0x58);
static_assert(EncodeByte(0x81) == 0xDB && EncodeByte(0x80) == 0x9B);
