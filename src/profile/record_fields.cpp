#include "profile/record_fields.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

#include "menu_dat/menu_record.h"
#include "cfg_bin/send_settings.h"
#include "base/string_field.h"
#include "profile/profile_error.h"
#include "profile/value_captions.h"

namespace profile {

namespace {

template <class T>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<T, uint8_t>) {
        return FieldKind::U8;
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return FieldKind::U16;
    } else {
        static_assert(std::is_same_v<T, int32_t>, "numeric fields are uint8, uint16 or int32");
        return FieldKind::I32;
    }
}

// A number field or array of numbers of type T (the member's declared type);
// the range defaults to the type's.
template <class T>
constexpr FieldDesc number(const char* group, const char* name, std::size_t offset, CaptionFn caption = nullptr,
                           int64_t min = std::numeric_limits<std::remove_all_extents_t<T>>::min(),
                           int64_t max = std::numeric_limits<std::remove_all_extents_t<T>>::max()) {
    using Element = std::remove_all_extents_t<T>;
    static_assert(std::rank_v<T> <= 1, "a number or a row of numbers");
    constexpr int kCount = std::is_array_v<T> ? static_cast<int>(std::extent_v<T>) : 1;
    return FieldDesc{group, name, offset, KindOf<Element>(), sizeof(Element), kCount, min, max, caption};
}

// A char[N] field, or an array char[M][N] of them; holds at most N-1
// bytes unless a smaller limit is given.
template <class T>
constexpr FieldDesc text(const char* group, const char* name, std::size_t offset, int64_t maxChars = -1) {
    static_assert(std::is_same_v<std::remove_all_extents_t<T>, char>);
    constexpr bool kIsArray = std::rank_v<T> == 2;
    constexpr std::size_t kSize = kIsArray ? std::extent_v<T, 1> : std::extent_v<T, 0>;
    constexpr int kCount = kIsArray ? static_cast<int>(std::extent_v<T, 0>) : 1;
    return FieldDesc{group, name, offset, FieldKind::Str, kSize, kCount, 0,
                     maxChars < 0 ? static_cast<int64_t>(kSize - 1) : maxChars, nullptr};
}

// A password field: kept out of a profile unless asked for.
constexpr FieldDesc Secret(FieldDesc field) {
    field.password = true;
    return field;
}

