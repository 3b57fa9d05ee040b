/*
 * Converts UTF-8 text to a path through std::u8string, and a path back to text for printing.
 */
#include "base/save_dir.h"

std::filesystem::path Utf8Path(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string PathText(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string text = std::filesystem::path(path).make_preferred().u8string();
    return std::string(text.begin(), text.end());
#else
    // Elsewhere the native form is already a narrow string and is returned as it stands.
    return path.native();
#endif
}
