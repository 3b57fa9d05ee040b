// SHA-256 of the files written to a card, for the report. A small portable
// implementation: the Windows build has no crypto library to link.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace fleet {

using Sha256Digest = std::array<uint8_t, 32>;

class Sha256 {
public:
    Sha256();
    void update(std::span<const uint8_t> bytes);
    Sha256Digest finish();

private:
    void block(const uint8_t* data);

    std::array<uint32_t, 8> state_{};
    std::array<uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    uint64_t length_ = 0;  // bytes hashed so far
};

// The digest as 64 lowercase hex digits.
std::string Sha256Hex(std::span<const uint8_t> bytes);

}  // namespace fleet
