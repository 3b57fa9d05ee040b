// The operating-system side of safe_file.h on Windows: the W functions on
// UTF-16 paths, exclusive creation (owner-only access lists for secrets),
// every write checked, FlushFileBuffers before the replace,
// MoveFileExW with write-through for the replace itself, and readers that
// open nothing but a file on a disk (no device, pipe or folder).
#ifdef _WIN32
#include <windows.h>
// After windows.h:
#include <sddl.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>
#include <vector>

#include "base/safe_file.h"

namespace {

// Paths this long need the extended-length form ("\\?\C:\...") to get past
// MAX_PATH; shorter ones stay as they are (that form skips normalisation).
std::wstring WidePath(const std::filesystem::path& path) {
    const std::wstring& text = path.native();
    if (text.size() < MAX_PATH - 12 || text.starts_with(L"\\\\?\\")) return text;
    const DWORD needed = GetFullPathNameW(text.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return text;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(text.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) return text;
    full.resize(length);
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// A part of the path longer than any Windows file system allows (255
// UTF-16 units); Windows then says "not found" or "invalid name".
bool HasOverlongPart(const std::filesystem::path& path) {
    return std::any_of(path.begin(), path.end(), [](const auto& part) { return part.native().size() > 255; });
}

// A file (not a folder) with the read-only attribute.
bool IsReadOnlyFile(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Whether the volume that holds path is mounted read-only (a locked card
// can show as "access denied" rather than "write-protected").
bool OnReadOnlyVolume(const std::filesystem::path& path) {
    wchar_t volume[MAX_PATH + 1] = {};
    std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(L".") : path.parent_path();
    if (!GetVolumePathNameW(WidePath(folder).c_str(), volume, MAX_PATH)) return false;
    DWORD flags = 0;
    return GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
           (flags & FILE_READ_ONLY_VOLUME) != 0;
}

// The Windows error of the last call as the errno value the save
// classifies (safe_file.cpp); path is the file the call was about.
int ErrnoOfLastError(const std::filesystem::path& path) {
    const DWORD error = GetLastError();
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_NOT_READY:  // card taken out
        case ERROR_DEV_NOT_EXIST:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return HasOverlongPart(path) ? ENAMETOOLONG : ENOENT;
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_BUFFER_OVERFLOW:
            return ENAMETOOLONG;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: {
            // A read-only file in the way, or a read-only volume, is the
            // card refusing writes rather than a missing permission.
            return IsReadOnlyFile(path) || OnReadOnlyVolume(path) ? EROFS : EACCES;
        }
        default:
            return EIO;
    }
}

struct OpenFile {
    HANDLE handle;
    std::filesystem::path path;  // for the error classification
};

OpenFile* FileOf(void* handle) { return static_cast<OpenFile*>(handle); }

// A security descriptor whose list grants the current user full access and
// nobody else anything (not inherited from the folder), for files that hold
// passwords. Empty when it cannot be made.
class OwnerOnlyDescriptor {
public:
    OwnerOnlyDescriptor() {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return;
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::vector<unsigned char> buffer(size);
        wchar_t* sid = nullptr;
        if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
            ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid)) {
            const std::wstring text = L"D:P(A;;FA;;;" + std::wstring(sid) + L")";
            LocalFree(sid);
            ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1, &descriptor_,
                                                                 nullptr);
        }
        CloseHandle(token);
    }
    ~OwnerOnlyDescriptor() {
        if (descriptor_ != nullptr) LocalFree(descriptor_);
    }
    OwnerOnlyDescriptor(const OwnerOnlyDescriptor&) = delete;
    OwnerOnlyDescriptor& operator=(const OwnerOnlyDescriptor&) = delete;

    PSECURITY_DESCRIPTOR get() const { return descriptor_; }

private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
};

class Win32FileLayer final : public FileLayer {
public:
    int create(const std::filesystem::path& path, FileAccess access, void** handle) override {
        // CREATE_NEW: whatever has the name already (a file, a link) is
        // never opened. A file for the owner only gets its access list at
        // creation; without one it is not created at all.
        SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
        const OwnerOnlyDescriptor ownerOnly;
        if (access == FileAccess::OwnerOnly) {
            if (ownerOnly.get() == nullptr) return EACCES;
            attributes.lpSecurityDescriptor = ownerOnly.get();
        }
        const HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, &attributes, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE) return ErrnoOfLastError(path);
        *handle = new OpenFile{file, path};
        return 0;
    }

