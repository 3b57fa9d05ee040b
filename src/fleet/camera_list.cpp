/*
 * Reads, checks and writes the CSV list of cameras with columns name, serial, longitude, latitude
 * and sim, and copies a checked row into a camera's profile records. ParseCameraList checks UTF-8,
 * splits rows with ParseCsv, maps header names with ReadHeader, then checks each row with ReadCell
 * and CheckRepeats; the first problem stops parsing, empties the rows and is the only one
 * reported. Coordinates are read as a direction letter with degrees, minutes and seconds or as
 * signed decimal degrees, and CoordinateText writes the letter form back. CameraListCells and
 * CameraTableText pass raw cells through without checks.
 */
#include "fleet/camera_list.h"

#include "cfg_bin/send_fields.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "fleet/csv.h"
#include "profile/record_fields.h"
#include "profile/value_captions.h"
#include "cfg_bin/geo_coord.h"
#include "cfg_bin/send_fields.h"
#include "base/string_field.h"
#include "text/fleet_texts.h"

namespace fleet {

namespace {

// The position of each name here is its Column value; a header cell must match a name exactly
// after trimming, including case.
constexpr std::string_view kColumns[] = {"name", "serial", "longitude", "latitude", "sim"};
enum Column { kName, kSerial, kLongitude, kLatitude, kSim, kColumnCount };
// 4 << 20 is 4194304 bytes; a larger file is reported unreadable before any of it is read.
constexpr std::size_t kMaxListBytes = std::size_t{4} << 20;  // far above any real list

ListProblem Problem(int line, std::string column, const TextPair& reason, std::vector<std::string> args = {}) {
    return ListProblem{line, std::move(column), &reason, std::move(args)};
}

// The lead byte gives the sequence length (below 0x80 one, 0xC2..0xDF two, 0xE0..0xEF three,
// 0xF0..0xF4 four, anything else fails) and each following byte must start with bits 10. For
// example C3 A9 passes, while a lone 0x80 or a sequence cut off by the end fails.
bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                                   : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
        if (length == 0 || at + length > text.size()) return false;
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
        }
        at += length;
    }
    return true;
}

// Only spaces and tabs are removed, so a carriage return stays part of the cell.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The serial number's characters as the camera menu's list positions (the
// alphabet of the menu.dat field's captions).
std::optional<std::vector<int>> SerialPositions(std::string_view serial) {
    // Exactly four characters; each must equal a caption of profile::SerialCharText, and its
    // position is the first v whose caption matches. The search ends at the first v with no
    // caption, so a character outside that alphabet yields no positions.
    if (serial.size() != 4) return std::nullopt;
    std::vector<int> positions;
    for (const char c : serial) {
        int found = -1;
        for (int v = 0; found < 0; ++v) {
            const auto caption = profile::SerialCharText(v, profile::ViewContext{});
            if (!caption) break;
            if (*caption == std::string(1, c)) found = v;
        }
        if (found < 0) return std::nullopt;
        positions.push_back(found);
    }
    return positions;
}

// The most characters of the cloud channel's SIM number the page takes.
int SimLength() { return SendRule("sFenCloudSet.szSimCardNum").typed; }

// Column positions from the header; a problem names the column.
std::optional<ListProblem> ReadHeader(const CsvRow& header, std::vector<int>& columnOf) {
    // columnOf maps each CSV field index to a Column. An unknown or repeated name fails at once,
    // naming that header cell; only name and serial are required.
    columnOf.assign(header.fields.size(), -1);
    std::vector<bool> seen(kColumnCount, false);
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string_view name = Trimmed(header.fields[i]);
        const auto* found = std::find(std::begin(kColumns), std::end(kColumns), name);
        if (found == std::end(kColumns)) return Problem(header.line, std::string(name), txt::kListUnknownColumn);
        const auto column = static_cast<int>(found - std::begin(kColumns));
        if (seen[column]) return Problem(header.line, std::string(name), txt::kListRepeatedColumn);
        seen[column] = true;
        columnOf[i] = column;
    }
    for (const Column needed : {kName, kSerial}) {
        if (!seen[needed]) return Problem(header.line, std::string(kColumns[needed]), txt::kListMissingColumn);
    }
    return std::nullopt;
}

