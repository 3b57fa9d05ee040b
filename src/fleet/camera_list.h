// The camera list: one row per camera with what sets it apart from the
// shared settings. A UTF-8 CSV file with a header row:
//
//   name,serial,longitude,latitude,sim
//   North ridge 1,NR01,E 120 05 06,N 30 15 00,13800000001
//   North ridge 2,NR02,-120.085,30.25,13800000002
//
// name and serial are needed; longitude, latitude and sim may be left out
// (a column or a cell), and the shared settings' values are kept. Every row
// is checked by the rules of the pages and the profile reader before any
// card is written.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/profile.h"
#include "base/safe_file.h"
#include "cfg_bin/send_settings.h"
#include "text/language.h"

namespace fleet {

struct CameraRow {
    int line = 0;        // in the list file (the header is line 1)
    std::string name;    // for the report and the screen
    std::string serial;  // 4 characters 0-9 A-Z: the camera's serial number, turned on
    std::optional<GeoCoord> longitude;
    std::optional<GeoCoord> latitude;
    std::optional<std::string> sim;  // the SIM card number of the cloud channel
};

// Where the list is wrong: its line and column, and why.
struct ListProblem {
    int line = 0;        // 0: the file as a whole
    std::string column;  // empty: the row as a whole
    const TextPair* reason = nullptr;
    std::vector<std::string> args;  // filled into reason's %s
    std::string text(int language) const;
};

struct CameraList {
    std::vector<CameraRow> rows;
    std::optional<ListProblem> problem;  // set: the list is refused whole
};

CameraList ParseCameraList(std::string_view text);
// text, when given, receives the file's bytes.
CameraList ReadCameraList(const std::filesystem::path& path, std::string* text = nullptr);

// The list as a table of cells: the columns in their file order (name,
// serial, longitude, latitude, sim), each row's cells as the file writes
// them (a column the file leaves out is empty). Cells from a list that
// ParseCameraList took.
std::vector<std::string> CameraListColumns();
// The most characters each column's cell takes as typed (0: no limit).
std::vector<int> CameraListLimits();
std::vector<std::vector<std::string>> CameraListCells(std::string_view text);
// A table of cells as a list file: the header with every column, then one
// line a row, the cells as they are. A table without line breaks in its
// cells has row i at line i + 2, so ParseCameraList of this text checks the
// table by the rules of a file and names its lines.
std::string CameraTableText(const std::vector<std::vector<std::string>>& rows);

// The list as a file: the header with every column, then one line a row.
std::string CameraListText(const std::vector<CameraRow>& rows);
Result WriteCameraList(const std::filesystem::path& path, const std::vector<CameraRow>& rows);

// "E 120 05 06" (or W) for a longitude, "N 30 15 00" (or S) for a latitude,
// or decimal degrees ("-120.085", negative for west or south); nothing when
// the text is neither or out of the coordinate's bounds.
std::optional<GeoCoord> ParseCoordinate(std::string_view text, bool longitude);
// The camera's form of a coordinate: "E 120 05 06".
std::string CoordinateText(const GeoCoord& coord, bool longitude);

// Puts one camera's values into the shared records: the serial number on
// with its characters, the coordinates and the cloud channel's SIM number
// where the row has them. Rows come checked from ParseCameraList.
void ApplyCamera(const CameraRow& row, profile::Profile& records);

// pattern with each "%s" replaced by the next of args.
std::string FillText(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace fleet
