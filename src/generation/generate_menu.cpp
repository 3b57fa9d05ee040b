/*
 * Writes MENU.DAT from a menu record, then checks it by comparing the file's bytes with the
 * encoded record and reading it back. An automatic clock takes the given time first, and the
 * clock-control byte is rebuilt from the time-zone index and mode. ClockOf reads a record's clock
 * back as a LocalTime, the reverse of SetClock.
 */
#include "generation/generate_menu.h"

#include <cstdint>
#include <utility>

#include "menu_dat/menu_store.h"
#include "cfg_bin/store_file.h"

namespace {

void SetClock(MenuRecord& record, const LocalTime& t) {
    record.ClockYear = static_cast<uint16_t>(t.year);
    record.ClockMonth = static_cast<uint8_t>(t.month);
    record.ClockDay = static_cast<uint8_t>(t.day);
    record.ClockHour = static_cast<uint8_t>(t.hour);
    record.ClockMinute = static_cast<uint8_t>(t.minute);
    record.ClockSecond = static_cast<uint8_t>(t.second);
}

}  // namespace

LocalTime ClockOf(const MenuRecord& record) {
    LocalTime time;
    time.year = record.ClockYear;
    time.month = record.ClockMonth;
    time.day = record.ClockDay;
    time.hour = record.ClockHour;
    time.minute = record.ClockMinute;
    time.second = record.ClockSecond;
    return time;
}

MenuOutcome GenerateMenu(const MenuRecord& record, int timeZoneIndex, const LocalTime& clock,
                         const std::filesystem::path& folder) {
    MenuOutcome outcome;
    MenuRecord& written = outcome.record;
    written = record;
    outcome.timeZoneIndex = timeZoneIndex;
    // The mode is the low two bits of ClockCtrl. Only the automatic mode overwrites the record's
    // clock.
    const int mode = record.ClockCtrl & 0x03;
    if (mode == kClockAuto) SetClock(written, clock);
    written.ClockCtrl = ClockCtrlByte(timeZoneIndex, mode);

    // Once the file is opened the record carries the flag it is written with.
    Result saved = WriteMenuDat(written, folder, [&written] { written.Flag = kMenuFlag; });
    if (!saved) {
        outcome.result = std::move(saved);
        return outcome;
    }
    uint8_t image[kMenuRecordSize];
    // Encoded after the write, so the image includes the Flag the callback set.
    EncodeMenuImage(written, image);
    // The clock is copied before ReadMenuDat can overwrite written.
    const SavedClock taken{written.ClockYear,   written.ClockMonth,  written.ClockDay,
                           written.ClockHour,   written.ClockMinute, written.ClockSecond};
    // The file's bytes are compared first; ReadMenuDat runs only when they match, and it must
    // return 1.
    const bool verified = FileHolds(folder / kMenuDatName, image) &&
                          ReadMenuDat(folder, written, outcome.timeZoneIndex, taken) == 1;
    // On failure outcome.record still holds what was meant to be written.
    outcome.result = verified ? Result{} : Result{Problem::NotVerified, 0, kMenuDatName, {}};
    return outcome;
}
