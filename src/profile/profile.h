// A profile: both records of a camera (the 4G settings of CFG.BIN and the
// camera menu of menu.dat) in one versioned JSON object, so settings can be
// kept, passed to another PC and written to the next camera's card:
//
//   {"version": 1,
//    "sendSettings": {... as "show --json" prints a CFG.BIN, plus "commandBox"},
//    "cameraMenu":   {... as "show --json" prints a menu.dat}}
//
// Password fields (access point, mail, MMS, cloud, FTP) are written only
// when asked for; a profile with passwords is readable by its owner only.
// Reading is strict: the first bad field refuses the whole document.
#pragma once

#include <filesystem>
#include <string>

#include "menu_dat/menu_record.h"
#include "profile/record_fields.h"
#include "base/safe_file.h"
#include "cfg_bin/send_settings.h"

namespace profile {

inline constexpr int kProfileVersion = 1;
inline constexpr const char* kVersionKey = "version";
inline constexpr const char* kSendSettingsKey = "sendSettings";
inline constexpr const char* kCameraMenuKey = "cameraMenu";

struct Profile {
    SendSet sendSet{};         // as read from CFG.BIN: bySendBy without bit 7
    bool commandBox = false;   // "Do not use 22,60,61 command"
    MenuRecord menu{};         // ClockCtrl holds the clock mode only
    int timeZoneIndex = -1;    // 0..31 as menu.dat carries it; -1 none
};

// The profile as JSON. Only what reads back unchanged is written: a field
// out of its range, a string too long for it or not UTF-8 text (JSON could
// not carry it unchanged) is refused, naming it.
Result ProfileToJson(const Profile& profile, bool withPasswords, Json& document);

// Whether a document is a profile (it has "version") rather than one record.
bool IsProfileDocument(const Json& document);

// Takes a profile document into `profile`; keys it does not carry keep the
// values `profile` holds (a profile without passwords keeps the caller's).
// Strings are stored as their pages store them (cuts: the keys taken
// shorter). Refuses the first bad field, a value outside its list or limits
// included, naming it; `profile` is then unchanged.
Result ApplyProfileJson(const Json& document, Profile& profile, CutKeys* cuts = nullptr);

// One record of a document: the part of a profile, or a whole document in
// the shape "show --json" prints for that file. Same rules as above.
Result ApplySendSettingsJson(const Json& document, SendSet& record, bool& commandBox, CutKeys* cuts = nullptr);
Result ApplyCameraMenuJson(const Json& document, MenuRecord& record, int& timeZoneIndex);

// Reads a profile file into `profile` (changed only on success).
Result ReadProfileFile(const std::filesystem::path& path, Profile& profile);

// Saves the profile through a temporary file and a rename, so a failed save
// leaves an existing file as it was; owner-only with passwords. A failed
// save gives its save problem.
Result WriteProfileFile(const std::filesystem::path& path, const Profile& profile, bool withPasswords);

// Which card files a folder held.
struct CardFiles {
    bool cfgBin = false;
    bool menuDat = false;
};

// One card file read with the checks of its page's first opening (size,
// structure flag), decoded into the record; false when it is missing or
// fails them (the record is then unchanged). zone: the menu.dat's time
// zone, or -1 when it carries none. A Video Length beyond its list is read
// as ten seconds, as the Camera setup page's first opening reads it.
bool ReadCardCfgBin(const std::filesystem::path& file, SendSet& record);
bool ReadCardMenuDat(const std::filesystem::path& file, MenuRecord& record, int& zone);

// Reads CFG.BIN and menu.dat of a folder with the checks of the pages' first
// openings (size, structure flag; a Video Length beyond its list is ten
// seconds) and takes them into `profile`. A missing file is skipped (its
// part keeps its values); one that is there but fails the checks refuses
// the folder (BadCardFile naming it), as does a folder with neither file
// (NoCardFiles) and a field outside its list or limits (OutOfRange naming
// it). `profile` is changed only on success.
Result ReadCardFolder(const std::filesystem::path& folder, Profile& profile, CardFiles& found);

}  // namespace profile
