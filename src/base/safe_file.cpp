#include "base/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace {

FileLayer* g_pFileLayer = nullptr;

FileLayer& CurrentLayer() { return g_pFileLayer != nullptr ? *g_pFileLayer : RealFileLayer(); }

enum class SaveStep { Create, Write, Rename };

// A full FAT card reports EPERM (or EACCES) at close rather than ENOSPC; the
// free space tells the two apart.
bool CardFull(const std::filesystem::path& folder, std::size_t needed) {
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    return !error && space.available < std::max<std::size_t>(needed, 1);
}

SaveError ErrorOf(int err, SaveStep step, const std::filesystem::path& target, std::size_t needed) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    if (step == SaveStep::Rename) {
        std::error_code ignored;
        if (std::filesystem::is_directory(target, ignored)) return SaveError::TargetIsFolder;
    }
    switch (err) {
        case ENOENT:
            return SaveError::FolderMissing;
        case ENOTDIR:
            // At the rename the target is in the way; before it, a part of
            // the folder's path is not a folder.
            return step == SaveStep::Rename ? SaveError::TargetIsFolder : SaveError::FolderMissing;
        case EROFS:
            return SaveError::ReadOnly;
        case EACCES:
        case EPERM:
            return CardFull(folder, needed) ? SaveError::NoSpace : SaveError::AccessDenied;
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return SaveError::NoSpace;
        case ENAMETOOLONG:
            return SaveError::NameTooLong;
        case EISDIR:
            return SaveError::TargetIsFolder;
        default:
            return SaveError::IoError;
    }
}

}  // namespace

const char* SaveErrorText(SaveError error) {
    switch (error) {
        case SaveError::None:
            return "the file was saved";
        case SaveError::FolderMissing:
            return "the folder does not exist";
        case SaveError::ReadOnly:
            return "the card is read-only";
        case SaveError::AccessDenied:
            return "access is denied";
        case SaveError::NoSpace:
            return "the card is full";
        case SaveError::NameTooLong:
            return "the name is too long";
        case SaveError::TargetIsFolder:
            return "a folder has the file's name";
        case SaveError::IoError:
            return "the card could not be written";
    }
    return "the card could not be written";
}

FileLayer* SetFileLayer(FileLayer* layer) {
    FileLayer* previous = g_pFileLayer != nullptr ? g_pFileLayer : &RealFileLayer();
    g_pFileLayer = layer;
    return previous;
}

SaveResult SaveFileReplacing(const std::filesystem::path& target, std::span<const uint8_t> bytes, FileAccess access) {
    FileLayer& layer = CurrentLayer();
    std::filesystem::path temp = target;
    temp += ".tmp";
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();

    SaveResult result;
    void* handle = nullptr;
    if (int err = layer.create(temp, &handle); err != 0) {
        // Nothing of ours exists yet; a folder called "<name>.tmp" is not
        // ours to remove.
        result.error = ErrorOf(err, SaveStep::Create, target, bytes.size());
        return result;
    }
    result.opened = true;

    int err = 0;
    if (access == FileAccess::OwnerOnly) {
        std::error_code error;
        using std::filesystem::perms;
        std::filesystem::permissions(temp, perms::owner_read | perms::owner_write, error);
        if (error) err = error.value() != 0 ? error.value() : EIO;
    }
    if (err == 0) err = layer.write(handle, bytes.data(), bytes.size());
    if (err == 0) err = layer.flush(handle);
    if (err == 0) err = layer.sync(handle);
    // The stream is released even after a failure; a close error is the
    // last chance to hear of a lost write.
    const int closeErr = layer.close(handle);
    if (err == 0) err = closeErr;
    if (err == 0) {
        err = layer.rename(temp, target);
        if (err != 0) {
            result.error = ErrorOf(err, SaveStep::Rename, target, bytes.size());
            layer.remove(temp);
            return result;
        }
        // The new name is in place; a failed folder sync means it may not
        // survive a power cut, which is still a failure to report.
        if (int syncErr = layer.syncFolder(folder); syncErr != 0) {
            result.error = ErrorOf(syncErr, SaveStep::Write, target, bytes.size());
        }
        return result;
    }
    result.error = ErrorOf(err, SaveStep::Write, target, bytes.size());
    layer.remove(temp);
    return result;
}
