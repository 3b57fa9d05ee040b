// The POSIX side of HostSystem: the locale variables and getcwd.
#ifndef _WIN32
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "system/system.h"
#include "text/language.h"

namespace sys {

bool HostSystem::systemLanguageIsChinesePrc() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return IsChinesePrcLocaleName(value);
    }
    return false;
}

std::optional<std::string> HostSystem::workingDirectory() {
    // A path longer than the buffer gives ERANGE: try again with more room.
    for (std::size_t size = 256; size <= 65536; size *= 2) {
        std::string directory(size, '\0');
        if (getcwd(directory.data(), directory.size()) != nullptr) {
            directory.resize(directory.find('\0'));
            if (directory.empty()) return std::nullopt;
            return directory;
        }
        if (errno != ERANGE) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace sys

#endif
