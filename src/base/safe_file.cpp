#include "base/safe_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <exception>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

FileLayer* g_pFileLayer = nullptr;

FileLayer& CurrentLayer() { return g_pFileLayer != nullptr ? *g_pFileLayer : RealFileLayer(); }

constexpr int kNameAttempts = 16;
constexpr std::size_t kTokenLength = 8;
constexpr std::string_view kTokenDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kTempSuffix = ".tmp";
// A folder listing is read this far at most while looking for leftovers.
constexpr int kMaxListedEntries = 4096;

enum class SaveStep { Create, Write, Rename };

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    return target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
}

// A full FAT card reports EPERM (or EACCES) at close rather than ENOSPC; the
// free space tells the two apart.
bool CardFull(const std::filesystem::path& folder, std::size_t needed) {
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    return !error && space.available < std::max<std::size_t>(needed, 1);
}

// An ENOENT at the rename: the folder is gone (the card was taken out), or
// it is there and something removed our temporary file.
Problem MissingAtRename(const std::filesystem::path& target, const std::filesystem::path& temp) {
    std::error_code error;
    if (!std::filesystem::is_directory(FolderOf(target), error)) return Problem::FolderMissing;
    const auto status = std::filesystem::symlink_status(temp, error);
    return status.type() == std::filesystem::file_type::not_found ? Problem::TempRemoved : Problem::IoError;
}

Problem ProblemOf(int err, SaveStep step, const std::filesystem::path& target, const std::filesystem::path& temp,
                  std::size_t needed) {
    if (step == SaveStep::Rename) {
        std::error_code ignored;
        if (std::filesystem::is_directory(target, ignored)) return Problem::TargetIsFolder;
        if (err == ENOENT) return MissingAtRename(target, temp);
    }
    switch (err) {
        case ENOENT:
            return Problem::FolderMissing;
        case ENOTDIR:
            // At the rename the target is in the way; before it, a part of
            // the folder's path is not a folder.
            return step == SaveStep::Rename ? Problem::TargetIsFolder : Problem::FolderMissing;
        case EROFS:
            return Problem::ReadOnly;
        case EACCES:
        case EPERM:
            return CardFull(FolderOf(target), needed) ? Problem::NoSpace : Problem::AccessDenied;
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return Problem::NoSpace;
        case ENAMETOOLONG:
            return Problem::NameTooLong;
        case EEXIST:
        case EISDIR:
            // Only the temporary name can be taken: the target is replaced.
            return step == SaveStep::Rename ? Problem::TargetIsFolder : Problem::NamesTaken;
        default:
            return Problem::IoError;
    }
}

Result SaveFailure(int err, SaveStep step, const std::filesystem::path& target, const std::filesystem::path& temp,
                   std::size_t needed) {
    return Result{ProblemOf(err, step, target, temp, needed), err, {}, {}};
}

// Removes what interrupted saves of target left behind; an entry that is
// not plainly ours (a link, another user's file, a recent file of a save
// still running) stays.
void RemoveLeftovers(FileLayer& layer, const std::filesystem::path& target) {
    std::vector<std::filesystem::path> stale;
    std::error_code error;
    std::filesystem::directory_iterator it(FolderOf(target), error);
    for (int seen = 0; !error && it != std::filesystem::directory_iterator() && seen < kMaxListedEntries; ++seen) {
        if (IsTemporaryNameOf(target, it->path().filename()) && layer.isStaleLeftover(it->path())) {
            stale.push_back(it->path());
        }
        it.increment(error);
    }
    for (const auto& path : stale) layer.remove(path);
}

// Creates a temporary file under a fresh name; EEXIST when every name tried
// was taken.
int CreateTemporary(FileLayer& layer, const std::filesystem::path& target, FileAccess access,
                    std::filesystem::path& temp, void** handle) {
    int err = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && err == EEXIST; ++attempt) {
        temp = TemporaryPathFor(target, layer.randomNumber());
        err = layer.create(temp, access, handle);
    }
    return err;
}

