// Test helpers for the file stores: a file layer that fails one step on
// purpose, a small tmpfs that can be filled up or made read-only (Linux),
// the byte transform written out independently of the production header,
// and the bytes of a record.
#pragma once

#include <gtest/gtest.h>

#ifdef __linux__
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/safe_file.h"

namespace file_fakes {

namespace fs = std::filesystem;

enum class Step { Create, Write, Flush, Sync, Close, Rename, SyncFolder, None };

inline const char* StepName(Step step) {
    switch (step) {
        case Step::Create:
            return "create";
        case Step::Write:
            return "write";
        case Step::Flush:
            return "flush";
        case Step::Sync:
            return "sync";
        case Step::Close:
            return "close";
        case Step::Rename:
            return "rename";
        case Step::SyncFolder:
            return "syncFolder";
        case Step::None:
            return "none";
    }
    return "?";
}

// The real layer with one step failing with a chosen errno. A failing write
// first writes half of the data, as a card that fills up midway would.
class FailingLayer final : public FileLayer {
public:
    FailingLayer(Step failAt, int err) : failAt_(failAt), err_(err) {}

    std::optional<FileAccess> createdAccess;  // as asked of the last create

    int create(const fs::path& path, FileAccess access, void** handle) override {
        createdAccess = access;
        return failAt_ == Step::Create ? err_ : real_.create(path, access, handle);
    }
    int write(void* handle, const uint8_t* data, std::size_t size) override {
        if (failAt_ != Step::Write) return real_.write(handle, data, size);
        real_.write(handle, data, size / 2);
        real_.flush(handle);
        return err_;
    }
    int flush(void* handle) override { return failAt_ == Step::Flush ? err_ : real_.flush(handle); }
    int sync(void* handle) override { return failAt_ == Step::Sync ? err_ : real_.sync(handle); }
    int close(void* handle) override {
        const int result = real_.close(handle);
        return failAt_ == Step::Close ? err_ : result;
    }
    int rename(const fs::path& from, const fs::path& to) override {
        return failAt_ == Step::Rename ? err_ : real_.rename(from, to);
    }
    int remove(const fs::path& path) override { return real_.remove(path); }
    int syncFolder(const fs::path& folder) override {
        return failAt_ == Step::SyncFolder ? err_ : real_.syncFolder(folder);
    }

private:
    FileLayer& real_ = RealFileLayer();
    Step failAt_;
    int err_;
};

// The names in folder that look like a temporary file ("...tmp"): none may
// stay behind after a save, failed or not.
inline std::vector<std::string> TemporaryLeftovers(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".tmp")) names.push_back(name);
    }
    return names;
}

class ScopedFileLayer {
public:
    explicit ScopedFileLayer(FileLayer* layer) : previous_(SetFileLayer(layer)) {}
    ~ScopedFileLayer() { SetFileLayer(previous_); }

private:
    FileLayer* previous_;
};

#ifdef __linux__
// A tmpfs of a few KiB mounted on a fresh folder for the life of the object.
// Mounting needs root with CAP_SYS_ADMIN; where it is not allowed, error()
// says why and the test skips.
class ScratchMount {
public:
    ScratchMount(const fs::path& where, int sizeKiB)
        : path_(where), options_("size=" + std::to_string(sizeKiB) + "k") {
        std::error_code ignored;
        fs::create_directories(path_, ignored);
        if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options_.c_str()) == 0) {
            mounted_ = true;
        } else {
            error_ =
                std::string("cannot mount a tmpfs (needs root with CAP_SYS_ADMIN): ") + std::strerror(errno);
        }
    }
    ~ScratchMount() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }
    const fs::path& path() const { return path_; }

    // Returns an empty text on success, else why not.
    std::string remountReadOnly() {
        if (::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, options_.c_str()) == 0)
            return {};
        return std::string("cannot remount read-only: ") + std::strerror(errno);
    }

    // Fills the file system with a filler file until a write fails for lack
    // of space; returns false if it never filled up.
    bool fillUp() const {
        const fs::path filler = path_ / "filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) return false;
        const std::vector<char> chunk(512, 'x');
        bool full = false;
        for (int i = 0; i < 100000 && !full; ++i) {
            if (::write(fd, chunk.data(), chunk.size()) < 0) full = errno == ENOSPC;
        }
        // Single bytes until not even one more fits.
        while (full && ::write(fd, "x", 1) == 1) {
        }
        ::close(fd);
        return full;
    }

private:
    fs::path path_;
    std::string options_;
    bool mounted_ = false;
    std::string error_;
};
#endif  // __linux__

// The file bytes, transformed the way the camera expects, computed here
// without the production header.
inline uint8_t StoredByte(uint8_t plain) {
    const unsigned x = plain ^ 0xEEu;
    return static_cast<uint8_t>(((x >> 2) | (x << 6)) & 0xFFu);
}
inline uint8_t PlainByte(uint8_t stored) {
    return static_cast<uint8_t>((((stored << 2) | (stored >> 6)) & 0xFFu) ^ 0xEEu);
}
inline std::vector<uint8_t> EncodedCopy(std::vector<uint8_t> plain) {
    for (auto& b : plain) b = StoredByte(b);
    return plain;
}
inline std::vector<uint8_t> DecodedCopy(std::vector<uint8_t> stored) {
    for (auto& b : stored) b = PlainByte(b);
    return stored;
}

// The bytes of a record in memory.
template <typename T>
std::vector<uint8_t> BytesOf(const T& value) {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    return {p, p + sizeof value};
}

// The line that closes every save's diagnostic output.
inline const std::string kUnderscores(48, '_');

// Sets an environment variable (nullptr: removes it).
inline void SetEnv(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value != nullptr ? value : "");
#else
    if (value != nullptr)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
#endif
}

// Sets TZ (POSIX form, "UTC-8" is UTC+08:00, which the Windows C runtime
// reads the same way) for the life of the object and restores the previous
// value.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        SetEnv("TZ", tz);
        reload();
    }
    ~ScopedTimeZone() {
        SetEnv("TZ", previous_ ? previous_->c_str() : nullptr);
        reload();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    static void reload() {
#ifdef _WIN32
        _tzset();
#else
        ::tzset();
#endif
    }
    std::optional<std::string> previous_;
};

}  // namespace file_fakes
