// A Parameter page driven through the dialog layer with a fake port, in a
// fresh save directory. CFG.BIN files are built from bytes placed at their
// offsets, and the record is checked the same way.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "operators/operator_table.h"
#include "base/file_fakes.h"
#include "cfg_bin/send_settings.h"
#include "support/page_test.h"
#include "support/test_support.h"
#include "pages/param_page.h"
#include "pages/four_g_state.h"

namespace param_test {

using P = ParamPage;

// Offsets in the 1320-byte record / CFG.BIN.
namespace off {
inline constexpr std::size_t kSendBy = 0, kRemoteSwitch = 3, kRemoteInterval = 4, kCountry = 5, kOperator = 6,
                             kStructFlag = 12;
inline constexpr std::size_t kMailPort = 24, kApn = 28, kApnAccount = 89, kApnPassword = 122,
                             kMailServer = 155, kMailAddress = 216, kMailUser = 265, kMailPassword = 314;
inline constexpr std::size_t kMmsUrl = 348, kMmsApn = 409, kMmsGateway = 470, kMmsPort = 487,
                             kMmsAccount = 496, kMmsPassword = 529;
inline constexpr std::size_t kAppKey = 963, kAppSecret = 996, kSimNum = 1029;
inline constexpr std::size_t kFtpDir = 1048, kFtpServer = 1081, kFtpUser = 1142, kFtpPassword = 1191,
                             kFtpPort = 1224, kFtpDirType = 1228;
inline constexpr std::size_t kDebugFlag = 1242;
}  // namespace off

using Image = std::array<uint8_t, 1320>;

inline void PutString(Image& image, std::size_t offset, const std::string& text) {
    std::memcpy(image.data() + offset, text.data(), text.size());
}
inline void PutU32(Image& image, std::size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) image[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A plain record image: structure flag 22, remote control off, the given
// channel (bit 7 set, as the tool writes it).
inline Image PlainRecord(uint8_t sendBy) {
    Image image{};
    image[off::kSendBy] = static_cast<uint8_t>(0x80 | sendBy);
    image[off::kRemoteInterval] = 25;
    image[off::kStructFlag] = 22;
    return image;
}

class ParamPageTest : public testing_support::PageTest {
protected:
    ui::Dialog& d() override { return page_->dialog(); }

    // Builds and opens a page, as "4G Setup" or "Previous Page" does.
    void open() {
        page_ = std::make_unique<ParamPage>(port_);
        page_->open();
    }
    void close() {
        d().close();
        ASSERT_TRUE(d().ended());
        EXPECT_EQ(d().result(), P::kClosed);
    }
    void next() {
        d().click(P::kNext);
        ASSERT_TRUE(d().ended());
        EXPECT_EQ(d().result(), P::kNextPage);
    }

    void writeCfg(const Image& plain) {
        const std::vector<uint8_t> bytes(plain.begin(), plain.end());
        testing_support::WriteAll(dir_.path() / "CFG.BIN", file_fakes::EncodedCopy(bytes));
    }

    // The user selects all of a field and types the text, key by key.
    void typeOver(int id, const std::string& text) {
        d().replace(id, "");
        d().type(id, text);
    }

    // The record as bytes, read at offsets.
    static Image record(const SendSet& s = g_sSendSet) {
        Image image;
        std::memcpy(image.data(), &s, image.size());
        return image;
    }
    static std::string stringAt(std::size_t offset, std::size_t size, const SendSet& s = g_sSendSet) {
        const Image image = record(s);
        const char* start = reinterpret_cast<const char*>(image.data() + offset);
        return std::string(start, strnlen(start, size));
    }
    static uint32_t u32At(std::size_t offset, const SendSet& s = g_sSendSet) {
        const Image image = record(s);
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = (value << 8) | image[offset + i];
        return value;
    }

    std::unique_ptr<ParamPage> page_;
};

}  // namespace param_test
