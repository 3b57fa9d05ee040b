// The two records' field rules (cfg_bin/send_fields.h, menu_dat/menu_fields.h)
// as JSON keys and readable lines. The tool's "show", the JSON input of its
// generate commands and the profiles of the program and the tool are all
// driven from these tables, so a field is named once.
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

#include "base/field_rule.h"
#include "base/result.h"

namespace profile {

using Json = nlohmann::ordered_json;

using ::FieldKind;
using FieldDesc = FieldRule;
using RecordLayout = RecordRules;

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

// The 4G settings record (CFG.BIN) and the camera menu record (menu.dat).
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
// The readable view: one line per field; a number outside its field's range
// is shown as such, never with the caption of another value.
std::vector<ViewLine> RecordToLines(const RecordLayout& layout, const ViewContext& context);

// The keys of the strings that a reader took shorter than they were given:
// a page lets more characters be typed than it stores.
using CutKeys = std::vector<std::string>;

// Takes the keys of a JSON object into the record, field by field; keys
// listed in extraKeys are left to the caller, missing keys keep what the
// record holds. A string is stored as its page stores it: at most the
// field's stored width in whole characters that fit the field (the key is
// added to cuts when that is shorter). Refuses, naming the key (keyPrefix
// in front), an unknown key (at any level), a wrong JSON type, a number out
// of the field's range, a string of more characters than its page takes or
// one containing a NUL; the record may then be partly changed, so callers
// apply onto a copy.
Result ApplyJson(const RecordLayout& layout, const Json& object, uint8_t* record, const std::string& keyPrefix = {},
                 std::span<const std::string_view> extraKeys = {}, CutKeys* cuts = nullptr);

// Refuses (OutOfRange) the first number outside its field's range,
// keyPrefix in front of the key: what a card's file may hold but no reader
// takes.
Result CheckRanges(const RecordLayout& layout, const uint8_t* record, const std::string& keyPrefix = {});

// Text quoted for a message: "name".
inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
// The refusal of one key: key "<key>" <what>.
Result Refuse(Problem problem, const std::string& key, const std::string& what);
Result UnknownKey(const std::string& key);

// The text of a string field as the reader and the pages store it: at most
// chars characters and never more than the field holds, whole characters.
std::string StoredText(const FieldDesc& field, std::string_view text, int chars);

// Inserts key: value into an object right after the key `after` (at the end
// when `after` is missing).
void InsertAfter(Json& object, std::string_view after, const std::string& key, Json value);
void InsertLineAfter(std::vector<ViewLine>& lines, std::string_view after, ViewLine line);

}  // namespace profile