// Name, position and type of a member, spelled once.
#define TOP_NUM(Rec, field, ...) number<decltype(Rec::field)>(nullptr, #field, offsetof(Rec, field) __VA_OPT__(, ) __VA_ARGS__)
#define TOP_STR(Rec, field, ...) text<decltype(Rec::field)>(nullptr, #field, offsetof(Rec, field) __VA_OPT__(, ) __VA_ARGS__)
#define SUB_NUM(Rec, Sub, sub, field, ...) \
    number<decltype(Sub::field)>(#sub, #field, offsetof(Rec, sub) + offsetof(Sub, field) __VA_OPT__(, ) __VA_ARGS__)
#define SUB_STR(Rec, Sub, sub, field, ...) \
    text<decltype(Sub::field)>(#sub, #field, offsetof(Rec, sub) + offsetof(Sub, field) __VA_OPT__(, ) __VA_ARGS__)

// The send channel is bits 0..6 of byte 0; bit 7 is IF_SEND_BY_APP_SET_FLG,
// a key of its own.
constexpr FieldDesc kSendFields[] = {
    TOP_NUM(SendSet, bySendBy, SendByText, 0, 127),
    TOP_NUM(SendSet, bySendMode, SendModeText),
    TOP_NUM(SendSet, bySendImgSize, SendImgSizeText),
    TOP_NUM(SendSet, byRemoteSwitch),
    TOP_NUM(SendSet, byRemoteInterval, RemoteIntervalText),
    TOP_NUM(SendSet, byOperatorCountry, CountryText),
    TOP_NUM(SendSet, byOperator, OperatorText),
    TOP_NUM(SendSet, byDailySendTime, DailySendTimeText),
    TOP_NUM(SendSet, bySendFileNum),
    TOP_NUM(SendSet, uwMaxSendImgNum),
    // Every file of this format carries 22; another value would make the
    // verifying read reject the file just written.
    TOP_NUM(SendSet, uwStructFlag, nullptr, kStructFlag, kStructFlag),
    SUB_NUM(SendSet, SendTime, sTime, byYear),
    SUB_NUM(SendSet, SendTime, sTime, byMonth),
    SUB_NUM(SendSet, SendTime, sTime, byDay),
    SUB_NUM(SendSet, SendTime, sTime, byHour),
    SUB_NUM(SendSet, SendTime, sTime, byMinute),
    SUB_NUM(SendSet, SendTime, sTime, bySecond),
    SUB_NUM(SendSet, SendTime, sTime, bSet),
    SUB_NUM(SendSet, SmtpSet, sSmtpSet, iPort),
    SUB_STR(SendSet, SmtpSet, sSmtpSet, sz3GSmtpApN),
    SUB_STR(SendSet, SmtpSet, sSmtpSet, sz3GSmtpAccount),
    Secret(SUB_STR(SendSet, SmtpSet, sSmtpSet, sz3GSmtpPassword)),
    SUB_STR(SendSet, SmtpSet, sSmtpSet, szServer),
    SUB_STR(SendSet, SmtpSet, sSmtpSet, szAddr),
    SUB_STR(SendSet, SmtpSet, sSmtpSet, szUserName),
    Secret(SUB_STR(SendSet, SmtpSet, sSmtpSet, szPassword)),
    SUB_STR(SendSet, MmsSet, sMmsSet, szUrl),
    SUB_STR(SendSet, MmsSet, sMmsSet, szApn),
    SUB_STR(SendSet, MmsSet, sMmsSet, szGateway),
    SUB_STR(SendSet, MmsSet, sMmsSet, szPort),
    SUB_STR(SendSet, MmsSet, sMmsSet, szAccount),
    Secret(SUB_STR(SendSet, MmsSet, sMmsSet, szPassword)),
    TOP_NUM(SendSet, uwRecpLen),
    TOP_STR(SendSet, szRecp),
    TOP_STR(SendSet, szFileFullName),
    TOP_STR(SendSet, szRemotePhoneNum),
    TOP_STR(SendSet, szRemoteEmail),
    SUB_STR(SendSet, FenCloudSet, sFenCloudSet, szAppKey),
    Secret(SUB_STR(SendSet, FenCloudSet, sFenCloudSet, szAppSecret)),
    // The SIM card number field is 19 bytes, but at most 15 digits are stored.
    SUB_STR(SendSet, FenCloudSet, sFenCloudSet, szSimCardNum, 15),
    SUB_STR(SendSet, FtpSet, sFtpSet, szFtpDir),
    SUB_STR(SendSet, FtpSet, sFtpSet, szServer),
    SUB_STR(SendSet, FtpSet, sFtpSet, szUserName),
    Secret(SUB_STR(SendSet, FtpSet, sFtpSet, szPassword)),
    SUB_NUM(SendSet, FtpSet, sFtpSet, iPort),
    SUB_NUM(SendSet, FtpSet, sFtpSet, iFtpDirType, FtpDirTypeText),
    SUB_NUM(SendSet, GeoCoord, sLongitude, byDir, LongitudeDirText),
    SUB_NUM(SendSet, GeoCoord, sLongitude, byDeg),
    SUB_NUM(SendSet, GeoCoord, sLongitude, byMin),
    SUB_NUM(SendSet, GeoCoord, sLongitude, bySec),
    SUB_NUM(SendSet, GeoCoord, sLatitude, byDir, LatitudeDirText),
    SUB_NUM(SendSet, GeoCoord, sLatitude, byDeg),
    SUB_NUM(SendSet, GeoCoord, sLatitude, byMin),
    SUB_NUM(SendSet, GeoCoord, sLatitude, bySec),
    TOP_NUM(SendSet, byDebugFlag),
    TOP_NUM(SendSet, uwDebugPort),
    TOP_STR(SendSet, szDebugUrl),
};

constexpr FieldDesc kMenuFields[] = {
    TOP_NUM(MenuRecord, CapMode, CapModeText),
    TOP_NUM(MenuRecord, ImgSize, ImgSizeText),
    TOP_NUM(MenuRecord, VideoSize, VideoSizeText),
    TOP_NUM(MenuRecord, PicNum, PicNumText),
    TOP_NUM(MenuRecord, TimeStamp, OnOffText),
    TOP_NUM(MenuRecord, SenseLevel, SenseLevelText),
    TOP_NUM(MenuRecord, SidePir, OffOnText),
    TOP_NUM(MenuRecord, VideoLength, VideoLengthText),
    TOP_NUM(MenuRecord, Interval, IntervalText),
    TOP_NUM(MenuRecord, DateFormat, DateFormatText),
    TOP_NUM(MenuRecord, BeepSound, OffOnText),
    TOP_NUM(MenuRecord, SdCycle, OffOnText),
    TOP_NUM(MenuRecord, Language, MenuLanguageText),
    TOP_NUM(MenuRecord, ClockCtrl, ClockModeText),
    TOP_NUM(MenuRecord, ClockYear),
    TOP_NUM(MenuRecord, ClockMonth),
    TOP_NUM(MenuRecord, ClockDay),
    TOP_NUM(MenuRecord, ClockHour),
    TOP_NUM(MenuRecord, ClockMinute),
    TOP_NUM(MenuRecord, ClockSecond),
    TOP_NUM(MenuRecord, Timer1Switch, OffOnText),
    TOP_NUM(MenuRecord, Timer1StartHour),
    TOP_NUM(MenuRecord, Timer1StartMin),
    TOP_NUM(MenuRecord, Timer1EndHour),
    TOP_NUM(MenuRecord, Timer1EndMin),
    TOP_NUM(MenuRecord, Timer2Switch, OffOnText),
    TOP_NUM(MenuRecord, Timer2StartHour),
    TOP_NUM(MenuRecord, Timer2StartMin),
    TOP_NUM(MenuRecord, Timer2EndHour),
    TOP_NUM(MenuRecord, Timer2EndMin),
    TOP_NUM(MenuRecord, SerialSwitch, OffOnText),
    TOP_NUM(MenuRecord, SerialChar, SerialCharText),
    TOP_NUM(MenuRecord, TimeLapseSwitch, OnOffText),
    TOP_NUM(MenuRecord, TimeLapseHour),
    TOP_NUM(MenuRecord, TimeLapseMin),
    TOP_NUM(MenuRecord, TimeLapseSec),
    TOP_NUM(MenuRecord, MenuTag),
    TOP_NUM(MenuRecord, Reserved),
    TOP_NUM(MenuRecord, Flag, HexWordText),
};

#undef TOP_NUM
#undef TOP_STR
#undef SUB_NUM
#undef SUB_STR

const RecordLayout kSendLayout{sizeof(SendSet), kSendFields};
const RecordLayout kMenuLayout{sizeof(MenuRecord), kMenuFields};

std::string KeyText(const FieldDesc& field) {
    return field.group == nullptr ? std::string(field.name) : std::string(field.group) + "." + field.name;
}


// A string for the readable view: bytes as stored, control characters
// written as \xNN so that they cannot disturb the terminal.
std::string Printable(const std::string& text) {
    std::string shown;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            static const char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 15];
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

Json ElementJson(const FieldDesc& field, const uint8_t* record, int index) {
    if (field.kind == FieldKind::Str) return ReadString(field, record, index);
    return ReadNumber(field, record, index);
}

void WriteNumber(const FieldDesc& field, uint8_t* record, int index, int64_t value) {
    uint8_t* at = record + field.offset + field.size * static_cast<std::size_t>(index);
    switch (field.kind) {
    case FieldKind::U8: *at = static_cast<uint8_t>(value); break;
    case FieldKind::U16: {
        const auto word = static_cast<uint16_t>(value);
        std::memcpy(at, &word, sizeof word);
        break;
    }
    case FieldKind::I32: {
        const auto number = static_cast<int32_t>(value);
        std::memcpy(at, &number, sizeof number);
        break;
    }
    case FieldKind::Str: break;
    }
}

// Throws the refusal of one key.
[[noreturn]] void Refuse(Problem problem, const std::string& key, const std::string& what) {
    throw ProfileError(problem, key, "key " + Quoted(key) + " " + what);
}

void ApplyElement(const FieldDesc& field, const Json& value, uint8_t* record, int index, const std::string& prefix) {
    const std::string key = prefix + ElementKey(field, index);
    if (field.kind == FieldKind::Str) {
        if (!value.is_string()) Refuse(Problem::WrongType, key, "must be a string");
        const auto& bytes = value.get_ref<const std::string&>();
        if (bytes.find('\0') != std::string::npos) Refuse(Problem::NulCharacter, key, "contains a NUL character");
        if (static_cast<int64_t>(bytes.size()) > field.max) {
            Refuse(Problem::TooLong, key,
                   "is " + std::to_string(bytes.size()) + " bytes long; at most " + std::to_string(field.max) + " fit");
        }
        uint8_t* at = record + field.offset + field.size * static_cast<std::size_t>(index);
        std::fill_n(at, field.size, uint8_t{0});
        std::copy(bytes.begin(), bytes.end(), at);
        return;
    }
    if (!value.is_number_integer()) Refuse(Problem::WrongType, key, "must be an integer");
    const std::string range = std::to_string(field.min) + ".." + std::to_string(field.max);
    // nlohmann keeps every integer >= 0 as unsigned: that one check bounds
    // it from above; a signed one is negative and can only be too small.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(field.max)) {
        Refuse(Problem::OutOfRange, key, "is " + value.dump() + ", out of range " + range);
    }
    const auto number = value.get<int64_t>();
    if (number < field.min) {
        Refuse(Problem::OutOfRange, key, "is " + std::to_string(number) + ", out of range " + range);
    }
    WriteNumber(field, record, index, number);
}

void ApplyField(const FieldDesc& field, const Json& value, uint8_t* record, const std::string& prefix) {
    if (field.count == 1) {
        ApplyElement(field, value, record, 0, prefix);
        return;
    }
    if (!value.is_array() || value.size() != static_cast<std::size_t>(field.count)) {
        Refuse(Problem::WrongType, prefix + KeyText(field),
               "must be an array of " + std::to_string(field.count) +
                   (field.kind == FieldKind::Str ? " strings" : " integers"));
    }
    for (int i = 0; i < field.count; ++i) ApplyElement(field, value[static_cast<std::size_t>(i)], record, i, prefix);
}

bool IsGroup(const RecordLayout& layout, std::string_view name) {
    for (const auto& field : layout.fields) {
        if (field.group != nullptr && name == field.group) return true;
    }
    return false;
}

}  // namespace

