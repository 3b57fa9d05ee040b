#include "profile/profile.h"

#include <string_view>
#include <system_error>

#include "menu_dat/menu_fields.h"
#include "menu_dat/menu_store.h"
#include "operators/operator_table.h"
#include "profile/json_text.h"
#include "cfg_bin/cfg_bin_store.h"
#include "cfg_bin/store_file.h"
#include "base/utf8.h"

namespace profile {

namespace {

constexpr std::string_view kAppFlagKey = "IF_SEND_BY_APP_SET_FLG";
constexpr std::string_view kCommandBoxKey = "commandBox";
constexpr std::string_view kTimeZoneKey = "timeZoneIndex";
constexpr int kMaxTimeZoneBits = 31;  // five bits of ClockCtrl

uint8_t* BytesOf(SendSet& record) { return reinterpret_cast<uint8_t*>(&record); }
uint8_t* BytesOf(MenuRecord& record) { return reinterpret_cast<uint8_t*>(&record); }
const uint8_t* BytesOf(const SendSet& record) { return reinterpret_cast<const uint8_t*>(&record); }
const uint8_t* BytesOf(const MenuRecord& record) { return reinterpret_cast<const uint8_t*>(&record); }

[[noreturn]] void Refuse(Problem problem, const std::string& key, const std::string& what) {
    throw ProfileError(problem, key, "key " + Quoted(key) + " " + what);
}

// An optional boolean key; missing keeps value.
void TakeBool(const Json& object, std::string_view key, const std::string& prefix, bool& value) {
    const auto it = object.find(std::string(key));
    if (it == object.end()) return;
    if (!it->is_boolean()) Refuse(Problem::WrongType, prefix + std::string(key), "must be true or false");
    value = it->get<bool>();
}

// The time-zone index: null for none, 0..31 as the five bits can hold.
void TakeTimeZone(const Json& object, const std::string& prefix, int& zone) {
    const auto it = object.find(std::string(kTimeZoneKey));
    if (it == object.end()) return;
    const std::string key = prefix + std::string(kTimeZoneKey);
    if (it->is_null()) {
        zone = -1;
        return;
    }
    if (!it->is_number_integer()) Refuse(Problem::WrongType, key, "must be an integer or null");
    const bool inRange = it->is_number_unsigned() ? it->get<uint64_t>() <= kMaxTimeZoneBits
                                                  : it->get<int64_t>() >= 0 && it->get<int64_t>() <= kMaxTimeZoneBits;
    if (!inRange) Refuse(Problem::OutOfRange, key, "is " + it->dump() + ", out of range 0..31");
    zone = it->get<int>();
}

// A country of the operator table has fewer operators than the most any
// country has: the pair is checked apart from each field's range.
void CheckOperator(const SendSet& record, const std::string& prefix) {
    if (record.byOperatorCountry >= kManualOperator) return;
    const int count = OperatorCount(record.byOperatorCountry);
    if (record.byOperator < count) return;
    Refuse(Problem::OutOfRange, prefix + "byOperator",
           "is " + std::to_string(record.byOperator) + "; country " + std::to_string(record.byOperatorCountry) +
               " has operators 0.." + std::to_string(count - 1));
}

void ApplySend(const Json& object, SendSet& record, bool& commandBox, const std::string& prefix, CutKeys* cuts) {
    static constexpr std::string_view kExtraKeys[] = {kAppFlagKey, kCommandBoxKey};
    SendSet next = record;
    ApplyJson(SendSetLayout(), object, BytesOf(next), prefix, kExtraKeys, cuts);
    CheckOperator(next, prefix);
    bool appFlag = true;  // every write sets the flag; the key is only checked
    TakeBool(object, kAppFlagKey, prefix, appFlag);
    bool box = commandBox;
    TakeBool(object, kCommandBoxKey, prefix, box);
    record = next;
    commandBox = box;
}

void ApplyMenu(const Json& object, MenuRecord& record, int& timeZoneIndex, const std::string& prefix) {
    static constexpr std::string_view kExtraKeys[] = {kTimeZoneKey};
    MenuRecord next = record;
    ApplyJson(MenuLayout(), object, BytesOf(next), prefix, kExtraKeys);
    int zone = timeZoneIndex;
    TakeTimeZone(object, prefix, zone);
    record = next;
    timeZoneIndex = zone;
}

void CheckVersion(const Json& document) {
    const auto it = document.find(kVersionKey);
    if (it == document.end()) Refuse(Problem::UnknownVersion, kVersionKey, "is missing");
    bool known = false;
    if (it->is_number_unsigned()) {
        known = it->get<uint64_t>() == kProfileVersion;
    } else if (it->is_number_integer()) {
        known = it->get<int64_t>() == kProfileVersion;
    }
    if (!known) {
        Refuse(Problem::UnknownVersion, kVersionKey,
               "is " + it->dump() + "; this program reads version " + std::to_string(kProfileVersion));
    }
}

// What is written must read back: every number inside its range, every
// string UTF-8 text (JSON carries nothing else) that its page takes and its
// field holds. A card may hold more (a SIM card number of 18 digits, a string
// of other bytes).
void CheckWritable(const RecordLayout& layout, const uint8_t* record, const std::string& prefix) {
    CheckRanges(layout, record, prefix);
    for (const auto& field : layout.fields) {
        if (!field.isText()) continue;
        for (int i = 0; i < field.count; ++i) {
            const std::string key = prefix + ElementKey(field, i);
            const std::string text = ReadString(field, record, i);
            try {
                (void)Json(text).dump();
            } catch (const Json::exception&) {
                Refuse(Problem::NotText, key, "holds bytes that are not UTF-8 text");
            }
            if (static_cast<int64_t>(text.size()) > field.max || CharCount(text) > field.typed) {
                Refuse(Problem::TooLong, key,
                       "is " + std::to_string(CharCount(text)) + " characters long; at most " +
                           std::to_string(field.typed) + " can be typed");
            }
        }
    }
}

Outcome OutcomeOf(const ProfileError& error) { return Outcome{error.problem(), error.field(), error.what()}; }

}  // namespace

Json ProfileToJson(const Profile& profile, bool withPasswords) {
    const std::string sendPrefix = std::string(kSendSettingsKey) + ".";
    CheckWritable(SendSetLayout(), BytesOf(profile.sendSet), sendPrefix);
    CheckOperator(profile.sendSet, sendPrefix);
    CheckWritable(MenuLayout(), BytesOf(profile.menu), std::string(kCameraMenuKey) + ".");
    Json send = RecordToJson(SendSetLayout(), BytesOf(profile.sendSet), withPasswords);
    InsertAfter(send, "bySendBy", std::string(kAppFlagKey), true);
    send[std::string(kCommandBoxKey)] = profile.commandBox;

    if (profile.timeZoneIndex > kMaxTimeZoneBits) {
        Refuse(Problem::OutOfRange, std::string(kCameraMenuKey) + "." + std::string(kTimeZoneKey),
               "is " + std::to_string(profile.timeZoneIndex) + ", out of range 0..31");
    }
    Json menu = RecordToJson(MenuLayout(), BytesOf(profile.menu));
    InsertAfter(menu, "ClockCtrl", std::string(kTimeZoneKey),
                profile.timeZoneIndex >= 0 ? Json(profile.timeZoneIndex) : Json(nullptr));

    Json document = Json::object();
    document[kVersionKey] = kProfileVersion;
    document[kSendSettingsKey] = std::move(send);
    document[kCameraMenuKey] = std::move(menu);
    return document;
}

bool IsProfileDocument(const Json& document) { return document.is_object() && document.contains(kVersionKey); }

void ApplyProfileJson(const Json& document, Profile& profile, CutKeys* cuts) {
    if (!document.is_object()) throw ProfileError(Problem::NotObject, "", "the top level must be a JSON object");
    CheckVersion(document);
    Profile next = profile;
    bool hasSend = false;
    bool hasMenu = false;
    for (const auto& [key, value] : document.items()) {
        if (key == kVersionKey) continue;
        if (key == kSendSettingsKey) {
            ApplySend(value, next.sendSet, next.commandBox, key + ".", cuts);
            hasSend = true;
        } else if (key == kCameraMenuKey) {
            ApplyMenu(value, next.menu, next.timeZoneIndex, key + ".");
            hasMenu = true;
        } else {
            throw ProfileError(Problem::UnknownKey, key, "unknown key " + Quoted(key));
        }
    }
    if (!hasSend) Refuse(Problem::MissingKey, kSendSettingsKey, "is missing");
    if (!hasMenu) Refuse(Problem::MissingKey, kCameraMenuKey, "is missing");
    profile = next;
}

void ApplySendSettingsJson(const Json& document, SendSet& record, bool& commandBox, CutKeys* cuts) {
    if (!IsProfileDocument(document)) {
        ApplySend(document, record, commandBox, "", cuts);
        return;
    }
    Profile whole;
    whole.sendSet = record;
    whole.commandBox = commandBox;
    ApplyProfileJson(document, whole, cuts);
    record = whole.sendSet;
    commandBox = whole.commandBox;
}

void ApplyCameraMenuJson(const Json& document, MenuRecord& record, int& timeZoneIndex) {
    if (!IsProfileDocument(document)) {
        ApplyMenu(document, record, timeZoneIndex, "");
        return;
    }
    Profile whole;
    whole.menu = record;
    whole.timeZoneIndex = timeZoneIndex;
    ApplyProfileJson(document, whole);
    record = whole.menu;
    timeZoneIndex = whole.timeZoneIndex;
}

Outcome ReadProfileFile(const std::filesystem::path& path, Profile& profile) {
    try {
        const Json document = ReadJsonFile(path);
        ApplyProfileJson(document, profile);
        return {};
    } catch (const ProfileError& error) {
        return OutcomeOf(error);
    }
}

Outcome WriteProfileFile(const std::filesystem::path& path, const Profile& profile, bool withPasswords) {
    std::string text;
    try {
        text = ProfileToJson(profile, withPasswords).dump(2) + "\n";
    } catch (const ProfileError& error) {
        return OutcomeOf(error);
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const SaveResult saved = SaveFileReplacing(path, {bytes, text.size()},
                                               withPasswords ? FileAccess::OwnerOnly : FileAccess::Default);
    if (saved) return {};
    return Outcome{Problem::WriteFailed, "", std::string("the profile could not be saved: ") + SaveErrorText(saved.error),
                   saved.error};
}

bool ReadCardCfgBin(const std::filesystem::path& file, SendSet& record) {
    uint8_t image[kSendSetSize];
    SendSet decoded;
    if (!ReadStoreFile(file, image) || DecodeCfgImage(image, decoded) != 1) return false;
    record = decoded;
    return true;
}

bool ReadCardMenuDat(const std::filesystem::path& file, MenuRecord& record, int& zone) {
    uint8_t image[kMenuRecordSize];
    if (!ReadStoreFile(file, image)) return false;
    zone = -1;
    DecodeMenuImage(image, record, zone);
    FitVideoLength(record);
    return true;
}

Outcome ReadCardFolder(const std::filesystem::path& folder, Profile& profile, CardFiles& found) {
    Profile next = profile;
    CardFiles seen;
    std::error_code ec;
    const std::filesystem::path cfgPath = folder / kCfgBinName;
    if (std::filesystem::exists(cfgPath, ec)) {
        if (!ReadCardCfgBin(cfgPath, next.sendSet)) {
            return Outcome{Problem::BadCardFile, kCfgBinName, std::string(kCfgBinName) + " is not a readable 4G settings file"};
        }
        seen.cfgBin = true;
    }
    const std::filesystem::path menuPath = folder / kMenuDatName;
    if (std::filesystem::exists(menuPath, ec)) {
        if (!ReadCardMenuDat(menuPath, next.menu, next.timeZoneIndex)) {
            return Outcome{Problem::BadCardFile, kMenuDatName, std::string(kMenuDatName) + " is not a readable camera menu file"};
        }
        seen.menuDat = true;
    }
    if (!seen.cfgBin && !seen.menuDat) {
        return Outcome{Problem::NoCardFiles, "", "the folder holds neither CFG.BIN nor menu.dat"};
    }
    // A template for the next card holds only what the pages could: the
    // first field outside its list or limits refuses the folder.
    try {
        if (seen.cfgBin) {
            CheckRanges(SendSetLayout(), BytesOf(next.sendSet));
            CheckOperator(next.sendSet, "");
        }
        if (seen.menuDat) CheckRanges(MenuLayout(), BytesOf(next.menu));
    } catch (const ProfileError& error) {
        return OutcomeOf(error);
    }
    profile = next;
    found = seen;
    return {};
}

}  // namespace profile
