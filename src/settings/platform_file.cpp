// The operating-system side of safe_file.h: stdio with a real sync to the
// medium, the atomic rename, and a reader that never opens anything but a
// regular file of the expected size.
#include <cerrno>
#include <cstdio>

#include "settings/safe_file.h"

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// errno of the failed call, never 0 (some stdio failures leave errno unset).
int lastError() { return errno != 0 ? errno : EIO; }

class StdioFileLayer final : public FileLayer {
public:
    int create(const std::filesystem::path& path, void** handle) override {
        errno = 0;
#ifdef _WIN32
        FILE* file = _wfopen(path.c_str(), L"wb");
#else
        FILE* file = std::fopen(path.c_str(), "wb");
#endif
        if (file == nullptr) return lastError();
        *handle = file;
        return 0;
    }

    int write(void* handle, const uint8_t* data, std::size_t size) override {
        errno = 0;
        if (std::fwrite(data, 1, size, static_cast<FILE*>(handle)) != size) return lastError();
        return 0;
    }

    int flush(void* handle) override {
        errno = 0;
        return std::fflush(static_cast<FILE*>(handle)) == 0 ? 0 : lastError();
    }

    int sync(void* handle) override {
        errno = 0;
#ifdef _WIN32
        // _commit calls FlushFileBuffers.
        return _commit(_fileno(static_cast<FILE*>(handle))) == 0 ? 0 : lastError();
#else
        int fd = fileno(static_cast<FILE*>(handle));
        while (fsync(fd) != 0) {
            if (errno != EINTR) return lastError();
        }
        return 0;
#endif
    }

    int close(void* handle) override {
        errno = 0;
        // The stream is gone whatever fclose returns; an error here is a
        // write that did not reach the file (seen on full cards).
        return std::fclose(static_cast<FILE*>(handle)) == 0 ? 0 : lastError();
    }

    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
#ifdef _WIN32
        // std::rename fails on an existing target with some runtimes.
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return 0;
        switch (GetLastError()) {
            case ERROR_FILE_NOT_FOUND:
            case ERROR_PATH_NOT_FOUND:
                return ENOENT;
            case ERROR_ACCESS_DENIED:
                return EACCES;
            case ERROR_WRITE_PROTECT:
                return EROFS;
            case ERROR_DISK_FULL:
            case ERROR_HANDLE_DISK_FULL:
                return ENOSPC;
            case ERROR_FILENAME_EXCED_RANGE:
                return ENAMETOOLONG;
            default:
                return EIO;
        }
#else
        errno = 0;
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : lastError();
#endif
    }

    int remove(const std::filesystem::path& path) override {
        std::error_code error;
        std::filesystem::remove(path, error);
        return error ? (error.value() != 0 ? error.value() : EIO) : 0;
    }

    int syncFolder(const std::filesystem::path& folder) override {
#ifdef _WIN32
        (void)folder;  // MOVEFILE_WRITE_THROUGH already waited for the rename
        return 0;
#else
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return lastError();
        int result = 0;
        while (fsync(fd) != 0) {
            if (errno == EINTR) continue;
            // Some file systems cannot sync a folder at all; that is not a
            // lost write.
            if (errno != EINVAL && errno != ENOTSUP && errno != EBADF) result = lastError();
            break;
        }
        ::close(fd);
        return result;
#endif
    }
};

}  // namespace

FileLayer& RealFileLayer() {
    static StdioFileLayer layer;
    return layer;
}

bool ReadExactFile(const std::filesystem::path& path, std::span<uint8_t> out) {
#ifdef _WIN32
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr) return false;
    struct _stat64 info {};
    bool ok = _fstat64(_fileno(file), &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG &&
              info.st_size == static_cast<__int64>(out.size()) &&
              std::fread(out.data(), 1, out.size(), file) == out.size();
    std::fclose(file);
    return ok;
#else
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
#endif
}
