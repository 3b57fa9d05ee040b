// The one description of the two records' fields as JSON keys: key,
// position in the record, size, kind, the accepted range, the caption of a
// value and whether it is a password. The tool's "show", the JSON input of
// its generate commands and the profiles of the program and the tool are
// all driven from these tables, so a field is named once.
//
// JSON shape: a field of a sub-record sits in an object named after the
// sub-record ("sSmtpSet": {"iPort": 25, ...}); an array field is a JSON
// array (uwRecpLen, szRecp, szFileFullName, SerialChar). Reserved bytes of
// CFG.BIN have no key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace profile {

using Json = nlohmann::ordered_json;

enum class FieldKind { U8, U16, I32, Str };

// What a caption may need besides the value itself.
struct ViewContext {
    int language = 1;             // 0 Chinese, 1 English
    int cameraModel = 1;          // the Video Length list depends on it
    const uint8_t* record = nullptr;  // the whole record (byOperator needs the country)
    bool withPasswords = true;        // false: a password that is set reads kMaskedPassword
};

// What the readable view shows for a password that is set, unless asked.
inline constexpr const char* kMaskedPassword = "********";

// The caption of a value, or nothing when the value has none.
using CaptionFn = std::optional<std::string> (*)(int64_t value, const ViewContext& context);

struct FieldDesc {
    const char* group;    // the sub-record's key, nullptr at the top level
    const char* name;     // the key
    std::size_t offset;   // of element 0, from the start of the record
    FieldKind kind;
    std::size_t size;     // bytes of one element (a string: its array size N)
    int count;            // elements; above 1 the key holds a JSON array
    int64_t min;          // numbers: accepted range; strings: 0
    int64_t max;          // numbers: accepted range; strings: most bytes
    CaptionFn caption;    // nullptr: shown as a number
    bool password = false;  // written into a profile only when asked for
};

struct RecordLayout {
    std::size_t size;
    std::span<const FieldDesc> fields;
};

// g_sSendSet / CFG.BIN and the camera menu record / menu.dat.
const RecordLayout& SendSetLayout();
const RecordLayout& MenuLayout();

// The field of that key ("bySendBy", "sSmtpSet.iPort"), nullptr if none.
const FieldDesc* FindField(const RecordLayout& layout, std::string_view group, std::string_view name);

int64_t ReadNumber(const FieldDesc& field, const uint8_t* record, int index = 0);
std::string ReadString(const FieldDesc& field, const uint8_t* record, int index = 0);

// The record as a JSON object in record order; password fields only with
// withPasswords.
Json RecordToJson(const RecordLayout& layout, const uint8_t* record, bool withPasswords = true);

// The JSON key of a field's element: "sFtpSet.iPort", "szRecp[2]".
std::string ElementKey(const FieldDesc& field, int index);

struct ViewLine {
    std::string name;   // "sSmtpSet.iPort", "szRecp[2]"
    std::string value;  // the caption, the number, or the string as stored
};
// The readable view: one line per field.
std::vector<ViewLine> RecordToLines(const RecordLayout& layout, const ViewContext& context);

// Takes the keys of a JSON object into the record, field by field; keys
// listed in extraKeys are left to the caller, missing keys keep what the
// record holds. Throws a ProfileError naming the key (keyPrefix in front)
// on an unknown key (at any level), a wrong JSON type, a number out of the
// field's range, a string longer than the field holds or one containing a
// NUL; the record may then be partly changed, so callers apply onto a copy.
void ApplyJson(const RecordLayout& layout, const Json& object, uint8_t* record, const std::string& keyPrefix = {},
               std::span<const std::string_view> extraKeys = {});

// Inserts key: value into an object right after the key `after` (at the end
// when `after` is missing).
void InsertAfter(Json& object, std::string_view after, const std::string& key, Json value);
void InsertLineAfter(std::vector<ViewLine>& lines, std::string_view after, ViewLine line);

}  // namespace profile