const RecordLayout& SendSetLayout() { return kSendLayout; }
const RecordLayout& MenuLayout() { return kMenuLayout; }

const FieldDesc* FindField(const RecordLayout& layout, std::string_view group, std::string_view name) {
    for (const auto& field : layout.fields) {
        const bool sameGroup = field.group == nullptr ? group.empty() : group == field.group;
        if (sameGroup && name == field.name) return &field;
    }
    return nullptr;
}

int64_t ReadNumber(const FieldDesc& field, const uint8_t* record, int index) {
    const uint8_t* at = record + field.offset + field.size * static_cast<std::size_t>(index);
    switch (field.kind) {
    case FieldKind::U8: return *at;
    case FieldKind::U16: {
        uint16_t word;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
    case FieldKind::I32: {
        int32_t number;
        std::memcpy(&number, at, sizeof number);
        return number;
    }
    case FieldKind::Str: break;
    }
    return 0;
}

std::string ReadString(const FieldDesc& field, const uint8_t* record, int index) {
    const auto* at = reinterpret_cast<const char*>(record + field.offset + field.size * static_cast<std::size_t>(index));
    return BoundedText(at, field.size);
}

std::string ElementKey(const FieldDesc& field, int index) {
    std::string key = KeyText(field);
    if (field.count > 1) {
        // Appended piecewise: "[" + to_string(...) trips a false -Wrestrict of GCC 12.
        key += '[';
        key += std::to_string(index);
        key += ']';
    }
    return key;
}

Json RecordToJson(const RecordLayout& layout, const uint8_t* record, bool withPasswords) {
    Json object = Json::object();
    for (const auto& field : layout.fields) {
        if (field.password && !withPasswords) continue;
        Json& target = field.group == nullptr ? object : object[field.group];
        if (field.count == 1) {
            target[field.name] = ElementJson(field, record, 0);
        } else {
            Json array = Json::array();
            for (int i = 0; i < field.count; ++i) array.push_back(ElementJson(field, record, i));
            target[field.name] = std::move(array);
        }
    }
    return object;
}

std::vector<ViewLine> RecordToLines(const RecordLayout& layout, const ViewContext& context) {
    std::vector<ViewLine> lines;
    for (const auto& field : layout.fields) {
        for (int i = 0; i < field.count; ++i) {
            std::string value;
            if (field.kind == FieldKind::Str) {
                value = Printable(ReadString(field, context.record, i));
                if (field.password && !context.withPasswords && !value.empty()) value = kMaskedPassword;
            } else {
                const int64_t number = ReadNumber(field, context.record, i);
                const auto caption = field.caption != nullptr ? field.caption(number, context) : std::nullopt;
                value = caption ? *caption : std::to_string(number);
            }
            lines.push_back({ElementKey(field, i), std::move(value)});
        }
    }
    return lines;
}

void ApplyJson(const RecordLayout& layout, const Json& object, uint8_t* record, const std::string& keyPrefix,
               std::span<const std::string_view> extraKeys) {
    if (!object.is_object()) {
        if (keyPrefix.empty()) throw ProfileError(Problem::NotObject, "", "the top level must be a JSON object");
        const std::string part = keyPrefix.substr(0, keyPrefix.size() - 1);
        Refuse(Problem::NotObject, part, "must be an object");
    }
    for (const auto& [key, value] : object.items()) {
        bool extra = false;
        for (auto name : extraKeys) extra = extra || key == name;
        if (extra) continue;
        if (const FieldDesc* field = FindField(layout, "", key)) {
            ApplyField(*field, value, record, keyPrefix);
            continue;
        }
        if (!IsGroup(layout, key)) throw ProfileError(Problem::UnknownKey, keyPrefix + key, "unknown key " + Quoted(keyPrefix + key));
        if (!value.is_object()) Refuse(Problem::NotObject, keyPrefix + key, "must be an object");
        for (const auto& [member, memberValue] : value.items()) {
            const FieldDesc* field = FindField(layout, key, member);
            const std::string memberKey = std::string(keyPrefix).append(key).append(".").append(member);
            if (field == nullptr) throw ProfileError(Problem::UnknownKey, memberKey, "unknown key " + Quoted(memberKey));
            ApplyField(*field, memberValue, record, keyPrefix);
        }
    }
}

void InsertAfter(Json& object, std::string_view after, const std::string& key, Json value) {
    Json result = Json::object();
    std::optional<Json> pending{std::move(value)};
    for (auto& [name, member] : object.items()) {
        result[name] = std::move(member);
        if (pending && name == after) {
            result[key] = std::move(*pending);
            pending.reset();
        }
    }
    if (pending) result[key] = std::move(*pending);
    object = std::move(result);
}

void InsertLineAfter(std::vector<ViewLine>& lines, std::string_view after, ViewLine line) {
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it->name == after) {
            lines.insert(it + 1, std::move(line));
            return;
        }
    }
    lines.push_back(std::move(line));
}

}  // namespace profile
