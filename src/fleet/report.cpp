/*
 * Keeps the run's report as CSV: ReportText writes a fixed header and one line per ReportLine, and
 * ParseReport takes the same text back. Report::load() takes an earlier file's lines, and add()
 * appends one and rewrites the whole file through SaveFileReplacing.
 */
#include "fleet/report.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "fleet/csv.h"

namespace fleet {

namespace {

// Cell order matches ReportLine's fields; ParseReport demands this exact header row.
const std::vector<std::string> kHeader = {"time",           "camera",          "serial", "card_label", "volume_serial",
                                          "cfg_bin_sha256", "menu_dat_sha256", "result", "message"};

// A spreadsheet would run a cell starting with one of these as a formula.
std::string Inert(const std::string& text) {
    // Only typed cells (camera name, card label, message) go through this; one apostrophe is put
    // in front.
    if (!text.empty() && std::string_view("=+-@").find(text[0]) != std::string_view::npos) return "'" + text;
    return text;
}

}  // namespace

std::filesystem::path ReportPathFor(const std::filesystem::path& cameraList) {
    std::filesystem::path report = cameraList;
    // Same directory, stem kept: "lists.v2.csv" gives "lists.v2-report.csv".
    report.replace_filename(cameraList.stem().string() + "-report.csv");
    return report;
}

std::string TimeText(const LocalTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

std::string ReportText(const std::vector<ReportLine>& lines) {
    std::string text = CsvLine(kHeader);
    for (const ReportLine& l : lines) {
        text += CsvLine({l.time, Inert(l.camera), l.serial, Inert(l.cardLabel), l.volumeSerial, l.cfgBinSha256,
                         l.menuDatSha256, l.result, Inert(l.message)});
    }
    return text;
}

std::optional<std::vector<ReportLine>> ParseReport(std::string_view text) {
    const CsvText csv = ParseCsv(text);
    if (csv.unclosedQuoteLine != 0 || csv.rows.empty() || csv.rows[0].fields != kHeader) return std::nullopt;
    // Strips one leading apostrophe from the cells Inert may have marked, whether Inert added it
    // or not.
    const auto plain = [](const std::string& cell) { return cell.starts_with('\'') ? cell.substr(1) : cell; };
    std::vector<ReportLine> lines;
    for (std::size_t r = 1; r < csv.rows.size(); ++r) {
        const std::vector<std::string>& f = csv.rows[r].fields;
        // A single row with another cell count rejects the whole report.
        if (f.size() != kHeader.size()) return std::nullopt;
        lines.push_back({f[0], plain(f[1]), f[2], plain(f[3]), f[4], f[5], f[6], f[7], plain(f[8])});
    }
    return lines;
}

bool Report::load() {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return true;
    std::ifstream in(path_, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto lines = ParseReport(text);
    // Reaching end of file is the normal finish; any other stream failure refuses the file.
    if (!in.good() && !in.eof()) return false;
    if (!lines) return false;
    // lines_ is replaced only once the file is both read and parsed.
    lines_ = std::move(*lines);
    return true;
}

Result Report::add(ReportLine line) {
    // The line stays in memory when the save fails, so the next add() writes it too.
    lines_.push_back(std::move(line));
    const std::string text = ReportText(lines_);
    return SaveFileReplacing(path_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace fleet
