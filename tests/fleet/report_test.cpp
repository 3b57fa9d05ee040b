/*
 * Tests the per-camera CSV report and the CSV helpers it is written with. Report::load treats a
 * missing file as an empty report but refuses a file that is not a report. Report::add appends a
 * line and rewrites the whole file, so a fresh Report loading the same path sees every line. The
 * CSV round trip checks that quoting keeps commas, quotes, line breaks, padding and empty fields
 * intact.
 */
#include "fleet/report.h"

#include <gtest/gtest.h>

#include "fleet/csv.h"
#include "support/test_support.h"

namespace {

TEST(Report, EachAddRewritesTheWholeFileAndReadsBack) {
    const testing_support::TempDir dir;
    // ReportPathFor puts "-report" before the extension of the camera list's name, so cameras.csv
    // gives cameras-report.csv.
    const auto path = fleet::ReportPathFor(dir.path() / "cameras.csv");
    EXPECT_EQ(path.filename(), "cameras-report.csv");
    fleet::Report report(path);
    ASSERT_TRUE(report.load());  // no file yet: an empty report
    const fleet::ReportLine first{"2026-05-04T09:30:00", "North ridge 1", "NR01", "CAM1", "1A2B-3C4D",
                                  std::string(64, 'a'), std::string(64, 'b'), fleet::kResultWritten, ""};
    const fleet::ReportLine second{"2026-05-04T09:31:00", "=cmd|' /C calc'!A0", "NR02", "", "", "", "",
                                   fleet::kResultFailed, "menu.dat could not be written: the card is full"};
    ASSERT_TRUE(report.add(first));
    ASSERT_TRUE(report.add(second));

    const std::string text(reinterpret_cast<const char*>(testing_support::ReadAll(path).data()),
                           testing_support::ReadAll(path).size());
    const fleet::CsvText csv = fleet::ParseCsv(text);
    // One header row, whose first field is "time", plus the two lines added.
    ASSERT_EQ(csv.rows.size(), 3U);
    EXPECT_EQ(csv.rows[0].fields[0], "time");
    EXPECT_EQ(csv.rows[1].fields[1], "North ridge 1");
    // The cell starts with '=', so it is stored with a leading apostrophe, and the parsed field
    // keeps that apostrophe.
    EXPECT_EQ(csv.rows[2].fields[1], "'=cmd|' /C calc'!A0");  // a spreadsheet shows it, never runs it

    fleet::Report again(path);
    ASSERT_TRUE(again.load());
    ASSERT_EQ(again.lines().size(), 2U);
    EXPECT_EQ(again.lines()[1].camera, second.camera);
    EXPECT_EQ(again.lines()[1].message, second.message);
    EXPECT_EQ(again.lines()[0].menuDatSha256, first.menuDatSha256);
}

TEST(Report, AFileThatIsNoReportIsNotTaken) {
    const testing_support::TempDir dir;
    const auto path = dir.path() / "notes.csv";
    // A plain two-field CSV with no report header, which load must refuse while leaving lines()
    // empty.
    testing_support::WriteAll(path, {'a', ',', 'b', '\n'});
    fleet::Report report(path);
    EXPECT_FALSE(report.load());
    EXPECT_TRUE(report.lines().empty());
}

TEST(Csv, FieldsNeedingQuotesRoundTrip) {
    const std::vector<std::string> fields = {"plain", "a,b", "say \"hi\"", "two\nlines", " padded ", ""};
    const fleet::CsvText csv = fleet::ParseCsv(fleet::CsvLine(fields) + fleet::CsvLine({"x"}));
    ASSERT_EQ(csv.rows.size(), 2U);
    EXPECT_EQ(csv.rows[0].fields, fields);
    EXPECT_EQ(csv.rows[1].line, 3);  // the quoted line break counts
}

}  // namespace
