// The Linux side of the card list, written in portable C++ so that tests
// can run it on fixture texts and folders anywhere.
#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "volumes/boot_sector.h"
#include "volumes/mount_info.h"
#include "volumes/volume_list.h"

namespace volumes {

namespace {

namespace fs = std::filesystem;

struct DeviceInfo {
    fs::path disk;  // the whole disk's sysfs folder; empty when the device is not in sysfs
    bool removable = false;
    bool sdMmc = false;
};

std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

DeviceInfo ReadDeviceInfo(const fs::path& sysfs, unsigned major, unsigned minor) {
    DeviceInfo info;
    if (major == 0) return info;  // no block device (tmpfs, a FUSE file system of its own, ...)
    std::error_code ec;
    const fs::path link = sysfs / "dev" / "block" / (std::to_string(major) + ":" + std::to_string(minor));
    const fs::path device = fs::canonical(link, ec);
    if (ec) return info;
    // A partition's disk is the folder above it.
    info.disk = fs::exists(device / "partition", ec) ? device.parent_path() : device;
    info.removable = FirstLine(info.disk / "removable") == "1";
    const std::string type = FirstLine(info.disk / "device" / "type");
    info.sdMmc = info.disk.filename().string().starts_with("mmcblk") || type == "SD" || type == "MMC";
    return info;
}

bool NameSays(std::string_view name, std::string_view what) {
    return name.find(what) != std::string_view::npos;
}

// What a FUSE program's name says about the file system it serves.
FileSystem FromFuseName(std::string_view name) {
    if (NameSays(name, "exfat")) return FileSystem::ExFat;
    if (NameSays(name, "fat") || NameSays(name, "msdos")) return FileSystem::Fat;
    return FileSystem::Unknown;
}

// udev's label links: the link's name is the label, with \x20-style escapes.
std::string LabelFromLinks(const fs::path& labels, const std::string& source) {
    std::error_code ec;
    if (source.empty() || source[0] != '/') return {};
    const fs::path device = fs::canonical(source, ec);
    if (ec) return {};
    for (fs::directory_iterator it(labels, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkEc;
        if (fs::canonical(it->path(), linkEc) != device || linkEc) continue;
        const std::string name = it->path().filename().string();
        std::string label;
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size() &&
                std::isxdigit(static_cast<unsigned char>(name[i + 2])) &&
                std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
                label += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else {
                label += name[i];
            }
        }
        return label;
    }
    return {};
}

// The positional arguments of a command line (NUL-separated), options and
// the values of "-o" left out: "fusefat -o rw+ card.img /mnt/card" gives
// card.img and /mnt/card.
std::vector<std::string> Positionals(const std::string& commandLine) {
    std::vector<std::string> args;
    std::size_t start = 0;
    bool first = true;
    bool optionValue = false;
    while (start < commandLine.size()) {
        std::size_t end = commandLine.find('\0', start);
        if (end == std::string::npos) end = commandLine.size();
        const std::string arg = commandLine.substr(start, end - start);
        start = end + 1;
        if (first || arg.empty()) {
            first = false;
        } else if (optionValue) {
            optionValue = false;
        } else if (arg == "-o") {
            optionValue = true;
        } else if (arg[0] != '-') {
            args.push_back(arg);
        }
    }
    return args;
}

// A FUSE program (fusefat) names no device in mountinfo ("fusefat"); its
// command line does: the program of that name whose last argument is the
// mount point has its device or image file just before it. Empty when none
// is found (another user's program, an unknown command line).
fs::path FuseSourceOf(const MountEntry& entry, const fs::path& proc) {
    const std::string program = entry.type.substr(5, 15);  // comm holds 15 characters
    std::error_code ec;
    int seen = 0;
    for (fs::directory_iterator it(proc, ec), end; !ec && it != end && seen < 65536; it.increment(ec), ++seen) {
        const std::string pid = it->path().filename().string();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        if (FirstLine(it->path() / "comm") != program) continue;
        std::ifstream in(it->path() / "cmdline", std::ios::binary);
        std::string commandLine(4096, '\0');
        in.read(commandLine.data(), static_cast<std::streamsize>(commandLine.size()));
        commandLine.resize(static_cast<std::size_t>(in.gcount()));
        const std::vector<std::string> args = Positionals(commandLine);
        if (args.size() < 2) continue;
        std::error_code linkEc;
        const fs::path cwd = fs::read_symlink(it->path() / "cwd", linkEc);
        // Lexically: looking at the mount point itself could wait on the
        // FUSE program.
        const auto resolved = [&](const std::string& arg) {
            fs::path path = (fs::path(arg).is_absolute() ? fs::path(arg) : cwd / arg).lexically_normal();
            return path.has_filename() ? path : path.parent_path();
        };
        if (resolved(args.back()) != fs::path(entry.mountPoint)) continue;
        return resolved(args[args.size() - 2]);
    }
    return {};
}

void SetFileSystem(Volume& volume, FileSystem fs, const std::string& otherName) {
    volume.fileSystem = fs;
    volume.fileSystemName =
        fs == FileSystem::Other || fs == FileSystem::Unknown ? otherName : FileSystemText(fs);
}

// The file system of a mount: the boot sector where the device (or a FUSE
// program's image file) can be read, else what the mount type (or a FUSE
// program's name) says. The boot sector's size stands in for a FUSE
// program that reports none.
void DescribeFileSystem(const MountEntry& entry, const fs::path& proc, Volume& volume) {
    const bool fuse = entry.type == "fuseblk" || entry.type.starts_with("fuse.");
    const bool fat = entry.type == "vfat" || entry.type == "msdos" || entry.type == "fat";
    if (!fuse && !fat && entry.type != "exfat") {
        SetFileSystem(volume, FileSystem::Other, entry.type);
        return;
    }
    BootSectorInfo boot;
    if (!entry.source.empty() && entry.source[0] == '/') {
        boot = ReadVolumeBootInfo(entry.source);
    } else if (entry.type.starts_with("fuse.")) {
        if (const fs::path source = FuseSourceOf(entry, proc); !source.empty()) boot = ReadVolumeBootInfo(source);
    }
    volume.label = boot.label;
    volume.serial = boot.serial;
    volume.sizeBytes = boot.sizeBytes;
    FileSystem fs = boot.fileSystem;
    if (fs == FileSystem::Unknown) {
        if (fat)
            fs = FileSystem::Fat;
        else if (entry.type == "exfat")
            fs = FileSystem::ExFat;
        else
            fs = FromFuseName(entry.type == "fuseblk" ? entry.source
                                                      : entry.type.substr(5) + " " + entry.source);
    }
    SetFileSystem(volume, fs, entry.type);
}

uint64_t SizeOf(const MountEntry& entry, const DeviceInfo& device, const fs::path& sysfs) {
    std::error_code ec;
    const fs::space_info space = fs::space(entry.mountPoint, ec);
    if (!ec && space.capacity != static_cast<std::uintmax_t>(-1)) return space.capacity;
    if (device.disk.empty()) return 0;
    const fs::path link =
        sysfs / "dev" / "block" / (std::to_string(entry.major) + ":" + std::to_string(entry.minor));
    try {
        return std::stoull(FirstLine(link / "size")) * 512;  // the kernel counts 512-byte sectors
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

bool IsSystemMountPoint(std::string_view mountPoint) {
    // These folders and everything below them belong to the system.
    static constexpr std::array<std::string_view, 9> kTrees = {"/boot", "/efi", "/usr", "/var", "/proc",
                                                               "/sys",  "/dev", "/run", "/snap"};
    // These folders themselves (a user may mount a card below them).
    static constexpr std::array<std::string_view, 9> kFolders = {"/",    "/home", "/opt", "/srv", "/root",
                                                                 "/tmp", "/etc",  "/nix", "/gnu"};
    if (mountPoint.starts_with("/run/media/")) return false;  // where some desktops mount cards
    if (std::find(kFolders.begin(), kFolders.end(), mountPoint) != kFolders.end()) return true;
    return std::any_of(kTrees.begin(), kTrees.end(), [&](std::string_view tree) {
        return mountPoint.starts_with(tree) &&
               (mountPoint.size() == tree.size() || mountPoint[tree.size()] == '/');
    });
}

std::vector<Volume> CardVolumesFromMountInfo(std::string_view mountInfo, const LinuxDevicePaths& paths) {
    const std::vector<MountEntry> entries = ParseMountInfo(mountInfo);
    // Every volume of the disk that holds "/" belongs to the system.
    fs::path systemDisk;
    for (const MountEntry& entry : entries) {
        if (entry.mountPoint == "/") systemDisk = ReadDeviceInfo(paths.sysfs, entry.major, entry.minor).disk;
    }
    std::vector<Volume> volumes;
    std::set<std::string> seen;
    // Backwards: of two mounts on one folder only the later one is visible.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const MountEntry& entry = *it;
        // A bind mount of a folder is not a volume's root.
        if (entry.root != "/" || IsSystemMountPoint(entry.mountPoint) ||
            !seen.insert(entry.mountPoint).second)
            continue;
        const DeviceInfo device = ReadDeviceInfo(paths.sysfs, entry.major, entry.minor);
        if (!device.disk.empty() && device.disk == systemDisk) continue;
        Volume volume;
        volume.root = entry.mountPoint;
        DescribeFileSystem(entry, paths.proc, volume);
        if (!device.removable && !device.sdMmc && !CameraReads(volume.fileSystem)) continue;
        if (volume.label.empty()) volume.label = LabelFromLinks(paths.labels, entry.source);
        if (const uint64_t size = SizeOf(entry, device, paths.sysfs); size != 0) volume.sizeBytes = size;
        volumes.push_back(std::move(volume));
    }
    std::reverse(volumes.begin(), volumes.end());
    return volumes;
}

}  // namespace volumes
