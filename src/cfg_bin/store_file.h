// The read and write steps that CFG.BIN and menu.dat share, with their
// diagnostic lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "base/safe_file.h"

inline constexpr const char* kUnderscoreLine = "________________________________________________";

// Prints "iGetFileSize = %d\n"; a size other than image.size() prints
// "File szie != struct size!", a failed read "Open file - \"%s\" err!\n";
// both return false. Otherwise prints "Open file - \"%s\" success!\n" and
// image holds the file's bytes.
bool ReadStoreFile(const std::filesystem::path& path, std::span<uint8_t> image);

// Whether the file holds exactly these bytes (the check that a write
// really landed).
bool FileHolds(const std::filesystem::path& path, std::span<const uint8_t> image);

// Replaces the file with image (already encoded). Prints "Open file - \"%s\"
// err!\n" when the temporary file could not be created, else "Open file -
// \"%s\" success!\n", then whatever afterOpen prints, then for a later
// failure one line naming the cause; last the underscore line. access: who
// may read the file (CFG.BIN holds passwords, only reversibly encoded).
// afterOpen runs only once the file was opened.
Result WriteStoreFile(const std::filesystem::path& path, std::span<const uint8_t> image, FileAccess access,
                      const std::function<void()>& afterOpen = {});
