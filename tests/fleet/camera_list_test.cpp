/*
 * Tests for the camera-list reader. ParseCameraList turns comma-separated text into rows or a
 * single problem (line, column, reason). ParseCoordinate and CoordinateText convert between the
 * two coordinate forms and the camera's whole-second form. ApplyCamera copies one row's filled
 * cells into a copy of the shared profile. WriteCameraList and ReadCameraList write rows to a file
 * and read them back.
 */
#include "fleet/camera_list.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/test_support.h"
#include "text/fleet_texts.h"

namespace {

using fleet::ParseCameraList;

// One refused list: the test name, the input text, and the line, column and reason the parser must
// report. The reason is compared by address, so it must point at the same TextPair constant the
// parser uses.
struct BadList {
    const char* what;
    const char* text;
    int line;
    const char* column;
    const TextPair* reason;
};

// Gives gtest the case name to print in place of the raw bytes of the struct.
void PrintTo(const BadList& c, std::ostream* os) { *os << c.what; }

// Parameterised fixture with no state of its own; each kBadLists entry runs
// IsRefusedNamingLineAndColumn once.
class BadListTest : public ::testing::TestWithParam<BadList> {};

// Each bad list is refused whole, naming the line (the header is line 1)
// and the column; a repeat is named at its second occurrence.
TEST_P(BadListTest, IsRefusedNamingLineAndColumn) {
    const BadList& c = GetParam();
    const fleet::CameraList list = ParseCameraList(c.text);
    ASSERT_TRUE(list.problem.has_value());
    // A list with any problem must come back with no rows, even when the rows before the bad line
    // were good.
    EXPECT_TRUE(list.rows.empty());
    EXPECT_EQ(list.problem->line, c.line);
    EXPECT_EQ(list.problem->column, c.column);
    EXPECT_EQ(list.problem->reason, c.reason);
}

const BadList kBadLists[] = {
    {"unknown_column", "name,serial,colour\nA,AB12,red\n", 1, "colour", &txt::kListUnknownColumn},
    {"no_serial_column", "name,sim\nA,123\n", 1, "serial", &txt::kListMissingColumn},
    {"column_twice", "name,serial,name\nA,AB12,B\n", 1, "name", &txt::kListRepeatedColumn},
    {"short_row", "name,serial,sim\nA,AB12\n", 2, "", &txt::kListFieldCount},
    {"empty_name", "name,serial\nA,AB12\n,AB13\n", 3, "name", &txt::kListEmptyName},
    {"serial_three_chars", "name,serial\nA,AB1\n", 2, "serial", &txt::kListBadSerial},
    {"serial_lowercase", "name,serial\nA,ab12\n", 2, "serial", &txt::kListBadSerial},
    {"serial_five_chars", "name,serial\nA,AB123\n", 2, "serial", &txt::kListBadSerial},
    {"longitude_north", "name,serial,longitude\nA,AB12,N 10 00 00\n", 2, "longitude", &txt::kListBadLongitude},
    {"longitude_past_180", "name,serial,longitude\nA,AB12,E 180 00 01\n", 2, "longitude", &txt::kListBadLongitude},
    {"longitude_minutes_60", "name,serial,longitude\nA,AB12,E 10 60 00\n", 2, "longitude", &txt::kListBadLongitude},
    {"decimal_past_180", "name,serial,longitude\nA,AB12,-180.01\n", 2, "longitude", &txt::kListBadLongitude},
    {"latitude_past_90", "name,serial,latitude\nA,AB12,90.5\n", 2, "latitude", &txt::kListBadLatitude},
    {"latitude_east", "name,serial,latitude\nA,AB12,E 10 00 00\n", 2, "latitude", &txt::kListBadLatitude},
    {"latitude_words", "name,serial,latitude\nA,AB12,north\n", 2, "latitude", &txt::kListBadLatitude},
    {"sim_letters", "name,serial,sim\nA,AB12,1380000x\n", 2, "sim", &txt::kListBadSim},
    // The page takes 16 digits and the record keeps 15; 17 are more than the page takes.
    {"sim_17_digits", "name,serial,sim\nA,AB12,12345678901234567\n", 2, "sim", &txt::kListBadSim},
    {"name_twice", "name,serial\nA,AB12\nB,AB13\nA,AB14\n", 4, "name", &txt::kListRepeatedName},
    {"serial_twice", "name,serial\nA,AB12\nB,AB13\nC,AB12\n", 4, "serial", &txt::kListRepeatedSerial},
    {"line_after_quoted_break", "name,serial\n\"North\nridge\",AB12\nB,??\n", 4, "serial", &txt::kListBadSerial},
    {"not_utf8", "name,serial\n\xff,AB12\n", 0, "", &txt::kListNotUtf8},
    {"unclosed_quote", "name,serial\n\"A,AB12\n", 0, "", &txt::kListUnclosedQuote},
    {"header_only", "name,serial\n", 0, "", &txt::kListNoCameras},
};
// The what strings become the test names, so each must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(CameraList, BadListTest, ::testing::ValuesIn(kBadLists),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(CameraList, ReadsEveryColumnInBothCoordinateForms) {
    // The header lists the columns in a shuffled order and the lines end in CRLF. The expected
    // line numbers show that the blank third line is still counted but gives no row.
    const fleet::CameraList list = ParseCameraList(
        "\xEF\xBB\xBFsim,latitude,name,serial,longitude\r\n"
        "13800000001,N 30 15 00,North ridge 1,NR01,E 120 05 06\r\n"
        "\r\n"
        ",-30.25,\"Creek, east\",NR02,-120.085\r\n"
        "13800000003,,溪边 3,NR03,\r\n");
    // The streamed message is built only when the assertion fails, and problem then has a value.
    ASSERT_FALSE(list.problem.has_value()) << list.problem->text(1);
    ASSERT_EQ(list.rows.size(), 3U);
    const fleet::CameraRow& first = list.rows[0];
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(first.name, "North ridge 1");
    EXPECT_EQ(first.sim, "13800000001");
    ASSERT_TRUE(first.longitude && first.latitude);
    EXPECT_EQ(fleet::CoordinateText(*first.longitude, true), "E 120 05 06");
    EXPECT_EQ(fleet::CoordinateText(*first.latitude, false), "N 30 15 00");
    const fleet::CameraRow& second = list.rows[1];
    EXPECT_EQ(second.line, 4);
    EXPECT_EQ(second.name, "Creek, east");
    EXPECT_FALSE(second.sim.has_value());
    // The decimal form converts as a worked check: -120.085 is 120 degrees plus 0.085 × 3600 = 306
    // s, which is 5 min 6 s, giving W 120 05 06. Likewise -30.25 gives 0.25 × 3600 = 900 s, which
    // is S 30 15 00.
    EXPECT_EQ(fleet::CoordinateText(*second.longitude, true), "W 120 05 06");
    EXPECT_EQ(fleet::CoordinateText(*second.latitude, false), "S 30 15 00");
    EXPECT_EQ(list.rows[2].name, "溪边 3");
    EXPECT_FALSE(list.rows[2].longitude.has_value());
}

