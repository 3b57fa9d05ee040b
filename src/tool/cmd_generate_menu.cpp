// generate-menu: the Camera setup page's "Generate" without the page. The
// JSON gives the record (as "show --json" prints a menu.dat) plus the
// time-zone index; GenerateMenu sets the clock, writes menu.dat, compares it
// byte for byte and reads it back.
#include <cstring>
#include <string_view>

#include "menu_dat/menu_fields.h"
#include "menu_dat/menu_record.h"
#include "generation/generate_menu.h"
#include "base/local_time.h"
#include "base/safe_file.h"
#include "base/save_dir.h"
#include "tool/commands.h"
#include "profile/profile.h"
#include "tool/tool_args.h"
#include "tool/tool_error.h"
#include "tool/tool_input.h"

namespace tool {

namespace {

// A typed clock as the page's range checks leave it.
void CheckInputClock(const MenuRecord& record, const std::string& source) {
    const int64_t values[6] = {record.ClockYear, record.ClockMonth,  record.ClockDay,
                               record.ClockHour, record.ClockMinute, record.ClockSecond};
    constexpr const FieldRule* kRules[6] = {&MenuRule("ClockYear"), &MenuRule("ClockMonth"),
                                            &MenuRule("ClockDay"),  &MenuRule("ClockHour"),
                                            &MenuRule("ClockMinute"), &MenuRule("ClockSecond")};
    bool valid = true;
    for (int i = 0; i < 6; ++i) valid = valid && values[i] >= kRules[i]->typedMin && values[i] <= kRules[i]->typedMax;
    valid = valid && record.ClockDay <= DaysInMonth(record.ClockYear, record.ClockMonth);
    if (!valid) {
        BadInput(source + ": clock mode Input needs a valid ClockYear (" + std::to_string(kClockYearMin) + ".." +
                 std::to_string(kClockYearMax) + "), ClockMonth, ClockDay, ClockHour, ClockMinute and ClockSecond");
    }
}

}  // namespace

int CheckMenuInput(const MenuRecord& record, int timeZoneIndex, const std::string& source) {
    const int mode = record.ClockCtrl & 0x03;
    if (mode == kClockInput) {
        CheckInputClock(record, source);
    } else if (mode != kClockAuto && mode != kClockOff) {
        BadInput(source + ": key \"ClockCtrl\" has clock mode 3; the modes are 0 (Auto), 1 (Input), 2 (Off)");
    }
    // No zone: the PC's.
    return ShownTimeZone(timeZoneIndex < 0 ? LocalTimeZoneIndex() : timeZoneIndex);
}

int RunGenerateMenu(const GenerateOptions& options, std::ostream& err) {
    // Everything is checked before the save directory is touched.
    CheckSaveDir(options.dir);
    const LocalTime time = options.time.empty() ? PcLocalTime() : ParseTimeArg(options.time);
    const std::string source = Quoted(options.from);
    const Json document = ReadSettingsDocument(options.from);

    MenuRecord record = MenuDefaults(options.cameraModel);
    int timeZoneIndex = -1;
    RefuseNamingSource(source, profile::ApplyCameraMenuJson(document, record, timeZoneIndex));
    const int zone = CheckMenuInput(record, timeZoneIndex, source);
    if (options.checkCard && !CardCheckPasses(options.dir, options.language, err)) return kExitBadInput;
    return Finish(WriteMenu(record, zone, time, options.dir), err);
}

StepResult WriteMenu(const MenuRecord& record, int timeZoneIndex, const LocalTime& time, const std::string& dir) {
    const MenuOutcome outcome = GenerateMenu(record, timeZoneIndex, time, Utf8Path(dir));
    if (outcome.result) return {};
    // A failed write is not read back: an older menu.dat could pass.
    if (outcome.result.problem == Problem::NotVerified) {
        return Failed("menu.dat in " + Quoted(dir) + " did not read back as it was written");
    }
    return Failed("menu.dat could not be written to " + Quoted(dir) + ": " + SaveProblemText(outcome.result.problem));
}

}  // namespace tool
