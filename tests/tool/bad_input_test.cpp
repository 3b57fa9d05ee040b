// Bad input of any kind: one "trailcfg-tool: ..." line naming what is wrong,
// exit 3, and the card exactly as it was (nothing written, nothing left).
#include <ostream>
#include <gtest/gtest.h>

#include "tool/tool.h"
#include "tool_fixture.h"

namespace tool_test {
namespace {

using testing_support::ReadAll;
using testing_support::WriteAll;

// One bad input: the subcommand, the settings file's text, a fragment the error line must contain,
// and the --time value.
struct BadCase {
    const char* name;
    const char* command;   // generate-4g or generate-menu
    const char* json;      // written to the --from file
    const char* expected;  // part of the error line
    // The default time is valid, so only the cases that override it exercise the --time check.
    const char* time = "2026-03-04T05:06:07";
    // PrintTo makes gtest show the case name in failure output, in place of a byte dump of the
    // struct.
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

// The cases cover unknown and duplicate keys, wrong JSON types, ranges, string lengths, JSON
// syntax, rules that link two fields, and the --time format. The fragments show that nested keys
// are named with a dot and array elements with an index. In the date cases, 2097 is not divisible
// by 4 and 1900 is divisible by 100 but not by 400, so February 29 exists in neither year.
const BadCase kBadCases[] = {
    {"UnknownTopKey", "generate-4g", R"({"bySendBy": 0, "foo": 1})", R"(unknown key "foo")"},
    {"UnknownNestedKey", "generate-4g", R"({"sFtpSet": {"szServer": "x", "bar": 2}})", R"(unknown key "sFtpSet.bar")"},
    {"UnknownMenuKey", "generate-menu", R"({"CapMode": 1, "Capmode": 1})", R"(unknown key "Capmode")"},
    {"StringTooLong", "generate-4g", R"({"szRemotePhoneNum": "1234567890123456"})", R"("szRemotePhoneNum" is 16 bytes long)"},
    // The page takes 16 digits and stores 15 (generate_4g_test): the 17th is refused.
    {"SimNumberOver16", "generate-4g", R"({"sFenCloudSet": {"szSimCardNum": "12345678901234567"}})",
     R"("sFenCloudSet.szSimCardNum" is 17 characters long; at most 16 can be typed)"},
    {"ArrayStringTooLong", "generate-4g",
     R"({"szRecp": ["", "", "", "0123456789012345678901234567890123456789012345678"]})", R"("szRecp[3]" is 49 bytes)"},
    {"NulInString", "generate-4g", R"({"sSmtpSet": {"szServer": "a\u0000b"}})", "contains a NUL"},
    {"ByteAbove255", "generate-4g", R"({"bySendMode": 256})", R"("bySendMode" is 256, out of range 0..255)"},
    {"ByteNegative", "generate-menu", R"({"Interval": -1})", R"("Interval" is -1, out of range 0..119)"},
    {"IntervalBeyondList", "generate-menu", R"({"Interval": 120})", R"("Interval" is 120, out of range 0..119)"},
    {"VideoLengthBeyondList", "generate-menu", R"({"VideoLength": 60})", R"("VideoLength" is 60, out of range 0..59)"},
    {"CapModeBeyondList", "generate-menu", R"({"CapMode": 3})", R"("CapMode" is 3, out of range 0..2)"},
    {"ImgSizeBeyondList", "generate-menu", R"({"ImgSize": 7})", R"("ImgSize" is 7, out of range 0..2)"},
    {"ImageSizeBeyondList", "generate-4g", R"({"bySendImgSize": 9})", R"("bySendImgSize" is 9, out of range 0..1)"},
    {"PortBeyondItsDigits", "generate-4g", R"({"sFtpSet": {"iPort": 100000000}})",
     R"("sFtpSet.iPort" is 100000000, out of range 0..99999999)"},
    {"WordAbove65535", "generate-4g", R"({"uwDebugPort": 65536})", R"("uwDebugPort" is 65536)"},
    {"Int32Above", "generate-4g", R"({"sSmtpSet": {"iPort": 2147483648}})", R"("sSmtpSet.iPort" is 2147483648)"},
    {"HugeUnsigned", "generate-menu", R"({"ClockYear": 18446744073709551615})", R"("ClockYear" is 18446744073709551615)"},
    {"FractionForByte", "generate-4g", R"({"bySendMode": 1.5})", R"("bySendMode" must be an integer)"},
    {"StringForNumber", "generate-4g", R"({"byRemoteInterval": "5"})", R"("byRemoteInterval" must be an integer)"},
    {"NumberForString", "generate-4g", R"({"szRemoteEmail": 5})", R"("szRemoteEmail" must be a string)"},
    {"NumberForGroup", "generate-4g", R"({"sTime": 5})", R"("sTime" must be an object)"},
    {"ShortArray", "generate-menu", R"({"SerialChar": [1, 2, 3]})", R"("SerialChar" must be an array of 4)"},
    {"BoolForFlag", "generate-4g", R"({"commandBox": 1})", R"("commandBox" must be true or false)"},
    {"NotAnObject", "generate-4g", R"([1, 2])", "top level must be a JSON object"},
    {"Malformed", "generate-4g", R"({"bySendBy": 0,})", "malformed JSON"},
    {"Empty", "generate-menu", "", "malformed JSON"},
    {"DuplicateKey", "generate-4g", R"({"bySendBy": 0, "bySendBy": 2})", R"(duplicate key "bySendBy")"},
    {"NoSuchChannel", "generate-4g", R"({"bySendBy": 5})", R"("bySendBy" is 5, out of range 0..4)"},
    {"StructFlagNot22", "generate-4g", R"({"uwStructFlag": 23})", R"("uwStructFlag" is 23, out of range 22..22)"},
    {"OperatorBeyondCountry", "generate-4g", R"({"bySendBy": 0, "byOperatorCountry": 14, "byOperator": 1})",
     R"("byOperator" is 1; country 14 has operators 0..0)"},
    {"CountryAbove43", "generate-4g", R"({"byOperatorCountry": 44})", R"("byOperatorCountry" is 44)"},
    {"DirectionAbove1", "generate-4g", R"({"sLatitude": {"byDir": 2}})", R"("sLatitude.byDir" is 2, out of range 0..1)"},
    {"LetterInRemotePhone", "generate-4g", R"({"szRemotePhoneNum": "12a45"})", "only the characters 0123456789+"},
    {"ClockModeThree", "generate-menu", R"({"ClockCtrl": 3})", R"("ClockCtrl" is 3, out of range 0..2)"},
    {"ZoneAbove31", "generate-menu", R"({"timeZoneIndex": 32})", R"("timeZoneIndex" is 32)"},
    {"ZoneNotANumber", "generate-menu", R"({"timeZoneIndex": "8"})", R"("timeZoneIndex" must be an integer)"},
    {"InputClockNoDate", "generate-menu", R"({"ClockCtrl": 1, "ClockYear": 2097, "ClockMonth": 2, "ClockDay": 29})",
     "clock mode Input needs a valid"},
    {"BadTimeShape", "generate-4g", R"({"bySendBy": 0})", "--time \"2026-3-4T05:06:07\" is not of the form", "2026-3-4T05:06:07"},
    {"BadTimeDay", "generate-menu", R"({})", "--time \"2026-02-29T00:00:00\" is not a valid time", "2026-02-29T00:00:00"},
    {"BadTimeHour", "generate-4g", R"({"bySendBy": 0})", "is not a valid time", "2026-03-04T24:00:00"},
    {"CenturyNotLeap", "generate-4g", R"({"bySendBy": 0})", "--time \"1900-02-29T00:00:00\" is not a valid time",
     "1900-02-29T00:00:00"},
};

// Joins the tool fixture with gtest parameters, so each BadCase runs as its own named test.
class BadInputTest : public ToolTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInputTest, IsRejectedWithOneLineAndTheCardUntouched) {
    const BadCase& c = GetParam();
    const auto dir = card();
    // Three known bytes in both card files let the test see whether either file was rewritten,
    // truncated or replaced.
    const std::vector<uint8_t> old = {1, 2, 3};
    WriteAll(dir / "CFG.BIN", old);
    WriteAll(dir / "menu.dat", old);