// Cells arrive trimmed. Empty coordinate and SIM cells leave the row's optionals empty; an empty
// name fails, and an empty serial fails SerialPositions' length check.
std::optional<ListProblem> ReadCell(int column, std::string_view text, int line, CameraRow& row) {
    const std::string name(kColumns[column]);
    switch (column) {
        case kName:
            row.name = text;
            if (text.empty()) return Problem(line, name, txt::kListEmptyName);
            break;
        case kSerial:
            row.serial = text;
            if (!SerialPositions(text)) return Problem(line, name, txt::kListBadSerial);
            break;
        case kLongitude:
        case kLatitude: {
            if (text.empty()) break;
            const bool longitude = column == kLongitude;
            const auto coord = ParseCoordinate(text, longitude);
            if (!coord) return Problem(line, name, longitude ? txt::kListBadLongitude : txt::kListBadLatitude);
            (longitude ? row.longitude : row.latitude) = coord;
            break;
        }
        // Only kSim reaches here, since ReadHeader stores no other Column value. The cell may hold
        // only characters of kDigits, at most SimLength() of them, and the message is given that
        // limit.
        default:
            if (text.empty()) break;
            if (text.find_first_not_of(kDigits) != std::string_view::npos ||
                static_cast<int>(text.size()) > SimLength())
                return Problem(line, name, txt::kListBadSim, {std::to_string(SimLength())});
            row.sim = std::string(text);
            break;
    }
    return std::nullopt;
}

// A name or serial number seen before: the problem names this row.
std::optional<ListProblem> CheckRepeats(const CameraRow& row, std::map<std::string, int>& names,
                                        std::map<std::string, int>& serials) {
    if (const auto [it, fresh] = names.emplace(row.name, row.line); !fresh)
        return Problem(row.line, "name", txt::kListRepeatedName, {std::to_string(it->second)});
    if (const auto [it, fresh] = serials.emplace(row.serial, row.line); !fresh)
        return Problem(row.line, "serial", txt::kListRepeatedSerial, {std::to_string(it->second)});
    return std::nullopt;
}

}  // namespace

// Each "%s" takes the next argument in order; once they run out, further "%s" stay as written, and
// surplus arguments are dropped. For example "%s at %s" with {"3"} gives "3 at %s".
std::string FillText(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern.compare(at, 2, "%s") == 0 && next < args.size()) {
            out += args[next++];
            ++at;
        } else {
            out += pattern[at];
        }
    }
    return out;
}

std::string ListProblem::text(int language) const {
    std::string why = FillText(Tr(*reason, language), args);
    if (line == 0) return why;
    if (column.empty()) return FillText(Tr(txt::kListAtLine, language), {std::to_string(line), why});
    return FillText(Tr(txt::kListAtColumn, language), {std::to_string(line), column, why});
}

