// One field of a record with every rule about it: where it lies, what it
// holds, what the page's control lets a user type and what it stores, and
// the values the camera knows. The pages, the profile reader, the tool and
// its "show" all read these rules; no bound is written anywhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>

enum class FieldKind : uint8_t { U8, U16, I32, Str };

// Which caption names a field's values in the readable view; the captions
// themselves live with the texts.
enum class ValueNames : uint8_t {
    Number,
    SendBy, SendMode, SendImgSize, RemoteInterval, Country, Operator, DailySendTime, FtpDirType,
    LongitudeDir, LatitudeDir,
    CapMode, ImgSize, VideoSize, PicNum, OnOff, OffOn, SenseLevel, VideoLength, Interval, DateFormat,
    MenuLanguage, ClockMode, SerialChar, HexWord,
};

struct FieldRule {
    const char* group;   // the sub-record's name, nullptr at the top level
    const char* name;    // the member's name, also the key of a profile
    std::size_t offset;  // of element 0, from the start of the record
    FieldKind kind;
    std::size_t size;    // bytes of one element (a string: its array size N)
    int count;           // elements; above 1 an array
    // Numbers: the values the record may carry (the list or number that
    // edits the field). Strings: 0 and the most bytes the field holds.
    int64_t min;
    int64_t max;
    // Strings: the characters a page lets a user type and the characters it
    // stores of them. Numbers typed as digits: the digits a page takes (0:
    // no field types it).
    int typed;
    int stored;
    // A typed number's own range, inside min..max (the clock fields: the
    // record may carry 0 where nothing was typed).
    int64_t typedMin;
    int64_t typedMax;
    ValueNames names;
    bool secret;  // a password: kept out of a profile unless asked for

    constexpr bool isText() const { return kind == FieldKind::Str; }
    constexpr bool allows(int64_t value) const { return value >= min && value <= max; }
};

struct RecordRules {
    std::size_t size;
    std::span<const FieldRule> fields;
};

// Largest number of `digits` decimal digits.
constexpr int64_t MaxOfDigits(int digits) {
    int64_t n = 1;
    for (int i = 0; i < digits; ++i) n *= 10;
    return n - 1;
}

namespace field_rule_detail {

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

}  // namespace field_rule_detail

// A number or row of numbers of the member's type T, any value of the type.
template <class T>
constexpr FieldRule NumberRule(const char* group, const char* name, std::size_t offset) {
    using Element = std::remove_all_extents_t<T>;
    static_assert(std::rank_v<T> <= 1, "a number or a row of numbers");
    constexpr int kCount = std::is_array_v<T> ? static_cast<int>(std::extent_v<T>) : 1;
    constexpr int64_t kMin = std::numeric_limits<Element>::min();
    constexpr int64_t kMax = std::numeric_limits<Element>::max();
    return FieldRule{group, name,  offset, field_rule_detail::KindOf<Element>(), sizeof(Element), kCount, kMin, kMax,
                     0,     0,     kMin,   kMax,                                 ValueNames::Number, false};
}

// A char[N] or char[M][N] member; a page types and stores up to N - 1
// characters unless told otherwise.
template <class T>
constexpr FieldRule TextRule(const char* group, const char* name, std::size_t offset) {
    static_assert(std::is_same_v<std::remove_all_extents_t<T>, char>);
    constexpr bool kIsArray = std::rank_v<T> == 2;
    constexpr std::size_t kSize = kIsArray ? std::extent_v<T, 1> : std::extent_v<T, 0>;
    constexpr int kCount = kIsArray ? static_cast<int>(std::extent_v<T, 0>) : 1;
    constexpr int kChars = static_cast<int>(kSize - 1);
    return FieldRule{group, name,   offset, FieldKind::Str, kSize, kCount, 0, kChars, kChars, kChars, 0, 0,
                     ValueNames::Number, false};
}

// The modifiers a table line applies to its rule.
constexpr FieldRule Range(FieldRule rule, int64_t min, int64_t max) {
    rule.min = rule.typedMin = min;
    rule.max = rule.typedMax = max;
    return rule;
}
// A list of `count` entries whose position is the value.
constexpr FieldRule List(FieldRule rule, int count, ValueNames names = ValueNames::Number) {
    rule = Range(rule, 0, count - 1);
    rule.names = names;
    return rule;
}
constexpr FieldRule Named(FieldRule rule, ValueNames names) {
    rule.names = names;
    return rule;
}
// A number typed as at most `digits` digits.
constexpr FieldRule Digits(FieldRule rule, int digits) {
    rule = Range(rule, 0, MaxOfDigits(digits));
    rule.typed = digits;
    return rule;
}
// A number typed as at most `digits` digits, 0..max.
constexpr FieldRule DigitsUpTo(FieldRule rule, int digits, int64_t max) {
    rule = Range(rule, 0, max);
    rule.typed = digits;
    return rule;
}
// A number typed as digits within min..max; the record may hold any value
// of its type where nothing was typed.
constexpr FieldRule TypedWithin(FieldRule rule, int digits, int64_t min, int64_t max) {
    rule.typed = digits;
    rule.typedMin = min;
    rule.typedMax = max;
    return rule;
}
// A text typed up to `typed` characters of which `stored` are kept.
constexpr FieldRule Typed(FieldRule rule, int typed, int stored) {
    rule.typed = typed;
    rule.stored = stored;
    return rule;
}
constexpr FieldRule Secret(FieldRule rule) {
    rule.secret = true;
    return rule;
}

// The rule of a key ("bySendBy", "sFtpSet.szServer") in a table, found while
// compiling: a key no field has does not build.
template <std::size_t N>
consteval const FieldRule& RuleOf(const FieldRule (&table)[N], std::string_view key) {
    for (const FieldRule& rule : table) {
        const std::string_view name = rule.name;
        if (rule.group == nullptr) {
            if (key == name) return rule;
            continue;
        }
        const std::string_view group = rule.group;
        if (key.size() == group.size() + 1 + name.size() && key.substr(0, group.size()) == group &&
            key[group.size()] == '.' && key.substr(group.size() + 1) == name) {
            return rule;
        }
    }
    throw "no field has this key";
}

// Name, position and type of a member, spelled once.
#define TRAILCFG_NUM(Rec, field) NumberRule<decltype(Rec::field)>(nullptr, #field, offsetof(Rec, field))
#define TRAILCFG_STR(Rec, field) TextRule<decltype(Rec::field)>(nullptr, #field, offsetof(Rec, field))
#define TRAILCFG_SUB_NUM(Rec, Sub, sub, field) \
    NumberRule<decltype(Sub::field)>(#sub, #field, offsetof(Rec, sub) + offsetof(Sub, field))
#define TRAILCFG_SUB_STR(Rec, Sub, sub, field) \
    TextRule<decltype(Sub::field)>(#sub, #field, offsetof(Rec, sub) + offsetof(Sub, field))
