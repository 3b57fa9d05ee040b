/*
 * Reads, writes, checks and shows the fields of a record's raw byte image through a RecordLayout,
 * whose FieldDesc entries give kind, offset, element size, count, limits and an optional group.
 * Each element lies at offset plus size times index, and its key is "group.name" with "[index]"
 * added for arrays. ApplyJson walks a JSON object, finds each key's field through FindField and
 * passes it down through ApplyField, ApplyElement and ApplyText, which check a value before
 * writing it into the image. RecordToJson and RecordToLines go the other way, and Refuse and
 * UnknownKey build the refusals all of these return.
 */
#include "profile/record_fields.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

#include "menu_dat/menu_fields.h"
#include "cfg_bin/send_fields.h"
#include "base/string_field.h"
#include "base/utf8.h"
#include "profile/value_captions.h"

namespace profile {

namespace {

// The layouts are copied once from the rule tables; SendSetLayout and MenuLayout return these same
// objects.
const RecordLayout kSendLayout = kSendRecordRules;
const RecordLayout kMenuLayout = kMenuRecordRules;

std::string KeyText(const FieldDesc& field) {
    // e.g. field "iPort" of group "sFtpSet" gives "sFtpSet.iPort".
    return field.group == nullptr ? std::string(field.name) : std::string(field.group) + "." + field.name;
}


// A string for the readable view: bytes as stored, control characters
// written as \xNN so that they cannot disturb the terminal.
std::string Printable(const std::string& text) {
    std::string shown;
    for (unsigned char c : text) {
        // Control bytes 0x00..0x1F and 0x7F are escaped; bytes from 0x80 pass, so UTF-8 text shows
        // unchanged, while a tab (0x09) appears as \x09.
        if (c < 0x20 || c == 0x7F) {
            static const char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
            // High nibble, then low nibble, each as one hex digit.
            shown += kHex[c >> 4];
            shown += kHex[c & 15];
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

Json ElementJson(const FieldDesc& field, const uint8_t* record, int index) {
    // Strings become JSON strings, every other kind an integer.
    if (field.kind == FieldKind::Str) return ReadString(field, record, index);
    return ReadNumber(field, record, index);
}

void WriteNumber(const FieldDesc& field, uint8_t* record, int index, int64_t value) {
    // Elements lie size bytes apart, starting at the field's offset.
    uint8_t* at = record + field.offset + field.size * static_cast<std::size_t>(index);
    switch (field.kind) {
    // The cast keeps only the low bits; callers check the value against the field first.
    case FieldKind::U8: *at = static_cast<uint8_t>(value); break;
    case FieldKind::U16: {
        const auto word = static_cast<uint16_t>(value);
        // memcpy writes in the machine's byte order without needing an aligned address.
        std::memcpy(at, &word, sizeof word);
        break;
    }
    case FieldKind::I32: {
        const auto number = static_cast<int32_t>(value);
        std::memcpy(at, &number, sizeof number);
        break;
    }
    // Text fields are written by ApplyText, not here.
    case FieldKind::Str: break;
    }
}

Result ApplyText(const FieldDesc& field, const Json& value, uint8_t* record, int index, const std::string& key,
                 CutKeys* cuts) {
    // Checks run in order (type, NUL, length), and nothing is written until all pass.
    if (!value.is_string()) return Refuse(Problem::WrongType, key, "must be a string");
    const auto& bytes = value.get_ref<const std::string&>();
    // StoredText cuts at the first NUL, so a string holding one is refused rather than silently
    // shortened.
    if (bytes.find('\0') != std::string::npos) return Refuse(Problem::NulCharacter, key, "contains a NUL character");
    // Refused is what the page would not let a user type; what it would
    // take but cannot store whole (wide characters) is cut, as it cuts it.
    const int chars = CharCount(bytes);
    // When both the character count and the byte length are over, the bytes are named; with typed
    // 10 and max 15, nine two-byte characters (18 bytes) pass and are cut below, while eleven
    // one-byte characters are refused by count.
    if (chars > field.typed && static_cast<int64_t>(bytes.size()) > field.max) {
        return Refuse(Problem::TooLong, key,
               "is " + std::to_string(bytes.size()) + " bytes long; at most " + std::to_string(field.max) + " fit");
    }
    if (chars > field.typed) {
        return Refuse(Problem::TooLong, key,
               "is " + std::to_string(chars) + " characters long; at most " + std::to_string(field.typed) +
                   " can be typed");
    }
    const std::string stored = StoredText(field, bytes, field.stored);
    // A key is recorded only when bytes were actually dropped.
    if (stored.size() < bytes.size() && cuts != nullptr) cuts->push_back(key);
    uint8_t* at = record + field.offset + field.size * static_cast<std::size_t>(index);
    // The whole element is zeroed first, so no tail of an older, longer string remains and the
    // text ends in NUL.
    std::fill_n(at, field.size, uint8_t{0});
    std::copy(stored.begin(), stored.end(), at);
    return {};
}

Result RefuseNumber(const FieldDesc& field, const std::string& key, const std::string& number) {
    return Refuse(Problem::OutOfRange, key,
                  "is " + number + ", out of range " + std::to_string(field.min) + ".." + std::to_string(field.max));
}

Result ApplyElement(const FieldDesc& field, const Json& value, uint8_t* record, int index, const std::string& prefix,
                    CutKeys* cuts) {
    const std::string key = prefix + ElementKey(field, index);
    if (field.isText()) return ApplyText(field, value, record, index, key, cuts);
    // Only integers are taken: 1.0, true or a string is refused.
    if (!value.is_number_integer()) return Refuse(Problem::WrongType, key, "must be an integer");
    // A parsed integer >= 0 is unsigned and may not fit int64_t: it is
    // bounded before it is read as one.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(field.max)) {
        return RefuseNumber(field, key, value.dump());
    }
    const auto number = value.get<int64_t>();
    if (!field.allows(number)) return RefuseNumber(field, key, std::to_string(number));
    WriteNumber(field, record, index, number);
    return {};
}

Result ApplyField(const FieldDesc& field, const Json& value, uint8_t* record, const std::string& prefix,
                  CutKeys* cuts) {
    // A single field takes a plain value, an array field an array of exactly count elements.
    if (field.count == 1) return ApplyElement(field, value, record, 0, prefix, cuts);
    if (!value.is_array() || value.size() != static_cast<std::size_t>(field.count)) {
        return Refuse(Problem::WrongType, prefix + KeyText(field),
               "must be an array of " + std::to_string(field.count) +
                   (field.kind == FieldKind::Str ? " strings" : " integers"));
    }
    // Elements are applied in order and the first bad one stops, leaving earlier ones already
    // written; ApplySend and ApplyMenu pass a copy of the record for this reason.
    for (int i = 0; i < field.count; ++i) {
        if (Result applied = ApplyElement(field, value[static_cast<std::size_t>(i)], record, i, prefix, cuts); !applied) {
            return applied;
        }
    }
    return {};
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
        // A field without a group matches only an empty group, so a top-level name never matches a
        // group member.
        const bool sameGroup = field.group == nullptr ? group.empty() : group == field.group;
        if (sameGroup && name == field.name) return &field;
    }
    return nullptr;
}

int64_t ReadNumber(const FieldDesc& field, const uint8_t* record, int index) {
    const uint8_t* at = record + field.offset + field.size * static_cast<std::size_t>(index);
    switch (field.kind) {
    // U8 and U16 are zero-extended and I32 keeps its sign; a Str field reads as 0.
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
        // Secret fields are left out, not masked, so applying such a document keeps the caller's
        // passwords.
        if (field.secret && !withPasswords) continue;
        // operator[] creates a group's object on its first field, and later fields of that group
        // join it.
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
                // An empty secret stays empty, showing that none is set; only a set one is masked.
                if (field.secret && !context.withPasswords && !value.empty()) value = kMaskedPassword;
            } else {
                const int64_t number = ReadNumber(field, context.record, i);
                // A caption is looked up only for an allowed value; any other shows the raw number
                // marked "(out of range)".
                const auto caption = field.allows(number) ? ValueCaption(field.names, number, context) : std::nullopt;
                value = caption ? *caption : std::to_string(number);
                if (!field.allows(number)) value += " (out of range)";
            }
            lines.push_back({ElementKey(field, i), std::move(value)});
        }
    }
    return lines;
}

Result ApplyJson(const RecordLayout& layout, const Json& object, uint8_t* record, const std::string& keyPrefix,
                 std::span<const std::string_view> extraKeys, CutKeys* cuts) {
    if (!object.is_object()) {
        if (keyPrefix.empty()) return Refusal(Problem::NotObject, "", "the top level must be a JSON object");
        // The trailing dot is dropped to name the part, e.g. "cameraMenu." gives "cameraMenu".
        const std::string part = keyPrefix.substr(0, keyPrefix.size() - 1);
        return Refuse(Problem::NotObject, part, "must be an object");
    }
    for (const auto& [key, value] : object.items()) {
        bool extra = false;
        // Keys the caller handles itself are skipped here.
        for (auto name : extraKeys) extra = extra || key == name;
        if (extra) continue;
        // A top-level field is tried before a group of the same name.
        if (const FieldDesc* field = FindField(layout, "", key)) {
            if (Result applied = ApplyField(*field, value, record, keyPrefix, cuts); !applied) return applied;
            continue;
        }
        if (!IsGroup(layout, key)) return UnknownKey(keyPrefix + key);
        // A group must be an object, and each member is looked up within that group only.
        if (!value.is_object()) return Refuse(Problem::NotObject, keyPrefix + key, "must be an object");
        for (const auto& [member, memberValue] : value.items()) {
            const FieldDesc* field = FindField(layout, key, member);
            if (field == nullptr) return UnknownKey(std::string(keyPrefix).append(key).append(".").append(member));
            if (Result applied = ApplyField(*field, memberValue, record, keyPrefix, cuts); !applied) return applied;
        }
    }
    return {};
}

Result CheckRanges(const RecordLayout& layout, const uint8_t* record, const std::string& keyPrefix) {
    for (const auto& field : layout.fields) {
        // Only numbers are checked; text fields are skipped.
        if (field.isText()) continue;
        for (int i = 0; i < field.count; ++i) {
            const int64_t number = ReadNumber(field, record, i);
            if (!field.allows(number)) {
                return RefuseNumber(field, keyPrefix + ElementKey(field, i), std::to_string(number));
            }
        }
    }
    return {};
}

Result Refuse(Problem problem, const std::string& key, const std::string& what) {
    // e.g. key "iPort" with what "is 70000" gives the message: key "iPort" is 70000.
    return Refusal(problem, key, "key " + Quoted(key) + " " + what);
}

Result UnknownKey(const std::string& key) { return Refusal(Problem::UnknownKey, key, "unknown key " + Quoted(key)); }

std::string StoredText(const FieldDesc& field, std::string_view text, int chars) {
    // Cuts at the first NUL, then to chars characters, then to whole characters within field.size
    // - 1 bytes, leaving a byte for the terminator; with size 8, five two-byte characters keep
    // three (6 bytes), as a fourth would need 8.
    const std::string_view taken =
        WholeCharsWithin(FirstChars(text.substr(0, text.find('\0')), chars), field.size - 1);
    return std::string(taken);
}

void InsertAfter(Json& object, std::string_view after, const std::string& key, Json value) {
    // Members are moved into a fresh object so the new key can land in the middle; if after is
    // absent, the key goes last.
    Json result = Json::object();
    std::optional<Json> pending{std::move(value)};
    for (auto& [name, member] : object.items()) {
        result[name] = std::move(member);
        // pending is reset after use, so only the first match receives the key.
        if (pending && name == after) {
            result[key] = std::move(*pending);
            pending.reset();
        }
    }
    if (pending) result[key] = std::move(*pending);
    object = std::move(result);
}

void InsertLineAfter(std::vector<ViewLine>& lines, std::string_view after, ViewLine line) {
    // The line goes after the first line named after, or at the end when none is.
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it->name == after) {
            lines.insert(it + 1, std::move(line));
            return;
        }
    }
    lines.push_back(std::move(line));
}

}  // namespace profile