// The letter form, such as "E 12 30 05", takes E or W for longitude and N or S for latitude in
// either case, then exactly three digit-only parts of at most 3, 2 and 2 digits. The decimal form
// takes an optional sign, digits and at most one dot, not leading, within 16 characters. Both
// forms end in CoordinateValid.
std::optional<GeoCoord> ParseCoordinate(std::string_view text, bool longitude) {
    const CoordinateAxis axis = longitude ? CoordinateAxis::Longitude : CoordinateAxis::Latitude;
    text = Trimmed(text);
    if (text.empty()) return std::nullopt;
    GeoCoord coord{};
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (std::isalpha(static_cast<unsigned char>(first)) != 0) {
        const std::string_view directions = longitude ? "EW" : "NS";
        const std::size_t dir = directions.find(first);
        if (dir == std::string_view::npos) return std::nullopt;
        std::istringstream parts{std::string(text.substr(1))};
        std::string part[4];
        if (!(parts >> part[0] >> part[1] >> part[2]) || (parts >> part[3])) return std::nullopt;
        unsigned values[3] = {};
        for (int i = 0; i < 3; ++i) {
            if (part[i].size() > (i == 0 ? 3U : 2U) || part[i].find_first_not_of(kDigits) != std::string::npos)
                return std::nullopt;
            values[i] = static_cast<unsigned>(std::stoul(part[i]));
        }
        coord = GeoCoord{static_cast<uint8_t>(dir), static_cast<uint8_t>(values[0]), static_cast<uint8_t>(values[1]),
                         static_cast<uint8_t>(values[2])};
    } else {
        // For example -12.5 becomes 45000 seconds: byDeg 12, byMin 1800 / 60 = 30, bySec 0, byDir
        // 1. The sign is dropped when the rounded value is 0, so "-0" gives direction 0.
        const bool negative = text[0] == '-';
        if (text[0] == '-' || text[0] == '+') text.remove_prefix(1);
        if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos ||
            text.front() == '.' || std::count(text.begin(), text.end(), '.') > 1 || text.size() > 16)
            return std::nullopt;
        double degrees = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), degrees).ec != std::errc{}) return std::nullopt;
        // The sign was removed above, so only the upper bound is compared here.
        if (degrees > WholeDegrees(axis)) return std::nullopt;
        // The camera keeps whole seconds.
        const auto seconds = static_cast<long>(std::lround(degrees * 3600));
        coord = GeoCoord{static_cast<uint8_t>(negative && seconds != 0 ? 1 : 0), static_cast<uint8_t>(seconds / 3600),
                         static_cast<uint8_t>(seconds % 3600 / 60), static_cast<uint8_t>(seconds % 60)};
    }
    if (!CoordinateValid(axis, coord)) return std::nullopt;
    return coord;
}

// byDir & 1 picks the letter; output such as "W 12 30 00" is the letter form ParseCoordinate
// reads, so a written coordinate reads back unchanged.
std::string CoordinateText(const GeoCoord& coord, bool longitude) {
    char text[24];
    const char dir = (longitude ? "EW" : "NS")[coord.byDir & 1];
    std::snprintf(text, sizeof text, "%c %u %02u %02u", dir, coord.byDeg, coord.byMin, coord.bySec);
    return text;
}

CameraList ParseCameraList(std::string_view text) {
    CameraList list;
    if (!IsUtf8(text)) {
        list.problem = Problem(0, {}, txt::kListNotUtf8);
        return list;
    }
    const CsvText csv = ParseCsv(text);
    if (csv.unclosedQuoteLine != 0) {
        list.problem = Problem(0, {}, txt::kListUnclosedQuote, {std::to_string(csv.unclosedQuoteLine)});
        return list;
    }
    if (csv.rows.size() < 2) {
        list.problem = Problem(0, {}, txt::kListNoCameras);
        return list;
    }
    std::vector<int> columnOf;
    if (auto problem = ReadHeader(csv.rows[0], columnOf)) {
        list.problem = std::move(problem);
        return list;
    }
    std::map<std::string, int> names;
    std::map<std::string, int> serials;
    for (std::size_t r = 1; r < csv.rows.size(); ++r) {
        const CsvRow& csvRow = csv.rows[r];
        CameraRow row;
        row.line = csvRow.line;
        std::optional<ListProblem> problem;
        // A row with more or fewer fields than the header fails before its cells are read; the
        // message gives both counts.
        if (csvRow.fields.size() != columnOf.size()) {
            problem = Problem(row.line, {}, txt::kListFieldCount,
                              {std::to_string(csvRow.fields.size()), std::to_string(columnOf.size())});
        }
        for (std::size_t i = 0; !problem && i < columnOf.size(); ++i)
            problem = ReadCell(columnOf[i], Trimmed(csvRow.fields[i]), row.line, row);
        if (!problem) problem = CheckRepeats(row, names, serials);
        // One bad row discards every row already read, so a list is accepted whole or not at all.
        if (problem) {
            list.problem = std::move(problem);
            list.rows.clear();
            return list;
        }
        list.rows.push_back(std::move(row));
    }
    return list;
}

