/*
 * Moves a camera's two records between their in-memory structs, a versioned JSON profile and the
 * card files CFG.BIN and menu.dat. Reading JSON walks the document key by key through ApplySend
 * and ApplyMenu. These hand the layout fields to ApplyJson and take the extra keys (the app flag,
 * commandBox, the time-zone index) themselves. Every reader fills a copy (next, box, zone, whole)
 * and assigns it to the caller's values only after the last check passes, so a refusal leaves them
 * as they were. Writing runs all range, text and operator checks before any JSON is built, then
 * inserts the extra keys at fixed places.
 */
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

// Raw byte views of the records, for the layout functions that read and write fields at their
// offsets.
uint8_t* BytesOf(SendSet& record) { return reinterpret_cast<uint8_t*>(&record); }
uint8_t* BytesOf(MenuRecord& record) { return reinterpret_cast<uint8_t*>(&record); }
const uint8_t* BytesOf(const SendSet& record) { return reinterpret_cast<const uint8_t*>(&record); }
const uint8_t* BytesOf(const MenuRecord& record) { return reinterpret_cast<const uint8_t*>(&record); }

// An optional boolean key; missing keeps value.
Result TakeBool(const Json& object, std::string_view key, const std::string& prefix, bool& value) {
    // Any present value that is not a boolean, null included, is refused and leaves value as it
    // was.
    const auto it = object.find(std::string(key));
    if (it == object.end()) return {};
    if (!it->is_boolean()) return Refuse(Problem::WrongType, prefix + std::string(key), "must be true or false");
    value = it->get<bool>();
    return {};
}

// The time-zone index: null for none, 0..31 as the five bits can hold.
Result TakeTimeZone(const Json& object, const std::string& prefix, int& zone) {
    const auto it = object.find(std::string(kTimeZoneKey));
    if (it == object.end()) return {};
    const std::string key = prefix + std::string(kTimeZoneKey);
    // Null stands for no zone and is stored as -1, the value Profile uses for none.
    if (it->is_null()) {
        zone = -1;
        return {};
    }
    if (!it->is_number_integer()) return Refuse(Problem::WrongType, key, "must be an integer or null");
    // A non-negative parsed integer is unsigned and needs only the upper bound; a signed one needs
    // both, so -1 fails, 31 passes and 32 is out of range.
    const bool inRange = it->is_number_unsigned() ? it->get<uint64_t>() <= kMaxTimeZoneBits
                                                  : it->get<int64_t>() >= 0 && it->get<int64_t>() <= kMaxTimeZoneBits;
    if (!inRange) return Refuse(Problem::OutOfRange, key, "is " + it->dump() + ", out of range 0..31");
    // The range check above makes get<int> exact.
    zone = it->get<int>();
    return {};
}

// A country of the operator table has fewer operators than the most any
// country has: the pair is checked apart from each field's range.
Result CheckOperator(const SendSet& record, const std::string& prefix) {
    // A country at or past kManualOperator is not looked up in the operator table, so its operator
    // is left to the field's own range.
    if (record.byOperatorCountry >= kManualOperator) return {};
    const int count = OperatorCount(record.byOperatorCountry);
    // Operators count from 0: for a country with 3 operators, byOperator 2 passes and 3 is refused
    // with "has operators 0..2".
    if (record.byOperator < count) return {};
    return Refuse(Problem::OutOfRange, prefix + "byOperator",
           "is " + std::to_string(record.byOperator) + "; country " + std::to_string(record.byOperatorCountry) +
               " has operators 0.." + std::to_string(count - 1));
}

