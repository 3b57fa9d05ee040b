/*
 * Finds a FAT or exFAT volume's file system, size, serial number and label from its boot sector,
 * then looks for a label entry at the start of the root directory. LayoutOf treats a sector with
 * "EXFAT   " at byte 3 as exFAT and checks any other sector as FAT. Either layout yields the root
 * directory's byte offset and a read size capped at kMaxRootRead. BootInfoFrom makes both reads
 * through a reader callback, so a device or image file (VolumeFile) and an in-memory image take
 * the same path. ParseBootSector stops at the boot sector.
 */
#include "volumes/boot_sector.h"

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace volumes {

namespace {

constexpr std::size_t kMaxRootRead = std::size_t{64} * 1024;  // the label entry is near the start
// FAT and exFAT directory entries are both 32 bytes, the step of LabelInRoot's scan.
constexpr std::size_t kDirEntrySize = 32;

// Little-endian. The caller must keep at + 1 (at + 3 for Le32) inside the span.
uint32_t Le16(std::span<const uint8_t> b, std::size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t Le32(std::span<const uint8_t> b, std::size_t at) {
    return Le16(b, at) | static_cast<uint32_t>(Le16(b, at + 2)) << 16;
}

// Zero is excluded, so a sectors-per-cluster of 0 fails FatLayout's check before anything divides
// by it.
bool IsPowerOfTwo(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

// Where a label may be found: the root directory's first bytes.
struct RootDirectory {
    uint64_t offset = 0;
    std::size_t size = 0;
};

struct Layout {
    FileSystem fileSystem = FileSystem::Other;
    RootDirectory root;
    std::string bootLabel;
    std::string serial;
    uint64_t sizeBytes = 0;
};


std::string TrimmedAscii(std::span<const uint8_t> bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (std::any_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80 || c < 0x20; }))
        return {};  // an OEM code page we do not know: better no label than a garbled one
    // For an all-space text, find_last_not_of gives npos and npos + 1 wraps to 0, so the whole
    // text is erased. "NO NAME" also yields no label.
    text.erase(text.find_last_not_of(' ') + 1);
    return text == "NO NAME" ? std::string() : text;
}

// U+00E9 becomes 0xC3 0xA9: 0xE9 >> 6 is 3 under the 0xC0 lead, and the low six bits 0x29 go under
// 0x80.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf16ToUtf8(std::span<const uint8_t> bytes, std::size_t units) {
    std::string out;
    for (std::size_t i = 0; i < units; ++i) {
        uint32_t cp = Le16(bytes, 2 * i);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units) {
            const uint32_t low = Le16(bytes, 2 * (i + 1));
            if (low >= 0xDC00 && low < 0xE000) {
                // D83D then DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the low unit
                // is consumed.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (cp >= 0xD800 && cp < 0xE000) cp = 0xFFFD;  // a lone surrogate
        AppendUtf8(out, cp);
    }
    return out;
}

Layout ExFatLayout(std::span<const uint8_t> s) {
    Layout layout;
    const uint32_t sectorShift = s[108];
    const uint32_t clusterShift = s[109];
    // Byte 108 holds the log2 of the sector size and byte 109 the log2 of sectors per cluster.
    // Sectors of 512 to 4096 bytes and clusters up to 2^25 bytes pass; anything else leaves the
    // file system Other.
    if (sectorShift < 9 || sectorShift > 12 || clusterShift > 25 - sectorShift) return layout;
    layout.fileSystem = FileSystem::ExFat;
    layout.serial = VolumeSerialText(Le32(s, 100));
    const uint64_t sectorSize = uint64_t{1} << sectorShift;
    const uint64_t sectors = Le32(s, 72) | uint64_t{Le32(s, 76)} << 32;
    // A count of 2^52 sectors or more could overflow 64 bits when shifted by up to 12, so the size
    // then stays 0.
    if (sectors < (uint64_t{1} << 52)) layout.sizeBytes = sectors << sectorShift;
    const uint64_t clusterSize = sectorSize << clusterShift;
    const uint32_t rootCluster = Le32(s, 96);
    if (rootCluster >= 2) {
        // Clusters are numbered from 2. Example: 512-byte sectors, 4096-byte clusters, the heap at
        // sector 2048 and root cluster 5 put the root at 1048576 + 3 × 4096 = 1060864.
        layout.root.offset = Le32(s, 88) * sectorSize + (rootCluster - 2) * clusterSize;
        layout.root.size = static_cast<std::size_t>(std::min<uint64_t>(clusterSize, kMaxRootRead));
    }
    return layout;
}

Layout FatLayout(std::span<const uint8_t> s) {
    Layout layout;
    const uint32_t bytesPerSector = Le16(s, 11);
    const uint32_t sectorsPerCluster = s[13];
    const uint32_t reserved = Le16(s, 14);
    const uint32_t fatCount = s[16];
    const uint32_t rootEntries = Le16(s, 17);
    // A zero 16-bit field sends the read to the 32-bit field instead.
    const uint32_t fatSize = Le16(s, 22) != 0 ? Le16(s, 22) : Le32(s, 36);
    const uint32_t totalSectors = Le16(s, 19) != 0 ? Le16(s, 19) : Le32(s, 32);
    const bool plausible = s[510] == 0x55 && s[511] == 0xAA && bytesPerSector >= 512 &&
                           bytesPerSector <= 4096 && IsPowerOfTwo(bytesPerSector) &&
                           IsPowerOfTwo(sectorsPerCluster) && reserved >= 1 && fatCount >= 1 && fatSize >= 1;
    if (!plausible) return layout;
    // Rounded up: 512 entries × 32 bytes over 512-byte sectors is 32 sectors.
    const uint32_t rootSectors = (rootEntries * 32 + bytesPerSector - 1) / bytesPerSector;
    const uint64_t metaSectors = reserved + uint64_t{fatCount} * fatSize + rootSectors;
    if (metaSectors >= totalSectors) return layout;
    const uint64_t clusters = (totalSectors - metaSectors) / sectorsPerCluster;
    // The type follows from the cluster count alone: under 4085 is FAT12, from 65525 up is FAT32,
    // and anything between is FAT16.
    const bool fat32 = clusters >= 65525;
    layout.fileSystem = clusters < 4085 ? FileSystem::Fat12 : fat32 ? FileSystem::Fat32 : FileSystem::Fat16;
    layout.sizeBytes = uint64_t{totalSectors} * bytesPerSector;

    const uint64_t fatEnd = (reserved + uint64_t{fatCount} * fatSize) * bytesPerSector;
    if (fat32) {
        const uint32_t rootCluster = Le32(s, 44);
        const uint64_t clusterSize = uint64_t{sectorsPerCluster} * bytesPerSector;
        if (rootCluster >= 2) {
            layout.root.offset = fatEnd + (rootCluster - 2) * clusterSize;
            layout.root.size = static_cast<std::size_t>(std::min<uint64_t>(clusterSize, kMaxRootRead));
        }
    } else {
        // FAT12 and FAT16 keep a fixed root directory right after the FATs.
        layout.root.offset = fatEnd;
        layout.root.size = std::min<std::size_t>(rootEntries * kDirEntrySize, kMaxRootRead);
    }
    // The extended boot signature 0x29 says the 11-byte label field is there.
    const std::size_t signatureAt = fat32 ? 66 : 38;
    // ... and the 4-byte serial number before it.
    if (s[signatureAt] == 0x29) {
        layout.serial = VolumeSerialText(Le32(s, signatureAt + 1));
        layout.bootLabel = TrimmedAscii(s.subspan(signatureAt + 5, 11));
    }
    return layout;
}

Layout LayoutOf(std::span<const uint8_t> sector) {
    // A short sector is Unknown. A sector that fails FatLayout's checks, or has bad exFAT shifts,
    // stays Other.
    if (sector.size() < kBootSectorSize) return Layout{FileSystem::Unknown, {}, {}, {}, 0};
    if (std::memcmp(sector.data() + 3, "EXFAT   ", 8) == 0) return ExFatLayout(sector);
    return FatLayout(sector);
}

// The label entry of a root directory; nothing when there is none.
std::optional<std::string> LabelInRoot(std::span<const uint8_t> dir, FileSystem fs) {
    for (std::size_t at = 0; at + kDirEntrySize <= dir.size(); at += kDirEntrySize) {
        const auto entry = dir.subspan(at, kDirEntrySize);
        if (entry[0] == 0x00) break;  // end of the directory
        if (fs == FileSystem::ExFat) {
            // Entry type 0x83 is the exFAT volume label: byte 1 holds its length in UTF-16 units,
            // at most 11, starting at byte 2.
            if (entry[0] == 0x83)
                return Utf16ToUtf8(entry.subspan(2, 22), std::min<std::size_t>(entry[1], 11));
            continue;
        }
        const uint8_t attributes = entry[11];
        // Long-name entries carry the volume-label bit within attribute 0x0F, so they are excluded
        // before testing for the label bit without the directory bit. Deleted entries (0xE5) are
        // skipped.
        const bool longName = (attributes & 0x3F) == 0x0F;
        if (entry[0] != 0xE5 && !longName && (attributes & 0x18) == 0x08)
            return TrimmedAscii(entry.subspan(0, 11));
    }
    return std::nullopt;
}

#ifdef _WIN32
// Windows lists its volumes without this reader; image files only.
class VolumeFile {
public:
    explicit VolumeFile(const std::filesystem::path& path) : in_(path, std::ios::binary) {}
    bool ok() const { return static_cast<bool>(in_); }
    bool readAt(uint64_t offset, std::vector<uint8_t>& out) {
        // Clearing the stream state lets a seek follow a read that hit end of file.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        out.resize(static_cast<std::size_t>(in_.gcount()));
        return !out.empty();
    }

private:
    std::ifstream in_;
};
#else
// A block device or an image file, opened without waiting; anything else
// (a FIFO named as a FUSE mount's source would block a plain open and every
// read) is not opened for reading at all.
class VolumeFile {
public:
    explicit VolumeFile(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {
        struct stat info {};
        if (fd_ >= 0 && (fstat(fd_, &info) != 0 || !(S_ISBLK(info.st_mode) || S_ISREG(info.st_mode)))) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~VolumeFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    VolumeFile(const VolumeFile&) = delete;
    VolumeFile& operator=(const VolumeFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    bool readAt(uint64_t offset, std::vector<uint8_t>& out) {
        std::size_t done = 0;
        while (done < out.size()) {
            // Loops until the buffer is full, retrying on EINTR and stopping at end of data or on
            // an error. out shrinks to the bytes read.
            const ssize_t got = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        out.resize(done);
        return done > 0;
    }

private:
    int fd_;
};
#endif

// The boot sector, then the label entry of the root directory, through a
// reader of (offset, bytes wanted) that shortens what it could not read.
template <typename ReadAt>
BootSectorInfo BootInfoFrom(ReadAt readAt) {
    std::vector<uint8_t> sector(kBootSectorSize);
    // A boot sector that cannot be read in full yields a default BootSectorInfo.
    if (!readAt(0, sector) || sector.size() < kBootSectorSize) return {};
    const Layout layout = LayoutOf(sector);
    BootSectorInfo info{layout.fileSystem, layout.bootLabel, layout.serial, layout.sizeBytes};
    // With no root directory to read, the boot sector's own label stands.
    if (layout.root.size == 0) return info;
    std::vector<uint8_t> dir(layout.root.size);
    if (readAt(layout.root.offset, dir)) {
        // A label entry found in the root replaces the boot sector's label, even one that trims to
        // empty.
        if (auto label = LabelInRoot(dir, layout.fileSystem)) info.label = *label;
    }
    return info;
}

}  // namespace

BootSectorInfo ParseBootSector(std::span<const uint8_t> sector) {
    // Reads the boot sector alone; without the rest of the volume, no root label entry is looked
    // up.
    const Layout layout = LayoutOf(sector);
    return {layout.fileSystem, layout.bootLabel, layout.serial, layout.sizeBytes};
}

BootSectorInfo ReadVolumeBootInfo(const std::filesystem::path& device) {
    VolumeFile file(device);
    if (!file.ok()) return {};
    return BootInfoFrom([&](uint64_t offset, std::vector<uint8_t>& out) { return file.readAt(offset, out); });
}

BootSectorInfo ParseVolumeImage(std::span<const uint8_t> image) {
    return BootInfoFrom([&](uint64_t offset, std::vector<uint8_t>& out) {
        // Clamping the offset to the image size turns a read past the end into a zero count and a
        // failed read.
        const std::size_t from = static_cast<std::size_t>(std::min<uint64_t>(offset, image.size()));
        const std::size_t count = std::min(out.size(), image.size() - from);
        std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(from), count, out.begin());
        out.resize(count);
        return count > 0;
    });
}

std::string VolumeSerialText(uint32_t serial) {
    char text[10];
    // 0x1234ABCD gives "1234-ABCD": nine characters plus the terminator fill the 10-byte buffer.
    std::snprintf(text, sizeof text, "%04X-%04X", static_cast<unsigned>(serial >> 16),
                  static_cast<unsigned>(serial & 0xFFFF));
    return text;
}

const char* FileSystemText(FileSystem fs) {
    switch (fs) {
        case FileSystem::Fat:
            return "FAT";
        case FileSystem::Fat12:
            return "FAT12";
        case FileSystem::Fat16:
            return "FAT16";
        case FileSystem::Fat32:
            return "FAT32";
        case FileSystem::ExFat:
            return "exFAT";
        // Unknown and Other have no name and return an empty string.
        case FileSystem::Unknown:
        case FileSystem::Other:
            break;
    }
    return "";
}

}  // namespace volumes
