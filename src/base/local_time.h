#pragma once

// A broken-down local time, as the PC clock gives it.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalTime PcLocalTime();

// Days of a month of the Gregorian calendar; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