Result ApplySend(const Json& object, SendSet& record, bool& commandBox, const std::string& prefix, CutKeys* cuts) {
    // Listed so ApplyJson skips these keys instead of refusing them as unknown; they are read
    // below.
    static constexpr std::string_view kExtraKeys[] = {kAppFlagKey, kCommandBoxKey};
    SendSet next = record;
    bool appFlag = true;  // every write sets the flag; the key is only checked
    bool box = commandBox;
    Result taken = ApplyJson(SendSetLayout(), object, BytesOf(next), prefix, kExtraKeys, cuts);
    // Runs after ApplyJson because the pair can only be judged once both fields hold their new
    // values.
    if (taken) taken = CheckOperator(next, prefix);
    if (taken) taken = TakeBool(object, kAppFlagKey, prefix, appFlag);
    if (taken) taken = TakeBool(object, kCommandBoxKey, prefix, box);
    // The first refusal stops the chain; record and commandBox are assigned only when every step
    // passed.
    if (!taken) return taken;
    record = next;
    commandBox = box;
    return {};
}

Result ApplyMenu(const Json& object, MenuRecord& record, int& timeZoneIndex, const std::string& prefix) {
    static constexpr std::string_view kExtraKeys[] = {kTimeZoneKey};
    MenuRecord next = record;
    int zone = timeZoneIndex;
    // No CutKeys is passed, so a menu string shortened on storing is not reported.
    Result taken = ApplyJson(MenuLayout(), object, BytesOf(next), prefix, kExtraKeys);
    if (taken) taken = TakeTimeZone(object, prefix, zone);
    if (!taken) return taken;
    record = next;
    timeZoneIndex = zone;
    return {};
}

Result CheckVersion(const Json& document) {
    const auto it = document.find(kVersionKey);
    if (it == document.end()) return Refuse(Problem::UnknownVersion, kVersionKey, "is missing");
    bool known = false;
    // The version must be an integer in either representation; 1.0, "1" or any other type leaves
    // known false and is refused like a wrong number.
    if (it->is_number_unsigned()) {
        known = it->get<uint64_t>() == kProfileVersion;
    } else if (it->is_number_integer()) {
        known = it->get<int64_t>() == kProfileVersion;
    }
    if (!known) {
        return Refuse(Problem::UnknownVersion, kVersionKey,
                      "is " + it->dump() + "; this program reads version " + std::to_string(kProfileVersion));
    }
    return {};
}

// Whether JSON can carry the bytes as a string: the library says so only by
// an exception, which ends here.
bool IsJsonText(const std::string& text) {
    // dump throws for a string that is not valid UTF-8, which is what this detects.
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// What is written must read back: every number inside its range, every
// string UTF-8 text (JSON carries nothing else) that its page takes and its
// field holds. A card may hold more (a SIM card number of 18 digits, a string
// of other bytes).
Result CheckWritable(const RecordLayout& layout, const uint8_t* record, const std::string& prefix) {
    // Numbers are checked before strings, so an out-of-range number is reported first when both
    // kinds are wrong.
    if (Result inRange = CheckRanges(layout, record, prefix); !inRange) return inRange;
    for (const auto& field : layout.fields) {
        if (!field.isText()) continue;
        for (int i = 0; i < field.count; ++i) {
            const std::string key = prefix + ElementKey(field, i);
            const std::string text = ReadString(field, record, i);
            if (!IsJsonText(text)) return Refuse(Problem::NotText, key, "holds bytes that are not UTF-8 text");
            // Two limits apply, the byte length against field.max and the character count against
            // field.typed; either one exceeded refuses, though the message names only characters.
            if (static_cast<int64_t>(text.size()) > field.max || CharCount(text) > field.typed) {
                return Refuse(Problem::TooLong, key,
                              "is " + std::to_string(CharCount(text)) + " characters long; at most " +
                                  std::to_string(field.typed) + " can be typed");
            }
        }
    }
    return {};
}

}  // namespace

