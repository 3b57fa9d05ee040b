#include "base/local_time.h"

#include <gtest/gtest.h>

TEST(DaysInMonth, EveryMonthAndTheCenturyLeapYears) {
    const int days2023[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(DaysInMonth(2023, month), days2023[month - 1]) << month;
    // February: every fourth year, but not a century unless it divides by 400.
    const int february[][2] = {{1900, 28}, {2000, 29}, {2016, 29}, {2023, 28}, {2024, 29}, {2099, 28}, {2100, 28}};
    for (const auto& [year, days] : february) EXPECT_EQ(DaysInMonth(year, 2), days) << year;
    for (int month : {0, 13, -1}) EXPECT_EQ(DaysInMonth(2024, month), 0) << month;
}
