// Shared setup of the generation tests: a record that passes every check of
// every channel, an input that passes too, and the written file's bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/diag.h"
#include "base/file_fakes.h"
#include "cfg_bin/send_settings.h"
#include "support/test_support.h"
#include "generation/generate.h"

namespace generate_test {

// Channel list positions.
inline constexpr int kClose4G = 0;
inline constexpr int kEmail = 1;
inline constexpr int kFtp = 2;
inline constexpr int kCloud = 3;

inline void FillValidRecord(SendSet& s) {
    SetDefaultSendSet(s);
    std::strcpy(s.sSmtpSet.sz3GSmtpApN, "internet");
    std::strcpy(s.sSmtpSet.szServer, "smtp.example.com");
    s.sSmtpSet.iPort = 465;
    std::strcpy(s.sSmtpSet.szAddr, "cam@example.com");
    std::strcpy(s.sSmtpSet.szUserName, "cam@example.com");
    std::strcpy(s.sSmtpSet.szPassword, "secret");
    std::strcpy(s.sFtpSet.szServer, "ftp.example.com");
    std::strcpy(s.sFtpSet.szUserName, "cam");
    std::strcpy(s.sFtpSet.szPassword, "pw");
    std::strcpy(s.sFenCloudSet.szAppKey, "me@example.com");
    std::strcpy(s.sFenCloudSet.szSimCardNum, "13800000000");
}

inline GenerationInput ValidInput(int channelPosition) {
    GenerationInput in;
    in.channelPosition = channelPosition;
    in.recipients[2] = "to@example.com";
    in.remoteIntervalPosition = 0;
    in.remotePhone = "+8613800000000";
    in.remoteEmail = "rc@example.com";
    in.time = LocalTime{2026, 3, 4, 5, 6, 7};
    return in;
}

class GenerateTest : public testing_support::FolderTest {
protected:
    void SetUp() override { FillValidRecord(rec_); }

    // Generate on the test's record into its folder.
    GenerationOutcome generate(const GenerationInput& input) { return Generate(rec_, input, folder_, language_); }
    std::function<GenerationOutcome(const GenerationInput&)> generator() {
        return [this](const GenerationInput& input) { return generate(input); };
    }

    std::filesystem::path cfgPath() const { return dir_.path() / "CFG.BIN"; }
    std::vector<uint8_t> fileBytes() const { return testing_support::ReadAll(cfgPath()); }

    // Decoded byte of the written file at an offset (the transform written
    // out in the test helpers, not the production one).
    uint8_t fileByte(std::size_t offset) const {
        const auto bytes = fileBytes();
        return offset < bytes.size() ? file_fakes::PlainByte(bytes[offset]) : uint8_t{0xFF};
    }
    uint16_t fileWord(std::size_t offset) const {
        return static_cast<uint16_t>(fileByte(offset) | fileByte(offset + 1) << 8);
    }
    // Decoded bytes [offset, offset + count) of the written file.
    std::string fileText(std::size_t offset, std::size_t count) const {
        const auto bytes = fileBytes();
        std::string text;
        for (std::size_t i = offset; i < offset + count && i < bytes.size(); ++i)
            text += static_cast<char>(file_fakes::PlainByte(bytes[i]));
        return text;
    }

    SendSet rec_{};
    std::filesystem::path folder_ = dir_.path();
    int language_ = 1;
    DiagCapture diag_;
};

}  // namespace generate_test
