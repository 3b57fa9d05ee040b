/*
 * Keeps the present contents of the card files so that generate-all can undo a half-finished
 * write. prepare() reads each file in order; for each file that exists, it builds a PreparedFile
 * holding those bytes, and it stops at the first failure. Later, putBack() compares each file with
 * what was kept and restores or removes the ones that differ. prepare() has to run before any file
 * is changed, because putBack() relies only on the bytes and put-backs it stored.
 */
#include "tool/card_backup.h"

#include <cerrno>
#include <utility>

namespace tool {

namespace {

// Far above either card file; a larger file is not a card file to keep.
constexpr std::size_t kMaxKeptBytes = 1 << 20;

// What the file holds now; none when it is not there.
std::optional<std::vector<uint8_t>> Current(const std::filesystem::path& path, Result& error) {
    std::string text;
    int err = 0;
    // TooLarge and Failed both become IoError with the read's errno, so a file over 1 MiB counts
    // as unreadable, not absent.
    switch (ReadBoundedFile(path, kMaxKeptBytes, text, err)) {
        case BoundedRead::Ok: return std::vector<uint8_t>(text.begin(), text.end());
        case BoundedRead::Missing:
        case BoundedRead::NotRegular: return std::nullopt;  // a folder in the way: the write fails, nothing changes
        case BoundedRead::TooLarge:
        case BoundedRead::Failed: break;
    }
    error = Result{Problem::IoError, err, {}, {}};
    return std::nullopt;
}

}  // namespace

CardFilesBackup::CardFilesBackup(std::vector<File> files) {
    for (auto& file : files) kept_.push_back(Kept{std::move(file), std::nullopt, nullptr});
}

CardFilesBackup::~CardFilesBackup() = default;

Result CardFilesBackup::prepare() {
    for (Kept& kept : kept_) {
        Result error;
        kept.bytes = Current(kept.file.path, error);
        if (error && kept.bytes) {
            kept.restore = std::make_unique<PreparedFile>(kept.file.path, *kept.bytes, kept.file.access);
            error = kept.restore->prepared();
        }
        if (!error) {
            failedName_ = kept.file.path.filename().string();
            return error;
        }
    }
    return {};
}

std::string CardFilesBackup::putBack() {
    std::string told;
    for (Kept& kept : kept_) {
        Result unread;
        // Skipped only when the read succeeded and matched, including when the file is absent both
        // then and now; an unreadable file is restored.
        if (Current(kept.file.path, unread) == kept.bytes && unread) continue;
        const std::string name = kept.file.path.filename().string();
        const Result error = kept.restore ? kept.restore->commit() : RemoveFileSynced(kept.file.path);
        if (error) {
            told += "; " + name + (kept.bytes ? " was put back as it was" : " was removed again (there was none)");
        } else {
            told += "; " + name + " could not be put back (" + SaveProblemText(error.problem) +
                    "): the card's CFG.BIN and menu.dat do not belong together";
        }
    }
    return told;
}

}  // namespace tool
