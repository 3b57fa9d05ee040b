#include "profile/json_text.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "base/safe_file.h"

namespace profile {

namespace {

// Where a parse stopped: line and column (both from 1) of byte `offset`.
std::string PositionText(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n');
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The keys of the objects open while parsing, for the position of a fault:
// one entry per open object, its latest key.
std::string KeyPath(const std::vector<std::string>& open) {
    std::string path;
    for (const auto& key : open) {
        if (key.empty()) continue;
        if (!path.empty()) path += '.';
        path += key;
    }
    return path;
}

// The parse's own message quotes what it read last (a password, say); the
// file's content is never repeated, only where the fault is.
Result Malformed(std::string_view text, std::size_t offset, const std::string& key) {
    std::string message = "malformed JSON at " + PositionText(text, offset);
    if (!key.empty()) message += ", after key " + Quoted(key);
    return Refusal(Problem::NotJson, "", message);
}

}  // namespace

Result ParseJsonText(std::string_view text, Json& document) {
    // One set of keys per open object, to find duplicates and count them;
    // the set keeps each look-up logarithmic.
    std::vector<std::set<std::string>> keys;
    std::vector<std::string> openKeys;
    std::string duplicate;
    std::optional<Result> tooLarge;
    const Json::parser_callback_t callback = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            keys.emplace_back();
            openKeys.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            if (!keys.empty()) keys.pop_back();
            if (!openKeys.empty()) openKeys.pop_back();
            break;
        case Json::parse_event_t::key: {
            auto name = parsed.get<std::string>();
            if (!keys.empty() && keys.back().size() >= kMaxKeysPerObject) {
                // The pair is dropped: the object stops growing, the parse
                // goes on in linear time and the document is refused.
                const std::string object = KeyPath({openKeys.begin(), openKeys.end() - 1});
                if (!tooLarge) {
                    tooLarge = Refusal(Problem::TooLarge, "",
                                       "an object" + (object.empty() ? std::string() : " (" + Quoted(object) + ")") +
                                           " holds more than " + std::to_string(kMaxKeysPerObject) + " keys");
                }
                return false;
            }
            if (!keys.empty() && !keys.back().insert(name).second && duplicate.empty()) duplicate = name;
            if (!openKeys.empty()) openKeys.back() = std::move(name);
            break;
        }
        default: break;
        }
        return true;
    };
    // The parser reports malformed text by exception; it ends here.
    try {
        document = Json::parse(text, callback, true, false);
    } catch (const Json::parse_error& e) {
        return Malformed(text, e.byte > 0 ? e.byte - 1 : 0, KeyPath(openKeys));
    } catch (const Json::exception&) {
        return Malformed(text, text.size(), KeyPath(openKeys));
    }
    if (tooLarge) return *tooLarge;
    if (!duplicate.empty()) {
        return Refusal(Problem::NotJson, duplicate, "malformed JSON: duplicate key " + Quoted(duplicate));
    }
    return {};
}

Result ReadJsonFile(const std::filesystem::path& path, Json& document) {
    std::string text;
    int err = 0;
    switch (ReadBoundedFile(path, kMaxJsonBytes, text, err)) {
        case BoundedRead::Ok: break;
        case BoundedRead::Missing: return Refusal(Problem::Unreadable, "", "does not exist");
        case BoundedRead::NotRegular: return Refusal(Problem::Unreadable, "", "not a regular file");
        case BoundedRead::TooLarge: return Refusal(Problem::TooLarge, "", "too large for a settings file (over 1 MiB)");
        case BoundedRead::Failed: {
            Result failed = Refusal(Problem::Unreadable, "", "cannot be read: " + std::generic_category().message(err));
            failed.osError = err;
            return failed;
        }
    }
    return ParseJsonText(text, document);
}

}  // namespace profile
