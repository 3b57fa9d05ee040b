// The report of a card run: one CSV line per card written or tried, kept
// next to the camera list and rewritten through the safe replace after
// every card, so a pulled cable or a crash loses no line. It holds no
// password, and a later run continues from it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/local_time.h"
#include "base/safe_file.h"

namespace fleet {

inline constexpr const char* kResultWritten = "written";
inline constexpr const char* kResultFailed = "failed";
inline constexpr const char* kResultSkipped = "skipped";

struct ReportLine {
    std::string time;  // "2026-05-04T09:30:00", the PC's local time
    std::string camera;
    std::string serial;
    std::string cardLabel;
    std::string volumeSerial;
    std::string cfgBinSha256;   // empty when no CFG.BIN was written
    std::string menuDatSha256;  // empty when no menu.dat was written
    std::string result;         // written, failed, skipped
    std::string message;
};

// The report file's name for a camera list: "cameras.csv" -> "cameras-report.csv".
std::filesystem::path ReportPathFor(const std::filesystem::path& cameraList);

std::string TimeText(const LocalTime& time);

std::string ReportText(const std::vector<ReportLine>& lines);
// The lines of a report text; nothing when it is not one.
std::optional<std::vector<ReportLine>> ParseReport(std::string_view text);

class Report {
public:
    explicit Report(std::filesystem::path path) : path_(std::move(path)) {}
    // Takes the lines of an earlier run from the file, when there is one.
    // False when the file is there but is not a report (nothing is taken).
    bool load();
    // Adds a line and rewrites the file.
    Result add(ReportLine line);
    const std::vector<ReportLine>& lines() const { return lines_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::vector<ReportLine> lines_;
};

}  // namespace fleet
