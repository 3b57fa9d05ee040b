// The operator table as constant data, generated at build time from
// data/*.csv by make_operator_table.cmake (which refuses a malformed file).
// Texts are offsets into kText, one block of NUL-terminated strings whose
// offset 0 is "": the table needs no relocation when the program starts and
// no work before its first use.
#pragma once

#include <cstdint>

#include "operators/operator_table.h"

namespace operator_rows {

using TextOffset = std::uint16_t;

struct Slot {
    TextOffset name[2];  // [language]: 0 Chinese, 1 English
    TextOffset apn[3];   // APN, account, password
    TextOffset mms[6];   // URL, APN, gateway, port, account, password
    TextOffset source;   // where the values were taken from
};

struct Country {
    TextOffset name[2];  // [language]
    std::uint8_t count;  // operators offered, 1..10
    Slot slots[kMaxOperatorCount];
};

extern const char kText[];
extern const Country kCountries[kCountryCount];

inline const char* Text(TextOffset offset) { return kText + offset; }

}  // namespace operator_rows
