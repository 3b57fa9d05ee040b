/*
 * Reads the PC clock as local time and gives the length of a month in the Gregorian calendar.
 */
#include "base/local_time.h"

#include <chrono>
#include <ctime>

LocalTime PcLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &now);
#else
    localtime_r(&now, &tm);
#endif
    // struct tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && std::chrono::year{year}.is_leap() ? 29 : kDays[month - 1];
}
