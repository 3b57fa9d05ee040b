/*
 * Runs generate-menu on a fresh card folder and checks the decoded 44-byte menu.dat. Bytes 13 to
 * 20 hold the clock: first a byte that packs the zone index times 4, the clock mode and a 0x80
 * bit, then the year's low and high byte, month, day, hour, minute and second. The tests cover the
 * auto clock taking --time, the Input and Off clocks keeping the JSON clock, a show --json round
 * trip, defaults chosen by --model, and how a missing, null or too large zone index is written.
 */
#include <gtest/gtest.h>

#include "base/file_fakes.h"
#include "tool/tool.h"
#include "tool_fixture.h"

namespace tool_test {
namespace {

using testing_support::ReadAll;

using GenerateMenuTest = ToolTest;

// With no ClockCtrl the mode is 0, so the clock comes from --time. timeZoneIndex 20 packs as 20 *
// 4 | 0 | 0x80 = 208 in byte 13.
TEST_F(GenerateMenuTest, AutoClockWritesTheGivenTimeAndTheZone) {
    const auto dir = card();
    const ToolRun run =
        RunCli({"generate-menu", dir.string(), "--from", input("m.json", R"({"timeZoneIndex": 20})"), "--time", kTime});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    // The diagnostic line reads bytes 42 and 43 as a little-endian pair: 0x81, then 0x80, give
    // 0x8081.
    EXPECT_NE(run.diag.find("[W]Flag = 0x8081\n"), std::string::npos);

    const auto bytes = DecodedFile(dir / "menu.dat");
    ASSERT_EQ(bytes.size(), 44u);
    // The range runs from byte 13 up to but not including 21, which is the zone/mode byte and the
    // seven clock bytes.
    const std::vector<uint8_t> clock(bytes.begin() + 13, bytes.begin() + 21);
    EXPECT_EQ(clock, (std::vector<uint8_t>{20 * 4 | 0 | 0x80, 0xEA, 0x07, 3, 4, 5, 6, 7}));
    EXPECT_EQ(bytes[1], 1);    // defaults: 5 MP
    EXPECT_EQ(bytes[8], 60);   // 1 minute
    EXPECT_EQ(bytes[11], 1);   // SD cycle on for model 1
    EXPECT_EQ(bytes[36], 1);   // time lapse off
    EXPECT_EQ(bytes[40], 143);
    EXPECT_EQ(bytes[42], 0x81);
    EXPECT_EQ(bytes[43], 0x80);
}

TEST_F(GenerateMenuTest, InputAndOffClocksKeepTheJsonClock) {
    struct Case {
        int mode;
        const char* clock;
    };
    // Mode 1 keeps the JSON year 2030, written as 2030 & 0xFF = 238 and then 2030 >> 8 = 7. Mode 2
    // gets year 0, so both year bytes are zero. In both cases month to second must be the JSON's
    // values, not those of --time.
    for (const Case c : {Case{1, "2030"}, Case{2, "0"}}) {
        SCOPED_TRACE(c.mode);
        const auto dir = card("card" + std::to_string(c.mode));
        const std::string json = std::string(R"({"ClockCtrl": )") + std::to_string(c.mode) + R"(, "ClockYear": )" +
                                 c.clock + R"(, "ClockMonth": 12, "ClockDay": 31, "ClockHour": 23,
            "ClockMinute": 59, "ClockSecond": 58, "timeZoneIndex": 0})";
        const ToolRun run = RunCli({"generate-menu", dir.string(), "--from", input("m.json", json), "--time", kTime});
        ASSERT_EQ(run.code, kExitOk) << run.err;
        const auto bytes = DecodedFile(dir / "menu.dat");
        const int year = c.mode == 1 ? 2030 : 0;
        const std::vector<uint8_t> clock(bytes.begin() + 13, bytes.begin() + 21);
        EXPECT_EQ(clock, (std::vector<uint8_t>{static_cast<uint8_t>(c.mode | 0x80), static_cast<uint8_t>(year & 0xFF),
                                               static_cast<uint8_t>(year >> 8), 12, 31, 23, 59, 58}));
    }
}

// The show --json output of the generated file is fed back as the input of a second run. The two
// files can only be identical if generate-menu accepts every key that show emits and maps each one
// back to the same byte.
TEST_F(GenerateMenuTest, ShowJsonOfAMenuIsAcceptedAndGivesTheSameFile) {
    const auto first = card("first");
    const char* menu = R"({"CapMode": 1, "VideoLength": 59, "Interval": 119, "Language": 14, "SerialSwitch": 1,
        "SerialChar": [1, 2, 34, 35], "Timer1Switch": 1, "Timer1EndHour": 23, "TimeLapseSwitch": 0,
        "TimeLapseSec": 59, "timeZoneIndex": 3})";
    ASSERT_EQ(RunCli({"generate-menu", first.string(), "--from", input("m.json", menu), "--time", kTime}).code, kExitOk);
    const ToolRun shown = RunCli({"show", (first / "menu.dat").string(), "--json"});
    ASSERT_EQ(shown.code, kExitOk);

    const auto second = card("second");
    const ToolRun again =
        RunCli({"generate-menu", second.string(), "--from", input("shown.json", shown.out), "--time", kTime});
    ASSERT_EQ(again.code, kExitOk) << again.err;
    EXPECT_EQ(ReadAll(second / "menu.dat"), ReadAll(first / "menu.dat"));
}

TEST_F(GenerateMenuTest, TheModelChoosesTheDefaults) {
    const auto dir = card();
    ASSERT_EQ(RunCli({"generate-menu", dir.string(), "--from", input("m.json", R"({"timeZoneIndex": 12})"), "--time",
                   kTime, "--model", "2"})
                  .code,
              kExitOk);
    // Byte 11's default depends on the model: it is 1 for the default model in the first test and
    // 0 here with --model 2.
    EXPECT_EQ(DecodedFile(dir / "menu.dat")[11], 0);  // SD cycle off for FEN-3300MC
}

TEST_F(GenerateMenuTest, AMissingOrNullZoneIsThePcZone) {
    // When the zone is absent or null, the PC's zone is used. UTC+08:00 is index 20, so byte 13 is
    // 20 * 4 | 0x80 = 208, the same as when index 20 is given explicitly.
    file_fakes::ScopedTimeZone zone("XST-8");  // UTC+08:00
    for (const char* json : {R"({})", R"({"timeZoneIndex": null})"}) {
        SCOPED_TRACE(json);
        const auto dir = card();
        ASSERT_EQ(RunCli({"generate-menu", dir.string(), "--from", input("m.json", json), "--time", kTime}).code, kExitOk);
        EXPECT_EQ(DecodedFile(dir / "menu.dat")[13], 20 * 4 | 0x80);
    }
}

TEST_F(GenerateMenuTest, AZoneAbove24IsWrittenAsUtcZeroAsThePageShowsIt) {
    const auto dir = card();
    ASSERT_EQ(
        RunCli({"generate-menu", dir.string(), "--from", input("m.json", R"({"timeZoneIndex": 30})"), "--time", kTime}).code,
        kExitOk);
    // Index 30 is written as index 12, so byte 13 is 12 * 4 | 0x80 = 176.
    EXPECT_EQ(DecodedFile(dir / "menu.dat")[13], 12 * 4 | 0x80);
}

}  // namespace
}  // namespace tool_test
