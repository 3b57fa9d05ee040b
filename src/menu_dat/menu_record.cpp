#include "menu_dat/menu_record.h"

#include <cstring>
#include <ctime>

MenuRecord g_sMenu{};
int g_iTimeZoneIndex = 0;
SavedClock g_sSavedClock{};
int g_iCameraModel = 0;

void SetMenuDefaults() {
    std::memset(&g_sMenu, 0, sizeof g_sMenu);
    g_sMenu.CapMode = 0;
    g_sMenu.ImgSize = 1;
    g_sMenu.VideoSize = 1;
    g_sMenu.PicNum = 0;
    g_sMenu.TimeStamp = 0;
    g_sMenu.SenseLevel = 0;
    g_sMenu.SidePir = 1;
    g_sMenu.VideoLength = 9;
    g_sMenu.Interval = 60;
    g_sMenu.DateFormat = 2;
    g_sMenu.BeepSound = 1;
    // The FEN-3300MC has no card cycling by default.
    g_sMenu.SdCycle = g_iCameraModel == 2 ? 0 : 1;
    g_sMenu.Language = 2;
    g_sMenu.ClockCtrl = kClockAuto;
    g_sMenu.TimeLapseSwitch = 1;
    g_sMenu.MenuTag = kMenuTag;
    g_sMenu.Reserved = 0;
    g_sMenu.Flag = kMenuFlag;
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
    g_iTimeZoneIndex = TimeZoneIndexFromEpochHour(ok ? local.tm_hour : 0);
    return g_iTimeZoneIndex;
}