// Writes, syncs and closes; the first error, or 0.
int WriteAndClose(FileLayer& layer, void* handle, std::span<const uint8_t> bytes) {
    int err = layer.write(handle, bytes.data(), bytes.size());
    if (err == 0) err = layer.flush(handle);
    if (err == 0) err = layer.sync(handle);
    // The file is released even after a failure; a close error is the last
    // chance to hear of a lost write.
    const int closeErr = layer.close(handle);
    return err != 0 ? err : closeErr;
}

uint64_t SeedlessRandom() {
    static std::atomic<uint64_t> counter{0};
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (now * 0x9E3779B97F4A7C15ULL) ^ (counter.fetch_add(1) << 32U);
}

}  // namespace

FileLayer* SetFileLayer(FileLayer* layer) {
    FileLayer* previous = g_pFileLayer != nullptr ? g_pFileLayer : &RealFileLayer();
    g_pFileLayer = layer;
    return previous;
}

uint64_t FileLayer::randomNumber() {
    try {
        std::random_device device;
        return (uint64_t{device()} << 32U) ^ device() ^ SeedlessRandom();
    } catch (const std::exception&) {
        return SeedlessRandom();  // no random source: the clock and a counter
    }
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target, uint64_t number) {
    std::string token(kTokenLength, '0');
    for (char& c : token) {
        c = kTokenDigits[number % kTokenDigits.size()];
        number /= kTokenDigits.size();
    }
    std::filesystem::path temp = target;
    temp += "." + token + std::string(kTempSuffix);
    return temp;
}

bool IsTemporaryNameOf(const std::filesystem::path& target, const std::filesystem::path& name) {
    const std::string base = target.filename().string();
    const std::string text = name.string();
    if (text == base + std::string(kTempSuffix)) return true;
    if (text.size() != base.size() + 1 + kTokenLength + kTempSuffix.size()) return false;
    if (!text.starts_with(base + ".") || !text.ends_with(kTempSuffix)) return false;
    const std::string_view token = std::string_view(text).substr(base.size() + 1, kTokenLength);
    return token.find_first_not_of(kTokenDigits) == std::string_view::npos;
}

PreparedFile::PreparedFile(std::filesystem::path target, std::span<const uint8_t> bytes, FileAccess access)
    : target_(std::move(target)), size_(bytes.size()) {
    FileLayer& layer = CurrentLayer();
    RemoveLeftovers(layer, target_);
    void* handle = nullptr;
    if (int err = CreateTemporary(layer, target_, access, temp_, &handle); err != 0) {
        // Nothing of ours exists; whatever took the names is not ours to remove.
        prepared_ = SaveFailure(err, SaveStep::Create, target_, temp_, size_);
        return;
    }
    opened_ = true;
    pending_ = true;
    if (int err = WriteAndClose(layer, handle, bytes); err != 0) {
        prepared_ = SaveFailure(err, SaveStep::Write, target_, temp_, size_);
        layer.remove(temp_);
        pending_ = false;
    }
}

PreparedFile::~PreparedFile() {
    if (pending_) CurrentLayer().remove(temp_);
}

Result PreparedFile::commit() {
    if (!pending_) return prepared_;
    FileLayer& layer = CurrentLayer();
    pending_ = false;
    if (int err = layer.rename(temp_, target_); err != 0) {
        // Told apart while the temporary file is still there (or not).
        Result failed = SaveFailure(err, SaveStep::Rename, target_, temp_, size_);
        layer.remove(temp_);
        return failed;
    }
    // The new name is in place; a failed folder sync means it may not
    // survive a power cut, which is still a failure to report.
    if (int err = layer.syncFolder(FolderOf(target_)); err != 0) {
        return SaveFailure(err, SaveStep::Write, target_, temp_, size_);
    }
    return {};
}

Result SaveFileReplacing(const std::filesystem::path& target, std::span<const uint8_t> bytes, FileAccess access) {
    PreparedFile file(target, bytes, access);
    if (!file.prepared()) return file.prepared();
    return file.commit();
}

Result RemoveFileSynced(const std::filesystem::path& target) {
    FileLayer& layer = CurrentLayer();
    int err = layer.remove(target);
    if (err == 0) err = layer.syncFolder(FolderOf(target));
    return err == 0 ? Result{} : SaveFailure(err, SaveStep::Write, target, target, 0);
}