    const ToolRun run = RunCli({c.command, dir.string(), "--from", input("bad.json", c.json), "--time", c.time});
    EXPECT_EQ(run.code, kExitBadInput);
    // rfind starting at position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(run.err.rfind("trailcfg-tool: ", 0), 0u) << run.err;
    // The first newline must also be the last character: exactly one line, ending in \n.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line: " << run.err;
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    EXPECT_TRUE(run.diag.empty()) << run.diag;
    // Exactly the two old files remain, so nothing new, such as a temporary file, is left in the
    // folder.
    EXPECT_EQ(filesIn(dir).size(), 2u);
    EXPECT_EQ(ReadAll(dir / "CFG.BIN"), old);
    EXPECT_EQ(ReadAll(dir / "menu.dat"), old);
}

// The name generator uses each case's name as the test name. Every name in the table is made of
// letters and digits only, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, BadInputTest, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Problems with paths and arguments are bad input too, and get the same exit code and single-line
// report as bad JSON.
TEST_F(ToolTest, MissingFoldersAndFilesAreBadInput) {
    const auto settings = input("s.json", R"({"bySendBy": 0})");
    // A folder inside the test's own directory that is never created.
    const std::string missing = (dir_.path() / "no-such-card").string();
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    const Case cases[] = {
        {{"generate-4g", missing, "--from", settings}, "folder \"" + missing + "\" does not exist"},
        {{"generate-menu", missing, "--from", settings}, "does not exist"},
        {{"generate-4g", settings, "--from", settings}, "is not a folder"},
        {{"generate-4g", card().string(), "--from", missing + ".json"}, "does not exist"},
        {{"generate-menu", card().string(), "--from", card().string()}, "is not a regular file"},
        {{"dump-cfg", missing}, "does not exist"},
        {{"dump-menu", missing}, "does not exist"},
        {{"generate-4g", std::string(260, 'd'), "--from", settings}, "longer than 259 characters"},
        {{"generate-4g", card().string()}, "--from is required"},
        {{"generate-menu", card().string(), "--from", settings, "--model", "3"}, "--model"},
        {{"show", settings, "--lang", "fr"}, "--lang"},
        {{"frobnicate"}, "trailcfg-tool: "},
        {{}, "subcommand"},
    };
    // SCOPED_TRACE tags every failure with the expected fragment, which tells the cases apart in
    // the output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const ToolRun run = RunCli(c.args);
        EXPECT_EQ(run.code, kExitBadInput);
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    // None of the cases writes anything into the card folder.
    EXPECT_EQ(filesIn(card()).size(), 0u);
}

// Names from a file or the command line reach the terminal with every
// control character escaped: a crafted key cannot ring, retitle or clear it.
TEST_F(ToolTest, ControlCharactersInNamesAreEscaped) {
    const auto dir = card();
    // The key holds ESC, BEL, a C1 control (U+009B) and DEL, all bytes a terminal may act on.
    const std::string crafted = input("k.json", R"({"\u001b]0;owned\u0007\u001b[2J\u009b\u007f": 1})");
    // The folder name also carries raw control bytes and is never created. In both runs the error
    // line must show such bytes escaped.
    const std::string folder = (dir_.path() / "a\x1b[31mb\x07").string();
    for (const auto& args : {std::vector<std::string>{"generate-4g", dir.string(), "--from", crafted},
                             std::vector<std::string>{"generate-4g", folder, "--from", crafted}}) {
        const ToolRun run = RunCli(args);
        EXPECT_EQ(run.code, kExitBadInput);
        // A bare '\r' is checked as well, since it would let later output overwrite the start of
        // the line.
        for (const char control : {'\x1b', '\x07', '\x7f', '\r'}) {
            EXPECT_EQ(run.err.find(control), std::string::npos) << run.err;
        }
        // U+009B is the two-byte UTF-8 sequence C2 9B, so it is searched for as a string and not
        // as one char.
        EXPECT_EQ(run.err.find("\xc2\x9b"), std::string::npos) << run.err;
        // The escapes are written as \x followed by two upper-case hex digits.
        EXPECT_NE(run.err.find("\\x1B"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

#ifdef __linux__
// A read that fails midway (EIO: /proc/self/mem at address 0 is a regular
// file that cannot be read) is told with the file's name.
TEST_F(ToolTest, AFailedReadNamesTheFile) {
    // A failed read is only required not to succeed, so any non-zero exit code passes.
    const ToolRun run = RunCli({"generate-4g", card().string(), "--from", "/proc/self/mem"});
    EXPECT_NE(run.code, kExitOk);
    EXPECT_NE(run.err.find("\"/proc/self/mem\": cannot be read: "), std::string::npos) << run.err;
    // The failure must be reported as a read error of the named file, not as a generic internal
    // error.
    EXPECT_EQ(run.err.find("internal error"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}
#endif

TEST_F(ToolTest, HelpListsTheExitCodes) {
    const ToolRun run = RunCli({"--help"});
    EXPECT_EQ(run.code, kExitOk);
    EXPECT_NE(run.out.find("Exit codes:"), std::string::npos);
    // The help text names code 3, the same value that the other tests expect as kExitBadInput.
    EXPECT_NE(run.out.find("3  bad arguments"), std::string::npos);
}

// The package version follows the "1,2,2,50" that the Main window shows.
TEST_F(ToolTest, VersionAndFullHelp) {
    const ToolRun version = RunCli({"--version"});
    EXPECT_EQ(version.code, kExitOk);
    // The output is exactly the name and the dotted version on one line, ending in a newline.
    EXPECT_EQ(version.out, "trailcfg-tool 1.2.2.50\n");
    // The manual page is made from --help-all: it must hold every command.
    const ToolRun help = RunCli({"--help-all"});
    EXPECT_EQ(help.code, kExitOk);
    // A subcommand missing from the --help-all output fails the loop, which reports that command's
    // name.
    for (const char* command : {"dump-cfg", "dump-menu", "show", "generate-4g", "generate-menu", "operators"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
    EXPECT_NE(help.out.find("--from"), std::string::npos);
}

}  // namespace
}  // namespace tool_test
