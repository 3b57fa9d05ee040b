/*
 * Builds small volume images with shell commands and mounts them, turning a missing root, tool or
 * mount into a skip reason instead of an error. MakeImage makes a sparse file with truncate and
 * formats it with the mkfs tool for its type. The constructor makes the image, then mounts it the
 * way its kind needs. It records the mount and any loop device, which the destructor releases.
 */
#include "support/mounted_image.h"

#include <cstdio>
#include <cstdlib>

#ifdef __linux__
#include <unistd.h>
#endif

namespace testing_support {

namespace {

namespace fs = std::filesystem;

// Single quotes keep a path with spaces as one shell argument.
std::string Quoted(const fs::path& path) {
    std::string text = "'";
    text += path.string();
    text += '\'';
    return text;
}

// Output is discarded; success means the shell's exit status was 0.
bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// The first line a command prints; empty when it fails.
std::string Output(const std::string& command) {
#ifdef __linux__
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return {};
    char line[256] = {};
    const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
    // A failed command gives an empty string even if it printed a line.
    if (pclose(pipe) != 0 || !got) return {};
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
#else
    (void)command;
    return {};
#endif
}

// command -v fails when the shell cannot find the name, so a missing tool reads as false.
bool HasTool(const char* name) { return Run(std::string("command -v ") + name); }

const char* NameOf(ImageKind kind) {
    switch (kind) {
        case ImageKind::Fat16Fuse:
            return "fat16";
        case ImageKind::ExFatFuse:
            return "exfat";
        case ImageKind::Ext4Loop:
            return "ext4";
    }
    return "";
}

}  // namespace

bool MakeImage(const std::string& type, const fs::path& image, const std::string& label) {
    // Sizes just above what each type needs; sparse files.
    const char* size = type == "fat32" ? "40M" : "16M";
    if (!Run("truncate -s " + std::string(size) + " " + Quoted(image))) return false;
    if (type == "exfat")
        return HasTool("mkfs.exfat") && Run("mkfs.exfat -L '" + label + "' " + Quoted(image));
    if (type == "ext4")
        return HasTool("mkfs.ext4") && Run("mkfs.ext4 -q -F -L '" + label + "' " + Quoted(image));
    // Any other type is taken as "fatNN": for "fat16", substr(3) is "16", giving mkfs.fat -F 16.
    const std::string bits = type.substr(3);
    return HasTool("mkfs.fat") && Run("mkfs.fat -F " + bits + " -n '" + label + "' " + Quoted(image));
}

MountedImage::MountedImage(ImageKind kind, const fs::path& folder, const std::string& label)
    : kind_(kind), image_(folder / (std::string(NameOf(kind)) + ".img")), mountPoint_(folder / NameOf(kind)) {
#ifdef __linux__
    if (geteuid() != 0) {
        skipReason_ = "mounting a test image needs root (CI runs as root)";
        return;
    }
#else
    skipReason_ = "test images are mounted on Linux only";
    return;
#endif
    const std::string type = kind == ImageKind::Fat16Fuse ? "fat16" : NameOf(kind);
    fs::create_directories(mountPoint_);
    if (!MakeImage(type, image_, label)) {
        skipReason_ =
            std::string("could not make the ") + NameOf(kind) + " image (dosfstools, exfatprogs, e2fsprogs)";
        return;
    }
    switch (kind) {
        case ImageKind::Fat16Fuse:
            // This kernel may have no vfat driver; fusefat needs only FUSE.
            mounted_ =
                HasTool("fusefat") && Run("fusefat -o rw+ " + Quoted(image_) + " " + Quoted(mountPoint_));
            if (!mounted_) skipReason_ = "fusefat could not mount a FAT image (package fusefat, /dev/fuse)";
            break;
        case ImageKind::ExFatFuse:
            // exfat-fuse run by root wants a block device.
            loopDevice_ = Output("losetup -f --show " + Quoted(image_));
            mounted_ = !loopDevice_.empty() && HasTool("mount.exfat-fuse") &&
                       Run("mount.exfat-fuse " + loopDevice_ + " " + Quoted(mountPoint_));
            if (!mounted_)
                skipReason_ = "exfat-fuse could not mount an exFAT image (package exfat-fuse, loop devices)";
            break;
        case ImageKind::Ext4Loop:
            mounted_ = Run("mount -o loop " + Quoted(image_) + " " + Quoted(mountPoint_));
            if (!mounted_) skipReason_ = "could not loop-mount an ext4 image";
            break;
    }
}

MountedImage::~MountedImage() {
    if (mounted_) {
        const bool fuse = kind_ != ImageKind::Ext4Loop;
        // FUSE mounts are released with fusermount -u first; umount serves ext4 and any failed
        // fusermount.
        if (!(fuse && Run("fusermount -u " + Quoted(mountPoint_)))) Run("umount " + Quoted(mountPoint_));
    }
    // The loop device is detached even when the mount failed, since losetup attached it before
    // mounting was tried.
    if (!loopDevice_.empty()) Run("losetup -d " + loopDevice_);
}

}  // namespace testing_support