// Size, regular-file and open checks all come before reading; bytes receives the raw text even
// when parsing then reports a problem.
CameraList ReadCameraList(const std::filesystem::path& path, std::string* bytes) {
    CameraList list;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || size > kMaxListBytes || !std::filesystem::is_regular_file(path, ec) || !in) {
        list.problem = Problem(0, {}, txt::kListUnreadable);
        return list;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        list.problem = Problem(0, {}, txt::kListUnreadable);
        return list;
    }
    if (bytes != nullptr) *bytes = text;
    return ParseCameraList(text);
}

std::vector<std::string> CameraListColumns() { return {std::begin(kColumns), std::end(kColumns)}; }

// One entry per column in kColumns order: 4 for serial, matching SerialPositions, SimLength() for
// sim and 0 for the rest.
std::vector<int> CameraListLimits() { return {0, 4, 0, 0, SimLength()}; }

// Only the header is checked, and a header ReadHeader refuses gives no rows. Each row gets
// kColumnCount cells placed by column, so the output follows kColumns order whatever the file's
// order; absent columns stay empty and fields beyond the header are dropped.
std::vector<std::vector<std::string>> CameraListCells(std::string_view text) {
    const CsvText csv = ParseCsv(text);
    std::vector<int> columnOf;
    if (csv.rows.empty() || ReadHeader(csv.rows[0], columnOf)) return {};
    std::vector<std::vector<std::string>> rows;
    for (std::size_t r = 1; r < csv.rows.size(); ++r) {
        std::vector<std::string>& cells = rows.emplace_back(kColumnCount);
        const std::vector<std::string>& fields = csv.rows[r].fields;
        for (std::size_t i = 0; i < fields.size() && i < columnOf.size(); ++i)
            cells[static_cast<std::size_t>(columnOf[i])] = fields[i];
    }
    return rows;
}

std::string CameraTableText(const std::vector<std::vector<std::string>>& rows) {
    std::string text = CsvLine(CameraListColumns());
    for (const auto& row : rows) text += CsvLine(row);
    return text;
}

// Every row gets all five columns; absent coordinates and SIM become empty cells, and coordinates
// use the letter form.
std::string CameraListText(const std::vector<CameraRow>& rows) {
    std::string text = CsvLine({std::begin(kColumns), std::end(kColumns)});
    for (const CameraRow& row : rows) {
        text += CsvLine({row.name, row.serial, row.longitude ? CoordinateText(*row.longitude, true) : "",
                         row.latitude ? CoordinateText(*row.latitude, false) : "", row.sim.value_or("")});
    }
    return text;
}

Result WriteCameraList(const std::filesystem::path& path, const std::vector<CameraRow>& rows) {
    const std::string text = CameraListText(rows);
    return SaveFileReplacing(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// The row must have passed ReadCell: value() throws for a serial SerialPositions refuses. The
// serial switch is set to 1 along with the positions; the send JSON holds only the coordinates and
// SIM the row has, so absent ones are not passed to ApplyJson. The asserts are compiled out under
// NDEBUG.
void ApplyCamera(const CameraRow& row, profile::Profile& records) {
    profile::Json menu = {{"SerialSwitch", 1}, {"SerialChar", SerialPositions(row.serial).value()}};
    // Rows come checked with the fields' own rules: neither record refuses them.
    [[maybe_unused]] const Result menuTaken =
        profile::ApplyJson(profile::MenuLayout(), menu, reinterpret_cast<uint8_t*>(&records.menu));
    assert(menuTaken);
    profile::Json send = profile::Json::object();
    const auto coordinate = [](const GeoCoord& c) {
        return profile::Json{{"byDir", c.byDir}, {"byDeg", c.byDeg}, {"byMin", c.byMin}, {"bySec", c.bySec}};
    };
    if (row.longitude) send["sLongitude"] = coordinate(*row.longitude);
    if (row.latitude) send["sLatitude"] = coordinate(*row.latitude);
    if (row.sim) send["sFenCloudSet"] = {{"szSimCardNum", *row.sim}};
    [[maybe_unused]] const Result sendTaken =
        profile::ApplyJson(profile::SendSetLayout(), send, reinterpret_cast<uint8_t*>(&records.sendSet));
    assert(sendTaken);
}

}  // namespace fleet
