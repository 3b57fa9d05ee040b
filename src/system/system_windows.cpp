// The Windows side of HostSystem: GetSystemDefaultLangID and
// GetCurrentDirectoryW.
#ifdef _WIN32
#include <windows.h>

#include <cstddef>

#include "system/system.h"

namespace sys {

namespace {

std::string Utf8Of(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
    return out;
}

}  // namespace

bool HostSystem::systemLanguageIsChinesePrc() {
    // Chinese (PRC) only; Taiwan (0x0404), Hong Kong and the rest are not.
    return GetSystemDefaultLangID() == 0x0804;
}

std::optional<std::string> HostSystem::workingDirectory() {
    // The length first, then a buffer of that size; the directory may
    // change in between, so ask until it fits.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const DWORD needed = GetCurrentDirectoryW(0, nullptr);
        if (needed == 0) return std::nullopt;
        std::wstring directory(needed, L'\0');
        const DWORD length = GetCurrentDirectoryW(needed, directory.data());
        if (length == 0) return std::nullopt;
        if (length < needed) {
            directory.resize(length);
            return Utf8Of(directory);
        }
    }
    return std::nullopt;
}

}  // namespace sys

#endif
