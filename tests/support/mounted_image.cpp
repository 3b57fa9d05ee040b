#include "support/mounted_image.h"

#include <cstdio>
#include <cstdlib>

#ifdef __linux__
#include <unistd.h>
#endif

namespace testing_support {

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) {
    std::string text = "'";
    text += path.string();
    text += '\'';
    return text;
}

bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// The first line a command prints; empty when it fails.
std::string output(const std::string& command) {
#ifdef __linux__
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return {};
    char line[256] = {};
    const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
    if (pclose(pipe) != 0 || !got) return {};
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
#else
    (void)command;
    return {};
#endif
}

bool hasTool(const char* name) { return run(std::string("command -v ") + name); }

const char* nameOf(ImageKind kind) {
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
    if (!run("truncate -s " + std::string(size) + " " + quoted(image))) return false;
    if (type == "exfat")
        return hasTool("mkfs.exfat") && run("mkfs.exfat -L '" + label + "' " + quoted(image));
    if (type == "ext4")
        return hasTool("mkfs.ext4") && run("mkfs.ext4 -q -F -L '" + label + "' " + quoted(image));
    const std::string bits = type.substr(3);
    return hasTool("mkfs.fat") && run("mkfs.fat -F " + bits + " -n '" + label + "' " + quoted(image));
}

MountedImage::MountedImage(ImageKind kind, const fs::path& folder, const std::string& label)
    : kind_(kind), image_(folder / (std::string(nameOf(kind)) + ".img")), mountPoint_(folder / nameOf(kind)) {
#ifdef __linux__
    if (geteuid() != 0) {
        skipReason_ = "mounting a test image needs root (CI runs as root)";
        return;
    }
#else
    skipReason_ = "test images are mounted on Linux only";
    return;
#endif
    const std::string type = kind == ImageKind::Fat16Fuse ? "fat16" : nameOf(kind);
    fs::create_directories(mountPoint_);
    if (!MakeImage(type, image_, label)) {
        skipReason_ =
            std::string("could not make the ") + nameOf(kind) + " image (dosfstools, exfatprogs, e2fsprogs)";
        return;
    }
    switch (kind) {
        case ImageKind::Fat16Fuse:
            // This kernel may have no vfat driver; fusefat needs only FUSE.
            mounted_ =
                hasTool("fusefat") && run("fusefat -o rw+ " + quoted(image_) + " " + quoted(mountPoint_));
            if (!mounted_) skipReason_ = "fusefat could not mount a FAT image (package fusefat, /dev/fuse)";
            break;
        case ImageKind::ExFatFuse:
            // exfat-fuse run by root wants a block device.
            loopDevice_ = output("losetup -f --show " + quoted(image_));
            mounted_ = !loopDevice_.empty() && hasTool("mount.exfat-fuse") &&
                       run("mount.exfat-fuse " + loopDevice_ + " " + quoted(mountPoint_));
            if (!mounted_)
                skipReason_ = "exfat-fuse could not mount an exFAT image (package exfat-fuse, loop devices)";
            break;
        case ImageKind::Ext4Loop:
            mounted_ = run("mount -o loop " + quoted(image_) + " " + quoted(mountPoint_));
            if (!mounted_) skipReason_ = "could not loop-mount an ext4 image";
            break;
    }
}

MountedImage::~MountedImage() {
    if (mounted_) {
        const bool fuse = kind_ != ImageKind::Ext4Loop;
        if (!(fuse && run("fusermount -u " + quoted(mountPoint_)))) run("umount " + quoted(mountPoint_));
    }
    if (!loopDevice_.empty()) run("losetup -d " + loopDevice_);
}

}  // namespace testing_support