TEST(CameraList, CoordinateEdges) {
    EXPECT_EQ(fleet::CoordinateText(*fleet::ParseCoordinate("W 180 00 00", true), true), "W 180 00 00");
    EXPECT_EQ(fleet::CoordinateText(*fleet::ParseCoordinate("S 89 59 59", false), false), "S 89 59 59");
    EXPECT_EQ(fleet::CoordinateText(*fleet::ParseCoordinate("90", false), false), "N 90 00 00");
    // Rounded to the whole second the camera keeps; -0 is east.
    EXPECT_EQ(fleet::CoordinateText(*fleet::ParseCoordinate("-0.0000001", true), true), "E 0 00 00");
    EXPECT_EQ(fleet::CoordinateText(*fleet::ParseCoordinate("179.9997", true), true), "E 179 59 59");
    EXPECT_EQ(fleet::CoordinateText(*fleet::ParseCoordinate("179.999999", true), true), "E 180 00 00");
    // Refused inputs: latitude past S 90 00 00, exponent notation, and a degree-minute form with
    // no seconds.
    EXPECT_FALSE(fleet::ParseCoordinate("S 90 00 01", false).has_value());
    EXPECT_FALSE(fleet::ParseCoordinate("1e2", true).has_value());
    EXPECT_FALSE(fleet::ParseCoordinate("E 120 05", true).has_value());
}

