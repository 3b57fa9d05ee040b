// generate-menu: the Camera setup page's "Generate" without the page. The
// JSON gives the record (as "show --json" prints a menu.dat) plus the
// time-zone index; the record goes through what PageToRecord does to the
// clock, then menu.dat is written, read back and compared byte for byte.
#include <cstring>
#include <string_view>

#include "menu_dat/menu_record.h"
#include "menu_dat/menu_store.h"
#include "cfg_bin/byte_transform.h"
#include "base/local_time.h"
#include "base/safe_file.h"
#include "base/save_dir.h"
#include "cfg_bin/store_file.h"
#include "tool/commands.h"
#include "profile/profile.h"
#include "tool/tool_args.h"
#include "tool/tool_error.h"
#include "tool/tool_input.h"

namespace tool {

namespace {


// A typed clock as the page's range checks leave it.
void CheckInputClock(const MenuRecord& record, const std::string& source) {
    const bool valid = record.ClockYear >= 2016 && record.ClockYear <= 2099 && record.ClockMonth >= 1 &&
                       record.ClockMonth <= 12 && record.ClockDay >= 1 &&
                       record.ClockDay <= DaysInMonth(record.ClockYear, record.ClockMonth) && record.ClockHour <= 23 &&
                       record.ClockMinute <= 59 && record.ClockSecond <= 59;
    if (!valid) {
        BadInput(source + ": clock mode Input needs a valid ClockYear (2016..2099), ClockMonth, ClockDay, "
                          "ClockHour, ClockMinute and ClockSecond");
    }
}

}  // namespace

MenuRecord PrepareMenu(MenuRecord record, int timeZoneIndex, const LocalTime& time, const std::string& source) {
    // No zone: the PC's. A zone above 24 (the five bits allow 31) is shown
    // by the page as UTC+00.
    if (timeZoneIndex < 0) timeZoneIndex = LocalTimeZoneIndex();
    if (timeZoneIndex > 24) timeZoneIndex = 12;
    const int mode = record.ClockCtrl & 0x03;
    if (mode == kClockAuto) {
        const LocalTime& t = time;
        record.ClockYear = static_cast<uint16_t>(t.year);
        record.ClockMonth = static_cast<uint8_t>(t.month);
        record.ClockDay = static_cast<uint8_t>(t.day);
        record.ClockHour = static_cast<uint8_t>(t.hour);
        record.ClockMinute = static_cast<uint8_t>(t.minute);
        record.ClockSecond = static_cast<uint8_t>(t.second);
    } else if (mode == kClockInput) {
        CheckInputClock(record, source);
    } else if (mode != kClockOff) {
        BadInput(source + ": key \"ClockCtrl\" has clock mode 3; the modes are 0 (Auto), 1 (Input), 2 (Off)");
    }
    record.ClockCtrl = ClockCtrlByte(timeZoneIndex, mode);
    return record;
}

int RunGenerateMenu(const GenerateOptions& options, std::ostream& err) {
    // Everything is checked before the save directory is touched.
    CheckSaveDir(options.dir);
    const LocalTime time = options.time.empty() ? PcLocalTime() : ParseTimeArg(options.time);
    const std::string source = Quoted(options.from);
    const Json document = ReadSettingsDocument(options.from);

    g_iCameraModel = options.cameraModel;
    SetMenuDefaults();
    MenuRecord record = g_sMenu;
    int timeZoneIndex = -1;
    NamingSource(source, [&] { profile::ApplyCameraMenuJson(document, record, timeZoneIndex); });
    const MenuRecord prepared = PrepareMenu(record, timeZoneIndex, time, source);
    if (options.checkCard && !CardCheckPasses(options.dir, options.language, err)) return kExitBadInput;
    return WriteMenu(prepared, options.dir);
}

int WriteMenu(const MenuRecord& record, const std::string& dir) {
    // The bytes that must end up on disk.
    uint8_t expectedImage[kMenuRecordSize];
    EncodeMenuImage(record, expectedImage);

    g_strSaveDir = dir;
    g_iTimeZoneIndex = (record.ClockCtrl >> 2) & 0x1F;
    g_sSavedClock = SavedClock{record.ClockYear,  record.ClockMonth,  record.ClockDay, record.ClockHour,
                               record.ClockMinute, record.ClockSecond};
    g_sMenu = record;
    const SaveResult written = WriteMenuDat();
    // A failed write is not read back: an older menu.dat could pass.
    if (!written) {
        throw ToolError(kExitFailed, std::string("menu.dat could not be written to ") + Quoted(dir) + ": " +
                                         SaveErrorText(written.error));
    }
    const bool same = ReadMenuDat() == 1 && FileHolds(SaveDirFile(kMenuDatName), expectedImage);
    if (!same) throw ToolError(kExitFailed, "menu.dat in " + Quoted(dir) + " did not read back as it was written");
    return kExitOk;
}

}  // namespace tool
