#include "base/save_dir.h"

#ifdef _WIN32
std::string g_strSaveDir = "C:\\";
#else
std::string g_strSaveDir = "/";
#endif

std::filesystem::path Utf8Path(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::filesystem::path SaveDirFile(const char* fileName) {
    // The save directory is used unchanged; a root already ends in a
    // separator, so none is added there.
    return Utf8Path(g_strSaveDir) / fileName;
}

std::string PathText(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string text = std::filesystem::path(path).make_preferred().u8string();
    return std::string(text.begin(), text.end());
#else
    return path.native();
#endif
}