TEST(CameraList, ProblemTextInBothLanguages) {
    const fleet::CameraList list = ParseCameraList("name,serial\nA,AB12\nB,AB12\n");
    ASSERT_TRUE(list.problem.has_value());
    EXPECT_EQ(list.problem->text(1),
              fleet::FillText(Tr(txt::kListAtColumn, 1),
                              {"3", "serial", fleet::FillText(Tr(txt::kListRepeatedSerial, 1), {"2"})}));
    EXPECT_EQ(list.problem->text(0),
              fleet::FillText(Tr(txt::kListAtColumn, 0),
                              {"3", "serial", fleet::FillText(Tr(txt::kListRepeatedSerial, 0), {"2"})}));
}

TEST(CameraList, ApplyingARowChangesOnlyItsFields) {
    const fleet::CameraList list =
        ParseCameraList("name,serial,longitude,latitude,sim\nA,Z9A0,E 1 02 03,S 4 05 06,5551234\nB,0000,,,\n");
    ASSERT_FALSE(list.problem.has_value());
    profile::Profile shared;
    shared.sendSet.sLongitude = GeoCoord{1, 7, 7, 7};
    shared.sendSet.sLatitude = GeoCoord{0, 8, 8, 8};
    std::strcpy(shared.sendSet.sFenCloudSet.szSimCardNum, "999");
    shared.menu.ImgSize = 2;

    profile::Profile a = shared;
    fleet::ApplyCamera(list.rows[0], a);
    profile::Profile expected = shared;
    expected.menu.SerialSwitch = 1;
    // The expected bytes for serial Z9A0 are 35, 9, 10, 0: digits keep their value, and the
    // letters A and Z become 10 and 35. Applying a row also sets SerialSwitch to 1.
    const uint8_t chars[4] = {35, 9, 10, 0};
    std::memcpy(expected.menu.SerialChar, chars, 4);
    // The row's E and S give hemisphere fields 0 and 1, replacing the shared values.
    expected.sendSet.sLongitude = GeoCoord{0, 1, 2, 3};
    expected.sendSet.sLatitude = GeoCoord{1, 4, 5, 6};
    // The buffer is zeroed first because the memcmp below compares every byte, including those
    // after the terminator.
    std::memset(expected.sendSet.sFenCloudSet.szSimCardNum, 0, sizeof expected.sendSet.sFenCloudSet.szSimCardNum);
    std::strcpy(expected.sendSet.sFenCloudSet.szSimCardNum, "5551234");
    EXPECT_EQ(std::memcmp(&a.sendSet, &expected.sendSet, sizeof a.sendSet), 0);
    EXPECT_EQ(std::memcmp(&a.menu, &expected.menu, sizeof a.menu), 0);

    profile::Profile b = shared;
    fleet::ApplyCamera(list.rows[1], b);
    // Row B has only a name and serial, so its sendSet must stay byte-identical to the shared one.
    // The serial is still applied, as SerialSwitch shows.
    EXPECT_EQ(std::memcmp(&b.sendSet, &shared.sendSet, sizeof b.sendSet), 0);  // empty cells keep the shared values
    EXPECT_EQ(b.menu.SerialSwitch, 1);
}

TEST(CameraList, SavedListReadsBackTheSame) {
    const fleet::CameraList list = ParseCameraList(
        "name,serial,longitude,latitude,sim\n\"Creek, \"\"east\"\"\",NR01,E 120 05 06,,138\nB,NR02,,S 1 00 00,\n");
    ASSERT_FALSE(list.problem.has_value());
    const testing_support::TempDir dir;
    ASSERT_TRUE(fleet::WriteCameraList(dir.path() / "cameras.csv", list.rows));
    const fleet::CameraList again = fleet::ReadCameraList(dir.path() / "cameras.csv");
    ASSERT_FALSE(again.problem.has_value());
    EXPECT_EQ(fleet::CameraListText(again.rows), fleet::CameraListText(list.rows));
    EXPECT_EQ(again.rows[0].name, "Creek, \"east\"");
    EXPECT_EQ(fleet::ReadCameraList(dir.path() / "missing.csv").problem->reason, &txt::kListUnreadable);
}

}  // namespace
