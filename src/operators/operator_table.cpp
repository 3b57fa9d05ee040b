/*
 * Answers lookups on the constant operator table in operator_rows, turning a country and operator
 * index into strings from kText, and copies a row's access-point or MMS strings into an SmtpSet or
 * MmsSet record. Every lookup checks the country index against the table before indexing, so a bad
 * index yields "" or an all-empty row instead of a read outside the arrays. Names can be read from
 * any of the 10 slots, but APN, MMS and source values only from slots below the country's count,
 * through OfferedSlot. Country 43, "Others", has no row and gets kOthersText instead.
 */
#include "operators/operator_table.h"

#include "operators/operator_rows.h"
#include "base/diag.h"
#include "cfg_bin/send_settings.h"
#include "base/string_field.h"

namespace {

using operator_rows::kCountries;
using operator_rows::Text;

// Language 0 maps to the Chinese name and every other value to the English one, so no language
// value can index outside name[2].
int LanguageSlot(int language) { return language == 0 ? 0 : 1; }

bool InTable(int country) { return country >= 0 && country < kCountryCount; }

// Precondition: country is in 0..42; every caller checks InTable first.
const operator_rows::Country& CountryRow(int country) {
    return kCountries[static_cast<std::size_t>(country)];
}

// The slot of an offered operator, or null.
const operator_rows::Slot* OfferedSlot(int country, int op) {
    if (!InTable(country)) return nullptr;
    const operator_rows::Country& entry = CountryRow(country);
    // The bound is the country's count, not the slot array: with a count of 3, op 3 gives null
    // even though slot 3 exists and may carry a name.
    if (op < 0 || op >= entry.count) return nullptr;
    return &entry.slots[static_cast<std::size_t>(op)];
}

// Returned for indexes without an offered slot and used by the Clear functions; the literals live
// for the whole run, as the header promises.
constexpr OperatorApn kEmptyApn = {"", "", ""};
constexpr OperatorMms kEmptyMms = {"", "", "", "", "", ""};

void StoreApn(SmtpSet& smtp, const OperatorApn& row) {
    CopyToField(smtp.sz3GSmtpApN, row.apn);
    CopyToField(smtp.sz3GSmtpAccount, row.account);
    CopyToField(smtp.sz3GSmtpPassword, row.password);
}

void StoreMms(MmsSet& mms, const OperatorMms& row) {
    CopyToField(mms.szUrl, row.url);
    CopyToField(mms.szApn, row.apn);
    CopyToField(mms.szGateway, row.gateway);
    CopyToField(mms.szPort, row.port);
    CopyToField(mms.szAccount, row.account);
    CopyToField(mms.szPassword, row.password);
}

}  // namespace

int OperatorCount(int country) { return InTable(country) ? CountryRow(country).count : 0; }

const char* CountryName(int country, int language) {
    // Must come before the InTable check, since 43 lies outside 0..42 and would otherwise give "".
    if (country == kOthersCountry) return Tr(kOthersText, language);
    if (!InTable(country)) return "";
    return Text(CountryRow(country).name[LanguageSlot(language)]);
}

const char* OperatorName(int country, int op, int language) {
    if (country == kOthersCountry) return op == 0 ? Tr(kOthersText, language) : "";
    // Bounded by the slot array rather than the count, so the hidden names beyond a country's
    // count stay readable.
    if (!InTable(country) || op < 0 || op >= kMaxOperatorCount) return "";
    return Text(CountryRow(country).slots[static_cast<std::size_t>(op)].name[LanguageSlot(language)]);
}

OperatorApn OperatorApnOf(int country, int op) {
    const operator_rows::Slot* slot = OfferedSlot(country, op);
    if (slot == nullptr) return kEmptyApn;
    return {Text(slot->apn[0]), Text(slot->apn[1]), Text(slot->apn[2])};
}

OperatorMms OperatorMmsOf(int country, int op) {
    const operator_rows::Slot* slot = OfferedSlot(country, op);
    if (slot == nullptr) return kEmptyMms;
    return {Text(slot->mms[0]), Text(slot->mms[1]), Text(slot->mms[2]),
            Text(slot->mms[3]), Text(slot->mms[4]), Text(slot->mms[5])};
}

const char* OperatorSource(int country, int op) {
    const operator_rows::Slot* slot = OfferedSlot(country, op);
    return slot == nullptr ? "" : Text(slot->source);
}

void FillApnFromTable(SmtpSet& smtp, int country, int op) { StoreApn(smtp, OperatorApnOf(country, op)); }

void FillMmsFromTable(MmsSet& mms, int country, int op) {
    Diag("lCountrySel = %d, lrOperatorIndex = %d\n", country, op);
    StoreMms(mms, OperatorMmsOf(country, op));
}

void ClearMmsSet(MmsSet& mms) { StoreMms(mms, kEmptyMms); }

void ClearApnSet(SmtpSet& smtp) { StoreApn(smtp, kEmptyApn); }

std::vector<std::string> CountryListEntries(int language) {
    std::vector<std::string> entries;
    entries.reserve(kCountryCount);
    for (int country = 0; country < kCountryCount; ++country) {
        entries.emplace_back(CountryName(country, language));
    }
    return entries;
}

std::vector<std::string> OperatorListEntries(int country, int language) {
    // Answered before OperatorCount, which returns 0 for kOthersCountry and would give an empty
    // list.
    if (country == kOthersCountry) return {Tr(kOthersText, language)};
    std::vector<std::string> entries;
    const int count = OperatorCount(country);
    entries.reserve(static_cast<std::size_t>(count));
    for (int op = 0; op < count; ++op) entries.emplace_back(OperatorName(country, op, language));
    return entries;
}
