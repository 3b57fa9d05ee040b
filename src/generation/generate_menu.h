// Generation of menu.dat, without any page: the camera menu as the Camera
// setup page leaves it goes in, the file is written, compared byte for byte
// and read back, and the record as read back comes out.
#pragma once

#include <filesystem>

#include "menu_dat/menu_record.h"
#include "base/local_time.h"
#include "base/result.h"

struct MenuOutcome {
    // None: written, compared and read back; a save problem with its errno;
    // NotVerified when the check after the write failed.
    Result result{Problem::IoError};
    MenuRecord record{};                     // the record as the page holds it afterwards
    int timeZoneIndex = 0;                   // the zone as the page holds it afterwards
};

// record: the menu with the clock mode in bits 0-1 of ClockCtrl. clock: the
// camera's clock for mode Auto (the time of the write); modes Input and Off
// keep the record's clock bytes. ClockCtrl is written with timeZoneIndex
// (0..24). The file must hold exactly the record written, and reading it
// back must find its clock; only then is it read back (reading a stale or
// foreign file would replace the entries).
MenuOutcome GenerateMenu(const MenuRecord& record, int timeZoneIndex, const LocalTime& clock,
                         const std::filesystem::path& folder);

// The clock bytes of a record as a time (the page's clock fields).
LocalTime ClockOf(const MenuRecord& record);
