/*
 * Parses mountinfo text into MountEntry records. Each line is split on spaces, and the "-"
 * separator is found after the optional fields. Device numbers, root, mount point, type and source
 * are then taken from each line, with kernel octal escapes undone.
 */
#include "volumes/mount_info.h"

#include <charconv>

namespace volumes {

namespace {

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = line.find(' ', at);
        const std::size_t stop = end == std::string_view::npos ? line.size() : end;
        // Runs of spaces produce no empty fields.
        if (stop > at) fields.push_back(line.substr(at, stop - at));
        at = stop + 1;
    }
    return fields;
}

// The kernel writes space, tab, newline and backslash as \ooo.
std::string Unescaped(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Limiting the first digit to 0-3 keeps the value at or below 255: "\040" gives 4*8 = 32,
        // a space, and "\134" gives 64+24+4 = 92, a backslash.
        const bool octal = field[i] == '\\' && field.size() - i >= 4 && field[i + 1] >= '0' &&
                           field[i + 1] <= '3' && field[i + 2] >= '0' && field[i + 2] <= '7' &&
                           field[i + 3] >= '0' && field[i + 3] <= '7';
        if (octal) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool ParseDevice(std::string_view field, unsigned& major, unsigned& minor) {
    const std::size_t colon = field.find(':');
    if (colon == std::string_view::npos) return false;
    const char* end = field.data() + field.size();
    const auto a = std::from_chars(field.data(), field.data() + colon, major);
    const auto b = std::from_chars(field.data() + colon + 1, end, minor);
    // Both numbers must fill their halves exactly, so "8:17" parses but "8:17x" and ":5" are
    // rejected.
    return a.ec == std::errc() && a.ptr == field.data() + colon && b.ec == std::errc() && b.ptr == end;
}

}  // namespace

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
    std::vector<MountEntry> entries;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const auto fields = SplitFields(text.substr(at, end - at));
        // A last line without a newline sets at past the end, which ends the loop.
        at = end + 1;
        // id parent major:minor root mount-point options [optional...] - type source super-options
        std::size_t dash = 6;
        while (dash < fields.size() && fields[dash] != "-") ++dash;
        MountEntry entry;
        // The search for "-" starts at index 6, so fields 2 to 4 exist. A line with no "-", or
        // with fewer than two fields after it, is skipped.
        if (dash + 2 >= fields.size() || !ParseDevice(fields[2], entry.major, entry.minor)) continue;
        entry.root = Unescaped(fields[3]);
        entry.mountPoint = Unescaped(fields[4]);
        entry.type = Unescaped(fields[dash + 1]);
        entry.source = Unescaped(fields[dash + 2]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace volumes
