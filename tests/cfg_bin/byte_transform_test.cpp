/*
 * Checks the cfg_bin byte transform. All 256 plain values must encode to the stored byte that
 * file_fakes computes on its own and decode back to themselves. No two plain values may share a
 * stored byte, so every stored byte decodes to exactly one value. Fixed pairs pin concrete values,
 * and the span forms must change each byte in place.
 */
#include "cfg_bin/byte_transform.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/file_fakes.h"

namespace {

TEST(ByteTransform, AllValuesEncodeAsWrittenOutAndDecodeBack) {
    // One flag per stored value; a value seen twice would mean two plain bytes encode alike and a
    // read could not tell them apart.
    bool seen[256] = {};
    for (unsigned b = 0; b < 256; ++b) {
        const uint8_t stored = EncodeByte(static_cast<uint8_t>(b));
        // file_fakes writes the transform out independently of the header.
        EXPECT_EQ(stored, file_fakes::StoredByte(static_cast<uint8_t>(b))) << "plain " << b;
        EXPECT_EQ(DecodeByte(stored), b) << "plain " << b;
        EXPECT_FALSE(seen[stored]) << "two values share the stored byte " << int{stored};
        seen[stored] = true;
    }
}

TEST(ByteTransform, WorkedExamples) {
    const struct {
        uint8_t plain, stored;
    } cases[] = {{0x00, 0xBB}, {0x01, 0xFB}, {0x8F, 0x58}, {0x81, 0xDB},
                 {0x80, 0x9B}, {0x16, 0x3E}, {0x82, 0x1B}};
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeByte(c.plain), c.stored) << std::hex << int{c.plain};
        EXPECT_EQ(DecodeByte(c.stored), c.plain) << std::hex << int{c.stored};
    }
}

TEST(ByteTransform, SpansTransformEveryByte) {
    uint8_t bytes[3] = {0x00, 0x01, 0x8F};
    // The span forms rewrite the buffer in place, so decoding the same array afterwards must
    // restore the three plain bytes.
    EncodeBytes(bytes);
    EXPECT_EQ(bytes[0], 0xBB);
    EXPECT_EQ(bytes[1], 0xFB);
    EXPECT_EQ(bytes[2], 0x58);
    DecodeBytes(bytes);
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[2], 0x8F);
}

}  // namespace