    int write(void* handle, const uint8_t* data, std::size_t size) override {
        while (size > 0) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
            DWORD written = 0;
            if (!WriteFile(FileOf(handle)->handle, data, chunk, &written, nullptr)) {
                return ErrnoOfLastError(FileOf(handle)->path);
            }
            if (written == 0) return ENOSPC;
            data += written;
            size -= written;
        }
        return 0;
    }

    // WriteFile keeps no buffer of ours.
    int flush(void*) override { return 0; }

    int sync(void* handle) override {
        return FlushFileBuffers(FileOf(handle)->handle) ? 0 : ErrnoOfLastError(FileOf(handle)->path);
    }

    int close(void* handle) override {
        OpenFile* file = FileOf(handle);
        const int result = CloseHandle(file->handle) ? 0 : ErrnoOfLastError(file->path);
        delete file;
        return result;
    }

    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // Windows refuses to replace a read-only file (Wine does not): the
        // same answer on both, and the user's protection is kept.
        if (IsReadOnlyFile(to)) return EROFS;
        // A virus scanner or indexer may hold the old file for a moment.
        for (int attempt = 0;; ++attempt) {
            if (MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                return 0;
            }
            if (GetLastError() != ERROR_SHARING_VIOLATION || attempt == 10) return ErrnoOfLastError(to);
            Sleep(50);
        }
    }

    int remove(const std::filesystem::path& path) override {
        return DeleteFileW(WidePath(path).c_str()) ? 0 : ErrnoOfLastError(path);
    }

    // MOVEFILE_WRITE_THROUGH has already waited for the rename to reach the
    // medium.
    int syncFolder(const std::filesystem::path&) override { return 0; }
};

// Opens path for reading (or, with access 0, only for its attributes) when
// it is a file on a disk: devices ("NUL", "COM1"), pipes and folders are
// refused. Links are followed.
HANDLE OpenDiskFile(const std::filesystem::path& path, DWORD access, BY_HANDLE_FILE_INFORMATION& info) {
    const HANDLE file = CreateFileW(WidePath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return INVALID_HANDLE_VALUE;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

uint64_t SizeOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

}  // namespace

FileLayer& RealFileLayer() {
    static Win32FileLayer layer;
    return layer;
}

bool FileLayer::isStaleLeftover(const std::filesystem::path& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data)) return false;
    if ((data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) return false;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) { return (uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime; };
    constexpr uint64_t kTicksPerSecond = 10'000'000;
    const uint64_t written = ticks(data.ftLastWriteTime);
    return ticks(now) > written && ticks(now) - written > uint64_t{kLeftoverSeconds} * kTicksPerSecond;
}

int32_t FileSizeOf(const std::filesystem::path& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    const HANDLE file = OpenDiskFile(path, 0, info);
    if (file == INVALID_HANDLE_VALUE) return 0;
    CloseHandle(file);
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(std::min(SizeOf(info), kMax));
}

bool ReadExactFile(const std::filesystem::path& path, std::span<uint8_t> out) {
    BY_HANDLE_FILE_INFORMATION info{};
    const HANDLE file = OpenDiskFile(path, GENERIC_READ, info);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = SizeOf(info) == out.size();
    std::size_t done = 0;
    while (ok && done < out.size()) {
        DWORD got = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(out.size() - done, 1u << 30));
        ok = ReadFile(file, out.data() + done, chunk, &got, nullptr) && got > 0;  // 0: the file ended early
        done += got;
    }
    CloseHandle(file);
    return ok;
}

BoundedRead ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out, int& err) {
    err = 0;
    BY_HANDLE_FILE_INFORMATION info{};
    const HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        err = ErrnoOfLastError(path);
        return err == ENOENT ? BoundedRead::Missing : BoundedRead::Failed;
    }
    BoundedRead result = BoundedRead::Ok;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        result = BoundedRead::NotRegular;
    } else if (SizeOf(info) > maxBytes) {
        result = BoundedRead::TooLarge;
    }
    std::string text(result == BoundedRead::Ok ? maxBytes + 1 : 0, '\0');
    std::size_t done = 0;
    while (result == BoundedRead::Ok && done < text.size()) {
        DWORD got = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1u << 30));
        if (!ReadFile(file, text.data() + done, chunk, &got, nullptr)) {
            err = ErrnoOfLastError(path);
            result = BoundedRead::Failed;
        } else if (got == 0) {
            break;
        }
        done += got;
    }
    CloseHandle(file);
    if (result == BoundedRead::Ok && done > maxBytes) result = BoundedRead::TooLarge;  // it grew
    if (result == BoundedRead::Ok) out.assign(text, 0, done);
    return result;
}

#endif  // _WIN32
