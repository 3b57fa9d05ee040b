#include "menu_dat/menu_record.h"

#include <ctime>

MenuRecord MenuDefaults(int cameraModel) {
    MenuRecord menu{};
    menu.CapMode = 0;
    menu.ImgSize = 1;
    menu.VideoSize = 1;
    menu.PicNum = 0;
    menu.TimeStamp = 0;
    menu.SenseLevel = 0;
    menu.SidePir = 1;
    menu.VideoLength = kDefaultVideoLength;
    menu.Interval = 60;
    menu.DateFormat = 2;
    menu.BeepSound = 1;
    // The FEN-3300MC has no card cycling by default.
    menu.SdCycle = cameraModel == 2 ? 0 : 1;
    menu.Language = 2;
    menu.ClockCtrl = kClockAuto;
    menu.TimeLapseSwitch = 1;
    menu.MenuTag = kMenuTag;
    menu.Reserved = 0;
    menu.Flag = kMenuFlag;
    return menu;
}

int TimeZoneIndexFromEpochHour(int hour) {
    // The local hour at 00:00 UTC: hours past noon are a zone west of UTC.
    // Zones beyond +12 (such as +13) thereby wrap to the west as well.
    if (hour > 12) hour -= 24;
    if (hour > 12) return 24;
    if (hour < -12) return 0;
    return hour + 12;
}

int LocalTimeZoneIndex() {
    const std::time_t epoch = 0;
    std::tm local{};
#ifdef _WIN32
    const bool ok = localtime_s(&local, &epoch) == 0;
#else
    const bool ok = localtime_r(&epoch, &local) != nullptr;
#endif
    return TimeZoneIndexFromEpochHour(ok ? local.tm_hour : 0);
}
