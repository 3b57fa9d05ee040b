/*
 * Prints a CFG.BIN or a menu.dat, as JSON or as caption lines, telling the two apart by file size
 * alone. RunShow checks the path and reads its size, then hands off to ShowCfg or ShowMenu. Each
 * of these reads exactly that many bytes, decodes them with the stores' diagnostic lines muted,
 * and renders the decoded record through its field layout. Each also adds one entry that is not a
 * record field: the app flag after bySendBy, or the time zone after ClockCtrl.
 */
#include <cstring>
#include <filesystem>
#include <system_error>

#include "menu_dat/menu_store.h"
#include "cfg_bin/byte_transform.h"
#include "cfg_bin/cfg_bin_store.h"
#include "profile/record_fields.h"
#include "profile/value_captions.h"
#include "base/save_dir.h"
#include "tool/commands.h"
#include "tool/tool_args.h"
#include "tool/tool_error.h"
#include "tool/tool_input.h"

namespace tool {

namespace {

using namespace profile;

// The failure names the byte count that the file could not supply.
int Unreadable(const std::string& file, std::size_t size, std::ostream& err) {
    return Fail(err, kExitFailed, Quoted(file) + " cannot be read as " + std::to_string(size) + " bytes");
}

// Indented by two spaces, with key order as the Json object holds it.
void Print(const Json& object, std::ostream& out) {
    // Bytes that are not UTF-8 (a record may carry any) become U+FFFD.
    out << object.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

void Print(const std::vector<ViewLine>& lines, std::ostream& out) {
    for (const auto& line : lines) out << line.name << ": " << line.value << '\n';
}

int ShowCfg(const ShowOptions& options, std::ostream& out, std::ostream& err) {
    uint8_t image[kSendSetSize];
    if (!ReadExactFile(Utf8Path(options.file), image)) return Unreadable(options.file, sizeof image, err);
    // The app flag is read from the raw image's first byte, decoded, and is shown as its own entry
    // next to bySendBy.
    const bool appFlag = (DecodeByte(image[0]) & IF_SEND_BY_APP_SET_FLG) != 0;
    SendSet record{};
    int decoded;
    {
        DiagMute mute;
        decoded = DecodeCfgImage(image, record);
    }
    // A decode result other than 1 means the file has the size of a CFG.BIN but not its structure,
    // which is bad input.
    if (decoded != 1) {
        return Fail(err, kExitBadInput, Quoted(options.file) + " is not a CFG.BIN: its structure flag is not 22");
    }
    // Both renderings read the decoded record through the field layout as raw bytes.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    if (options.json) {
        Json object = RecordToJson(SendSetLayout(), bytes, options.withPasswords);
        InsertAfter(object, "bySendBy", "IF_SEND_BY_APP_SET_FLG", appFlag);
        Print(object, out);
    } else {
        auto lines =
            RecordToLines(SendSetLayout(), {options.language, options.cameraModel, bytes, options.withPasswords});
        InsertLineAfter(lines, "bySendBy", {"IF_SEND_BY_APP_SET_FLG", appFlag ? "1" : "0"});
        Print(lines, out);
    }
    return kExitOk;
}

int ShowMenu(const ShowOptions& options, std::ostream& out, std::ostream& err) {
    uint8_t image[kMenuRecordSize];
    if (!ReadExactFile(Utf8Path(options.file), image)) return Unreadable(options.file, sizeof image, err);
    MenuRecord record{};
    int timeZoneIndex = -1;  // stays -1 when the file carries no zone
    {
        DiagMute mute;
        DecodeMenuImage(image, record, timeZoneIndex);
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    if (options.json) {
        Json object = RecordToJson(MenuLayout(), bytes);
        // A file without a zone shows null rather than leaving the key out.
        InsertAfter(object, "ClockCtrl", "timeZoneIndex", timeZoneIndex >= 0 ? Json(timeZoneIndex) : Json(nullptr));
        Print(object, out);
    } else {
        auto lines = RecordToLines(MenuLayout(), {options.language, options.cameraModel, bytes});
        std::string zone = "not set";
        // An index with no zone text is shown as its number, and a missing zone reads "not set".
        if (timeZoneIndex >= 0) zone = TimeZoneText(timeZoneIndex).value_or(std::to_string(timeZoneIndex));
        InsertLineAfter(lines, "ClockCtrl", {"timeZoneIndex", zone});
        Print(lines, out);
    }
    return kExitOk;
}

}  // namespace

// A size query that fails is a failed exit, and a size that matches neither record is bad input.
int RunShow(const ShowOptions& options, std::ostream& out, std::ostream& err) {
    CheckRegularFile(options.file);
    std::error_code ec;
    const auto size = std::filesystem::file_size(Utf8Path(options.file), ec);
    if (ec) return Fail(err, kExitFailed, Quoted(options.file) + " cannot be read: " + ec.message());
    if (size == kSendSetSize) return ShowCfg(options, out, err);
    if (size == kMenuRecordSize) return ShowMenu(options, out, err);
    return Fail(err, kExitBadInput, Quoted(options.file) + " is " + std::to_string(size) +
                                        " bytes long: neither a CFG.BIN (1320 bytes) nor a menu.dat (44 bytes)");
}

}  // namespace tool
