/*
 * Reads and writes fixed-size file images, logging each step. ReadStoreFile compares the file's
 * size with the image before filling it; FileHolds reads the file again and compares it byte for
 * byte; WriteStoreFile builds a PreparedFile, runs afterOpen once it opened, commits, and ends
 * with the underscore line.
 */
#include "cfg_bin/store_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/diag.h"
#include "base/save_dir.h"

bool ReadStoreFile(const std::filesystem::path& path, std::span<uint8_t> image) {
    const std::string pathText = PathText(path);
    const int32_t size = FileSizeOf(path);
    Diag("iGetFileSize = %d\n", size);
    // Checked before reading, so a file of any other length leaves image untouched.
    if (size != static_cast<int32_t>(image.size())) {
        DiagPuts("File szie != struct size!");
        return false;
    }
    if (!ReadExactFile(path, image)) {
        Diag("Open file - \"%s\" err!\n", pathText.c_str());
        return false;
    }
    Diag("Open file - \"%s\" success!\n", pathText.c_str());
    return true;
}

bool FileHolds(const std::filesystem::path& path, std::span<const uint8_t> image) {
    std::vector<uint8_t> onDisk(image.size());
    return ReadExactFile(path, onDisk) && std::equal(onDisk.begin(), onDisk.end(), image.begin());
}

Result WriteStoreFile(const std::filesystem::path& path, std::span<const uint8_t> image, FileAccess access,
                      const std::function<void()>& afterOpen) {
    const DiagBatch batch;
    const std::string pathText = PathText(path);
    PreparedFile file(path, image, access);
    Result result = file.prepared();
    if (!file.opened()) {
        Diag("Open file - \"%s\" err!\n", pathText.c_str());
    } else {
        Diag("Open file - \"%s\" success!\n", pathText.c_str());
        if (afterOpen) afterOpen();
        // Commit runs only when preparation succeeded and after afterOpen, so the hook's output
        // comes before any failure line.
        if (result) result = file.commit();
        if (!result) Diag("Write file - \"%s\" err: %s!\n", pathText.c_str(), SaveProblemText(result.problem));
    }
    DiagPuts(kUnderscoreLine);
    return result;
}