// All checks run before document is touched, so a refusal leaves it as the caller passed it.
Result ProfileToJson(const Profile& profile, bool withPasswords, Json& document) {
    const std::string sendPrefix = std::string(kSendSettingsKey) + ".";
    const std::string menuPrefix = std::string(kCameraMenuKey) + ".";
    Result writable = CheckWritable(SendSetLayout(), BytesOf(profile.sendSet), sendPrefix);
    if (writable) writable = CheckOperator(profile.sendSet, sendPrefix);
    if (writable) writable = CheckWritable(MenuLayout(), BytesOf(profile.menu), menuPrefix);
    // Only the upper bound is checked here; -1 is written as null below.
    if (writable && profile.timeZoneIndex > kMaxTimeZoneBits) {
        writable = Refuse(Problem::OutOfRange, menuPrefix + std::string(kTimeZoneKey),
                          "is " + std::to_string(profile.timeZoneIndex) + ", out of range 0..31");
    }
    if (!writable) return writable;

    Json send = RecordToJson(SendSetLayout(), BytesOf(profile.sendSet), withPasswords);
    // The app flag is always written as true, right after bySendBy, matching ApplySend, which only
    // checks its type.
    InsertAfter(send, "bySendBy", std::string(kAppFlagKey), true);
    send[std::string(kCommandBoxKey)] = profile.commandBox;
    Json menu = RecordToJson(MenuLayout(), BytesOf(profile.menu));
    // The time zone follows ClockCtrl; -1 becomes null, which TakeTimeZone reads back as -1.
    InsertAfter(menu, "ClockCtrl", std::string(kTimeZoneKey),
                profile.timeZoneIndex >= 0 ? Json(profile.timeZoneIndex) : Json(nullptr));

    document = Json::object();
    document[kVersionKey] = kProfileVersion;
    document[kSendSettingsKey] = std::move(send);
    document[kCameraMenuKey] = std::move(menu);
    return {};
}

bool IsProfileDocument(const Json& document) { return document.is_object() && document.contains(kVersionKey); }

Result ApplyProfileJson(const Json& document, Profile& profile, CutKeys* cuts) {
    // The version is checked before any part, so a document of another version is refused before
    // its fields are judged.
    if (!document.is_object()) return Refusal(Problem::NotObject, "", "the top level must be a JSON object");
    if (Result version = CheckVersion(document); !version) return version;
    Profile next = profile;
    bool hasSend = false;
    bool hasMenu = false;
    // Keys are taken in the document's order and the first bad one ends the walk; version was
    // already checked and is skipped.
    for (const auto& [key, value] : document.items()) {
        Result taken;
        if (key == kVersionKey) continue;
        if (key == kSendSettingsKey) {
            // The prefix makes refusals name the full path, e.g. "sendSettings.sFtpSet.iPort".
            taken = ApplySend(value, next.sendSet, next.commandBox, key + ".", cuts);
            hasSend = true;
        } else if (key == kCameraMenuKey) {
            taken = ApplyMenu(value, next.menu, next.timeZoneIndex, key + ".");
            hasMenu = true;
        } else {
            taken = UnknownKey(key);
        }
        if (!taken) return taken;
    }
    // Missing parts are reported only after all present keys passed, so a bad field is named
    // before a missing part.
    if (!hasSend) return Refuse(Problem::MissingKey, kSendSettingsKey, "is missing");
    if (!hasMenu) return Refuse(Problem::MissingKey, kCameraMenuKey, "is missing");
    profile = next;
    return {};
}

Result ApplySendSettingsJson(const Json& document, SendSet& record, bool& commandBox, CutKeys* cuts) {
    // A document without "version" is taken as one record, its keys named without a prefix.
    if (!IsProfileDocument(document)) return ApplySend(document, record, commandBox, "", cuts);
    // A profile document goes through ApplyProfileJson whole: it must carry both parts and its
    // camera menu is checked too, but only the send part is copied back and the rest of whole is
    // dropped.
    Profile whole;
    whole.sendSet = record;
    whole.commandBox = commandBox;
    if (Result taken = ApplyProfileJson(document, whole, cuts); !taken) return taken;
    record = whole.sendSet;
    commandBox = whole.commandBox;
    return {};
}

Result ApplyCameraMenuJson(const Json& document, MenuRecord& record, int& timeZoneIndex) {
    if (!IsProfileDocument(document)) return ApplyMenu(document, record, timeZoneIndex, "");
    // The same for the menu: the send part of a profile document is checked, then dropped.
    Profile whole;
    whole.menu = record;
    whole.timeZoneIndex = timeZoneIndex;
    if (Result taken = ApplyProfileJson(document, whole); !taken) return taken;
    record = whole.menu;
    timeZoneIndex = whole.timeZoneIndex;
    return {};
}

