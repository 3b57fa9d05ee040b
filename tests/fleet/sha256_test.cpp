/*
 * Tests the SHA-256 helpers. Sha256Hex hashes a whole buffer to lowercase hex. The incremental
 * Sha256 class, fed by update and closed by finish, must give the same digest however the input is
 * split.
 */
#include "fleet/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Views the string's bytes without the terminating NUL, so "" hashes zero bytes.
std::string HexOf(const std::string& text) {
    return fleet::Sha256Hex({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// The FIPS 180-2 examples, plus a message filling the padding block exactly.
TEST(Sha256, MatchesTheStandardExamples) {
    EXPECT_EQ(HexOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(HexOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(HexOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(HexOf(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // 55 bytes, the 0x80 pad byte and the 8-byte length fill one 64-byte block; 64 bytes push the
    // padding into a second block.
    EXPECT_EQ(HexOf(std::string(55, 'a')), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318");
    EXPECT_EQ(HexOf(std::string(64, 'a')), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
}

TEST(Sha256, PiecesHashAsTheWhole) {
    const std::string text = "The quick brown fox jumps over the lazy dog, card after card";
    fleet::Sha256 hash;
    // Feeding one byte per update makes the digest depend on correct buffering across calls.
    for (const char c : text) hash.update({reinterpret_cast<const uint8_t*>(&c), 1});
    const fleet::Sha256Digest digest = hash.finish();
    std::string hex;
    // Each byte becomes two hex digits, high nibble first: 0xba gives 'b' then 'a'.
    for (const uint8_t b : digest) {
        static constexpr char kHex[] = "0123456789abcdef";
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    EXPECT_EQ(hex, HexOf(text));
}

}  // namespace
