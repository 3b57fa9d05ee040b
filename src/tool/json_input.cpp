/*
 * Reads a JSON settings file into a Json value. It rejects, through BadInput with the quoted path,
 * a file over 1 MiB, one that cannot be opened or read, malformed JSON and a repeated key. The
 * parse callback tracks keys per open object; a duplicate is reported only after the parse has
 * finished.
 */
#include "tool/json_input.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <vector>

#include "tool/tool_args.h"
#include "tool/tool_error.h"

namespace tool {

namespace {

// 1 << 20 is 1048576 bytes; a file one byte larger is rejected before it is opened.
constexpr std::uintmax_t kMaxJsonBytes = 1 << 20;

}  // namespace

Json ReadJsonFile(const std::string& path) {
    CheckRegularFile(path);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) BadInput(Quoted(path) + " cannot be read: " + ec.message());
    if (size > kMaxJsonBytes) BadInput(Quoted(path) + " is too large for a settings file (over 1 MiB)");

    std::ifstream in(path, std::ios::binary);
    if (!in) BadInput(Quoted(path) + " cannot be opened");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) BadInput(Quoted(path) + " cannot be read");

    // One set of keys per open object, to find duplicates.
    std::vector<std::set<std::string>> keys;
    std::string duplicate;
    const Json::parser_callback_t callback = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start: keys.emplace_back(); break;
        case Json::parse_event_t::object_end:
            if (!keys.empty()) keys.pop_back();
            break;
        case Json::parse_event_t::key:
            // Sets are per nesting level: in {"a":1,"b":{"a":2},"a":3} the inner "a" goes into its
            // own set, the third key repeats the outer "a" and is reported; only the first
            // duplicate found is kept.
            if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second && duplicate.empty()) {
                duplicate = parsed.get<std::string>();
            }
            break;
        default: break;
        }
        return true;
    };
    Json document;
    try {
        // true makes a syntax error throw, false leaves comments as errors; the callback always
        // returns true, so no value is dropped.
        document = Json::parse(text, callback, true, false);
    } catch (const Json::exception& e) {
        BadInput(Quoted(path) + ": malformed JSON: " + e.what());
    }
    if (!duplicate.empty()) BadInput(Quoted(path) + ": malformed JSON: duplicate key " + Quoted(duplicate));
    return document;
}

}  // namespace tool
