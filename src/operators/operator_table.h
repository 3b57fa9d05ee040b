// The built-in operator table: 43 countries with up to 10 operators each, and
// for every operator the access point of the 4G data connection (APN,
// account, password) and its MMS parameters (URL, APN, gateway, port,
// account, password). A choice on the Parameter page copies them into
// the record it edits. Country index 43 stands for "Others": no table row, the values
// are typed in by hand.
//
// The values live in src/operators/data/*.csv (with the source of every row)
// and become constant data at build time; an update of the operators'
// settings is a data change there. Texts are UTF-8; language 0 = Chinese,
// else English.
#pragma once

#include <string>
#include <vector>

#include "cfg_bin/send_settings.h"  // kMaxOperatorCount
#include "text/language.h"

inline constexpr int kCountryCount = 43;
// byOperatorCountry of manual input.
inline constexpr int kOthersCountry = 43;
// The single entry of both lists in manual input mode.
inline constexpr TextPair kOthersText = {"其他", "Others"};

// Number of operators of a table country (1..10); 0 for any other index,
// including kOthersCountry.
int OperatorCount(int country);

// Country name of 0..42, "Others" for 43, "" otherwise.
const char* CountryName(int country, int language);

// Name in slot `op` (0..9) of a table country. Slots below OperatorCount()
// are the ones offered; a few slots beyond it carry names that are never
// shown, the others are "". For kOthersCountry slot 0 is "Others". "" for any
// index outside the table.
const char* OperatorName(int country, int op, int language);

// The table row of (country, op). Every member points to a NUL-terminated
// string that lives for the whole run; all are "" for a slot beyond the
// country's count or an index outside the table.
struct OperatorApn {
    const char* apn;
    const char* account;
    const char* password;
};
struct OperatorMms {
    const char* url;
    const char* apn;
    const char* gateway;
    const char* port;  // decimal text
    const char* account;
    const char* password;
};
OperatorApn OperatorApnOf(int country, int op);
OperatorMms OperatorMmsOf(int country, int op);
// Where the row's values were taken from (the data's source column).
const char* OperatorSource(int country, int op);

// Copies the three APN strings of (country, op) into smtp's sz3GSmtpApN,
// sz3GSmtpAccount, sz3GSmtpPassword; each field is zero-filled first.
// Indexes outside the table copy empty strings.
void FillApnFromTable(SmtpSet& smtp, int country, int op);
// Prints "lCountrySel = %d, lrOperatorIndex = %d\n", then copies the six MMS
// strings of (country, op) into mms the same way.
void FillMmsFromTable(MmsSet& mms, int country, int op);
// Zero-fill the six MMS strings / the three access-point strings.
void ClearMmsSet(MmsSet& mms);
void ClearApnSet(SmtpSet& smtp);

// The country list: the 43 country names in table order.
std::vector<std::string> CountryListEntries(int language);
// The operator list: the first OperatorCount(country) names; for
// kOthersCountry the single entry "Others"; empty for any other index.
std::vector<std::string> OperatorListEntries(int country, int language);
