// Replacing a file on the card without ever destroying the old one, and
// reading a fixed-size file defensively.
//
// A save writes a temporary file of its own ("<name>.<8 random letters or
// digits>.tmp") in the target's folder, created exclusively and never
// through a link, with its final permissions from the start; it checks every
// write, syncs the file to the medium, closes it, then renames it over the
// target (and syncs the folder). Any failure removes the temporary file and
// leaves the target exactly as it was. Two saves into one folder never share
// a temporary file: the last rename wins, with a whole file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"

// Who may read the saved file: the default permissions of a new file, or
// only its owner (given when the file is created, so it is never readable
// by others, not even for a moment).
enum class FileAccess { Default, OwnerOnly };

// The steps of a save, so tests can fail any one of them on purpose.
// Each returns 0 on success or an errno value.
class FileLayer {
public:
    virtual ~FileLayer() = default;
    // Creates a new file for writing: EEXIST when anything (a file, a
    // folder, a link) has that name; a link is never followed.
    virtual int create(const std::filesystem::path& path, FileAccess access, void** handle) = 0;
    virtual int write(void* handle, const uint8_t* data, std::size_t size) = 0;
    virtual int flush(void* handle) = 0;
    virtual int sync(void* handle) = 0;
    virtual int close(void* handle) = 0;
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int remove(const std::filesystem::path& path) = 0;
    virtual int syncFolder(const std::filesystem::path& folder) = 0;
    // A fresh random number for a temporary name (fakes make it predictable).
    virtual uint64_t randomNumber();
    // Whether path is what an earlier, interrupted save left behind: a
    // regular file (not a link) of this user, last written long before any
    // save could still be running.
    virtual bool isStaleLeftover(const std::filesystem::path& path);
};

// How old a temporary file must be before another save removes it: far
// longer than any save of a few KiB takes, even on a slow card.
inline constexpr int kLeftoverSeconds = 600;

// The temporary name a save of target uses for a random number.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target, uint64_t number);
// Whether name (a file name in target's folder) is one of target's
// temporary names (also "<name>.tmp", which earlier versions used).
bool IsTemporaryNameOf(const std::filesystem::path& target, const std::filesystem::path& name);

// The real file layer (stdio plus the platform's sync).
FileLayer& RealFileLayer();
// Replaces the layer used by SaveFileReplacing (nullptr restores the real
// one); returns the previous one.
FileLayer* SetFileLayer(FileLayer* layer);

// Writes bytes to target through a temporary file and a rename. The result's
// problem is a save problem (IsSaveProblem) with the errno of the failed step.
Result SaveFileReplacing(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                             FileAccess access = FileAccess::Default);

// The first half of a save, for files that must change together: the bytes
// written and synced under a temporary name; commit() renames them over the
// target. Until then the target is untouched; the temporary file is removed
// unless committed.
class PreparedFile {
public:
    PreparedFile(std::filesystem::path target, std::span<const uint8_t> bytes, FileAccess access);
    ~PreparedFile();
    PreparedFile(const PreparedFile&) = delete;
    PreparedFile& operator=(const PreparedFile&) = delete;

    // How the preparation went.
    const Result& prepared() const { return prepared_; }
    // Whether the temporary file was created (the "Open file" step).
    bool opened() const { return opened_; }
    // Renames the temporary file over the target and syncs the folder.
    Result commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::size_t size_;
    Result prepared_;
    bool opened_ = false;
    bool pending_ = false;  // a temporary file of ours exists
};

// Removes a file and syncs its folder (a save undone where there was no
// file before).
Result RemoveFileSynced(const std::filesystem::path& target);

// Size of a regular file (symbolic links followed) as a signed 32-bit value,
// saturated; 0 when it is missing, unreadable or not a regular file (a
// folder, FIFO or device is never opened).
int32_t FileSizeOf(const std::filesystem::path& path);

// Reads a whole regular file of at most maxBytes with one open: whether it
// is a regular file and how long it is are checked on the opened file, so
// nothing put in its place meanwhile (a link to a device, a FIFO) is read,
// and the read stops at maxBytes whatever the file does. err: the errno
// value of a failed open or read (Missing, Failed).
enum class BoundedRead { Ok, Missing, NotRegular, TooLarge, Failed };
BoundedRead ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out, int& err);

// Reads exactly size bytes of a regular file; false when it cannot be
// opened, is not a regular file, or is not exactly that long.
bool ReadExactFile(const std::filesystem::path& path, std::span<uint8_t> out);
