#include "operators/operator_table.h"

#include "operators/operator_data.h"
#include "settings/diag.h"
#include "settings/send_settings.h"
#include "settings/string_field.h"

namespace {

struct LoadedTable {
    OperatorTableData data;
    bool ok = false;
    std::string error;
};

// Parsed once, on first use. A fault in the built-in data leaves the table
// empty rather than half-filled; the tests refuse such data.
const LoadedTable& table() {
    static const LoadedTable loaded = [] {
        LoadedTable t;
        t.ok = LoadOperatorTable(EmbeddedOperatorsCsv(), EmbeddedCountriesCsv(), EmbeddedOperatorNamesCsv(),
                                 t.data, t.error);
        if (!t.ok) {
            Diag("Operator table data is invalid: %s\n", t.error.c_str());
            t.data = OperatorTableData{};
        }
        return t;
    }();
    return loaded;
}

int languageSlot(int language) { return language == 0 ? 0 : 1; }

bool inTable(int country) { return country >= 0 && country < kCountryCount; }

// The slot of an offered operator, or null.
const OperatorSlot* offeredSlot(int country, int op) {
    if (!inTable(country)) return nullptr;
    const CountryEntry& entry = table().data.countries[static_cast<std::size_t>(country)];
    if (op < 0 || op >= entry.count) return nullptr;
    return &entry.slots[static_cast<std::size_t>(op)];
}

constexpr OperatorApn kEmptyApn = {"", "", ""};
constexpr OperatorMms kEmptyMms = {"", "", "", "", "", ""};

void storeApn(const OperatorApn& row) {
    SmtpSet& smtp = g_sSendSet.sSmtpSet;
    CopyToField(smtp.sz3GSmtpApN, row.apn);
    CopyToField(smtp.sz3GSmtpAccount, row.account);
    CopyToField(smtp.sz3GSmtpPassword, row.password);
}

void storeMms(const OperatorMms& row) {
    MmsSet& mms = g_sSendSet.sMmsSet;
    CopyToField(mms.szUrl, row.url);
    CopyToField(mms.szApn, row.apn);
    CopyToField(mms.szGateway, row.gateway);
    CopyToField(mms.szPort, row.port);
    CopyToField(mms.szAccount, row.account);
    CopyToField(mms.szPassword, row.password);
}

}  // namespace

int OperatorCount(int country) {
    return inTable(country) ? table().data.countries[static_cast<std::size_t>(country)].count : 0;
}

const char* CountryName(int country, int language) {
    if (country == kOthersCountry) return Tr(kOthersText, language);
    if (!inTable(country)) return "";
    return table().data.countries[static_cast<std::size_t>(country)].name[languageSlot(language)].c_str();
}

const char* OperatorName(int country, int op, int language) {
    if (country == kOthersCountry) return op == 0 ? Tr(kOthersText, language) : "";
    if (!inTable(country) || op < 0 || op >= kMaxOperatorCount) return "";
    return table()
        .data.countries[static_cast<std::size_t>(country)]
        .slots[static_cast<std::size_t>(op)]
        .name[languageSlot(language)]
        .c_str();
}

OperatorApn OperatorApnOf(int country, int op) {
    const OperatorSlot* slot = offeredSlot(country, op);
    if (slot == nullptr) return kEmptyApn;
    return {slot->apn[0].c_str(), slot->apn[1].c_str(), slot->apn[2].c_str()};
}

OperatorMms OperatorMmsOf(int country, int op) {
    const OperatorSlot* slot = offeredSlot(country, op);
    if (slot == nullptr) return kEmptyMms;
    return {slot->mms[0].c_str(), slot->mms[1].c_str(), slot->mms[2].c_str(),
            slot->mms[3].c_str(), slot->mms[4].c_str(), slot->mms[5].c_str()};
}

const char* OperatorSource(int country, int op) {
    const OperatorSlot* slot = offeredSlot(country, op);
    return slot == nullptr ? "" : slot->source.c_str();
}

void FillApnFromTable(int country, int op) { storeApn(OperatorApnOf(country, op)); }

void FillMmsFromTable(int country, int op) {
    Diag("lCountrySel = %d, lrOperatorIndex = %d\n", country, op);
    storeMms(OperatorMmsOf(country, op));
}

void ClearMmsSet() { storeMms(kEmptyMms); }

void ClearApnSet() { storeApn(kEmptyApn); }

std::vector<std::string> CountryListEntries(int language) {
    std::vector<std::string> entries;
    entries.reserve(kCountryCount);
    for (int country = 0; country < kCountryCount; ++country) {
        entries.emplace_back(CountryName(country, language));
    }
    return entries;
}

std::vector<std::string> OperatorListEntries(int country, int language) {
    if (country == kOthersCountry) return {Tr(kOthersText, language)};
    std::vector<std::string> entries;
    const int count = OperatorCount(country);
    for (int op = 0; op < count; ++op) entries.emplace_back(OperatorName(country, op, language));
    return entries;
}

bool OperatorTableLoaded(std::string* error) {
    if (error != nullptr) *error = table().error;
    return table().ok;
}
