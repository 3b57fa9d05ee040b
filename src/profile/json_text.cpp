#include "profile/json_text.h"

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "profile/profile_error.h"

namespace profile {

Json ParseJsonText(std::string_view text) {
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
        document = Json::parse(text, callback, true, false);
    } catch (const Json::exception& e) {
        throw ProfileError(Problem::NotJson, "", std::string("malformed JSON: ") + e.what());
    }
    if (!duplicate.empty()) {
        throw ProfileError(Problem::NotJson, duplicate, "malformed JSON: duplicate key " + Quoted(duplicate));
    }
    return document;
}

Json ReadJsonFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::status(path, ec))) {
        throw ProfileError(Problem::Unreadable, "", "not a regular file");
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) throw ProfileError(Problem::Unreadable, "", "cannot be read: " + ec.message());
    if (size > kMaxJsonBytes) throw ProfileError(Problem::TooLarge, "", "too large for a settings file (over 1 MiB)");

    std::ifstream in(path, std::ios::binary);
    if (!in) throw ProfileError(Problem::Unreadable, "", "cannot be opened");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw ProfileError(Problem::Unreadable, "", "cannot be read");
    return ParseJsonText(text);
}

}  // namespace profile
