// The operating-system side of safe_file.h on POSIX systems: exclusive
// creation that follows no link, every write checked, a real sync to the
// medium, the atomic rename, and readers that never open anything but a
// regular file of the expected size. Windows has its own in
// platform_file_windows.cpp.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <ctime>
#include <limits>
#include <system_error>

#include "base/safe_file.h"

namespace {

// errno of the failed call, never 0 (some stdio failures leave errno unset).
int LastError() { return errno != 0 ? errno : EIO; }

struct OpenFd {
    int fd;
};

int FdOf(void* handle) { return static_cast<OpenFd*>(handle)->fd; }

class PosixFileLayer final : public FileLayer {
public:
    int create(const std::filesystem::path& path, FileAccess access, void** handle) override {
        // Exclusive and without following a link: whatever has the name
        // already (a link, a file of someone else) is never written. The
        // permissions are given here, so a file for the owner only is never
        // readable by others.
        const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
        int fd = -1;
        do {
            errno = 0;
            fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) return LastError();
        *handle = new OpenFd{fd};
        return 0;
    }

    int write(void* handle, const uint8_t* data, std::size_t size) override {
        while (size > 0) {
            errno = 0;
            const ssize_t done = ::write(FdOf(handle), data, size);
            if (done < 0 && errno == EINTR) continue;
            if (done < 0) return LastError();
            if (done == 0) return ENOSPC;
            data += done;
            size -= static_cast<std::size_t>(done);
        }
        return 0;
    }

    // Nothing is buffered on our side.
    int flush(void*) override { return 0; }

    int sync(void* handle) override {
        while (fsync(FdOf(handle)) != 0) {
            if (errno != EINTR) return LastError();
        }
        return 0;
    }

    int close(void* handle) override {
        auto* file = static_cast<OpenFd*>(handle);
        errno = 0;
        // The descriptor is gone whatever close returns (even on EINTR); an
        // error here is a write that did not reach the file (seen on full
        // cards and network folders).
        const int result = ::close(file->fd) == 0 || errno == EINTR ? 0 : LastError();
        delete file;
        return result;
    }

    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        errno = 0;
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : LastError();
    }

    int remove(const std::filesystem::path& path) override {
        errno = 0;
        return ::unlink(path.c_str()) == 0 ? 0 : LastError();
    }

    int syncFolder(const std::filesystem::path& folder) override {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return LastError();
        int result = 0;
        while (fsync(fd) != 0) {
            if (errno == EINTR) continue;
            // Some file systems cannot sync a folder at all; that is not a
            // lost write.
            if (errno != EINVAL && errno != ENOTSUP && errno != EBADF) result = LastError();
            break;
        }
        ::close(fd);
        return result;
    }
};

}  // namespace

FileLayer& RealFileLayer() {
    static PosixFileLayer layer;
    return layer;
}

bool FileLayer::isStaleLeftover(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) return false;
    return std::time(nullptr) - info.st_mtime > kLeftoverSeconds;
}

int32_t FileSizeOf(const std::filesystem::path& path) {
    // stat() follows symbolic links; only a regular file has a size worth
    // opening for (a FIFO would block, a device never ends).
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    constexpr auto kMax = static_cast<off_t>(std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(info.st_size > kMax ? kMax : info.st_size);
}

bool ReadExactFile(const std::filesystem::path& path, std::span<uint8_t> out) {
    // O_NONBLOCK: should a FIFO have taken the file's place since it was
    // checked, the open returns instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat info {};
    bool ok =
        fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == static_cast<off_t>(out.size());
    std::size_t done = 0;
    while (ok && done < out.size()) {
        const ssize_t got = ::read(fd, out.data() + done, out.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0)
            ok = false;  // error, or the file ended early
        else
            done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return ok;
}

BoundedRead ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out, int& err) {
    err = 0;
    // O_NONBLOCK: a FIFO opens at once (and is then refused as not a file).
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        err = LastError();
        return err == ENOENT ? BoundedRead::Missing : BoundedRead::Failed;
    }
    struct stat info {};
    BoundedRead result = BoundedRead::Ok;
    if (fstat(fd, &info) != 0) {
        err = LastError();
        result = BoundedRead::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        result = BoundedRead::NotRegular;
    } else if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
        result = BoundedRead::TooLarge;
    }
    std::string text(result == BoundedRead::Ok ? maxBytes + 1 : 0, '\0');
    std::size_t done = 0;
    while (result == BoundedRead::Ok && done < text.size()) {
        errno = 0;
        const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got == 0) break;
        if (got < 0) {
            err = LastError();
            result = BoundedRead::Failed;
        } else {
            done += static_cast<std::size_t>(got);
        }
    }
    ::close(fd);
    if (result == BoundedRead::Ok && done > maxBytes) result = BoundedRead::TooLarge;  // it grew
    if (result == BoundedRead::Ok) out.assign(text, 0, done);
    return result;
}

#endif  // !_WIN32