Result ReadProfileFile(const std::filesystem::path& path, Profile& profile) {
    Json document;
    Result read = ReadJsonFile(path, document);
    // A read or parse refusal is returned as it is, with profile untouched.
    return read ? ApplyProfileJson(document, profile) : read;
}

Result WriteProfileFile(const std::filesystem::path& path, const Profile& profile, bool withPasswords) {
    Json document;
    if (Result writable = ProfileToJson(profile, withPasswords, document); !writable) return writable;
    // Two-space indentation and a closing newline.
    const std::string text = document.dump(2) + "\n";
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    Result saved = SaveFileReplacing(path, {bytes, text.size()},
                                     withPasswords ? FileAccess::OwnerOnly : FileAccess::Default);
    // The message is replaced by one built from the save problem, which stays in saved.problem.
    if (!saved) saved.message = std::string("the profile could not be saved: ") + SaveProblemText(saved.problem);
    return saved;
}

bool ReadCardCfgBin(const std::filesystem::path& file, SendSet& record) {
    uint8_t image[kSendSetSize];
    SendSet decoded;
    // Decoded into a local and copied out only when DecodeCfgImage returns 1; any other result
    // leaves record as it was.
    if (!ReadStoreFile(file, image) || DecodeCfgImage(image, decoded) != 1) return false;
    record = decoded;
    return true;
}

bool ReadCardMenuDat(const std::filesystem::path& file, MenuRecord& record, int& zone) {
    uint8_t image[kMenuRecordSize];
    if (!ReadStoreFile(file, image)) return false;
    // Reset before decoding, so a menu.dat that carries no zone yields -1 rather than the caller's
    // value.
    zone = -1;
    DecodeMenuImage(image, record, zone);
    // Done before ReadCardFolder's range check, so that check sees the fitted Video Length.
    FitVideoLength(record);
    return true;
}

Result ReadCardFolder(const std::filesystem::path& folder, Profile& profile, CardFiles& found) {
    Profile next = profile;
    CardFiles seen;
    std::error_code ec;
    const std::filesystem::path cfgPath = folder / kCfgBinName;
    // exists with an error code returns false when the status cannot be read, so such a file is
    // treated like a missing one.
    if (std::filesystem::exists(cfgPath, ec)) {
        if (!ReadCardCfgBin(cfgPath, next.sendSet)) {
            return Refusal(Problem::BadCardFile, kCfgBinName, std::string(kCfgBinName) + " is not a readable 4G settings file");
        }
        seen.cfgBin = true;
    }
    const std::filesystem::path menuPath = folder / kMenuDatName;
    if (std::filesystem::exists(menuPath, ec)) {
        if (!ReadCardMenuDat(menuPath, next.menu, next.timeZoneIndex)) {
            return Refusal(Problem::BadCardFile, kMenuDatName, std::string(kMenuDatName) + " is not a readable camera menu file");
        }
        seen.menuDat = true;
    }
    // Refused only when neither file was read; one file alone is enough.
    if (!seen.cfgBin && !seen.menuDat) {
        return Refusal(Problem::NoCardFiles, "", "the folder holds neither CFG.BIN nor menu.dat");
    }
    // A template for the next card holds only what the pages could: the
    // first field outside its list or limits refuses the folder.
    Result inRange;
    // Only the parts actually read are checked; a part whose file was missing keeps the caller's
    // values, unchecked.
    if (seen.cfgBin) {
        inRange = CheckRanges(SendSetLayout(), BytesOf(next.sendSet));
        if (inRange) inRange = CheckOperator(next.sendSet, "");
    }
    if (inRange && seen.menuDat) inRange = CheckRanges(MenuLayout(), BytesOf(next.menu));
    if (!inRange) return inRange;
    // profile and found change together, and only after every check.
    profile = next;
    found = seen;
    return {};
}

}  // namespace profile
