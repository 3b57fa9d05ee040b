// generate-all changes two files that belong together. Before the first
// write, each file's present bytes are written and synced under a
// temporary name beside it (so the space to put it back is already taken);
// should the second file fail after the first was replaced, the first is
// renamed back as it was (or removed when there was none).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/safe_file.h"

namespace tool {

class CardFilesBackup {
public:
    struct File {
        std::filesystem::path path;
        FileAccess access;
    };
    explicit CardFilesBackup(std::vector<File> files);
    ~CardFilesBackup();
    CardFilesBackup(const CardFilesBackup&) = delete;
    CardFilesBackup& operator=(const CardFilesBackup&) = delete;

    // Reads every file and prepares its put-back; the first error (and
    // which file), or none. Nothing on the card has changed.
    Result prepare();
    // The file prepare() stopped at.
    const std::string& failedName() const { return failedName_; }

    // Puts back each file that no longer holds what it held; returns what
    // to tell the user ("; CFG.BIN was put back as it was", or why not),
    // empty when nothing had changed.
    std::string putBack();

private:
    struct Kept {
        File file;
        std::optional<std::vector<uint8_t>> bytes;  // none: there was no file
        std::unique_ptr<PreparedFile> restore;
    };
    std::vector<Kept> kept_;
    std::string failedName_;
};

}  // namespace tool
