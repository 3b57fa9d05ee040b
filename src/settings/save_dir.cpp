#include "settings/save_dir.h"

#ifdef _WIN32
std::string g_strSaveDir = "C:\\";
#else
std::string g_strSaveDir = "/";
#endif

std::filesystem::path SaveDirFile(const char* fileName) {
    // The save directory is used unchanged; a root already ends in a
    // separator, so none is added there.
    return std::filesystem::path(g_strSaveDir) / fileName;
}

std::string PathText(const std::filesystem::path& path) {
#ifdef _WIN32
    return path.string();
#else
    return path.native();
#endif
}
