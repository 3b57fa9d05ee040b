// Reading a JSON settings document: a profile, or one record as the tool's
// "show --json" prints it.
#pragma once

#include <filesystem>
#include <string_view>

#include "profile/record_fields.h"

namespace profile {

// A settings file is small; anything larger is refused unread.
inline constexpr std::uintmax_t kMaxJsonBytes = 1 << 20;
// The largest object of a profile has a few dozen keys; more than this is
// refused while parsing, before it can cost time.
inline constexpr std::size_t kMaxKeysPerObject = 256;

// Parses JSON text into document. A duplicate key in an object counts as
// malformed: which of the two values was meant cannot be told. Refuses with
// NotJson naming the line, column and key where the text is malformed (never
// the text itself, which may hold a password), TooLarge for an object with
// more than kMaxKeysPerObject keys.
Result ParseJsonText(std::string_view text, Json& document);

// Reads and parses a regular file of at most kMaxJsonBytes (one open, the
// checks on the opened file, a bounded read). Refuses (Unreadable, TooLarge,
// NotJson) with a message that does not name the file (the caller does).
Result ReadJsonFile(const std::filesystem::path& path, Json& document);

}  // namespace profile
