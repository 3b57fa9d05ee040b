// Small FAT, exFAT and ext4 volume images, made with the mkfs tools and
// mounted for a test (FAT through fusefat, exFAT through exfat-fuse on a
// loop device, ext4 as a loop mount). Mounting needs root, as in CI.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

enum class ImageKind { Fat16Fuse, ExFatFuse, Ext4Loop };

class MountedImage {
public:
    // Makes "<kind>.img" in folder with the given label and mounts it on
    // folder/<kind>; on failure, mounted() is false and skipReason() says why.
    MountedImage(ImageKind kind, const std::filesystem::path& folder, const std::string& label);
    ~MountedImage();
    MountedImage(const MountedImage&) = delete;
    MountedImage& operator=(const MountedImage&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& skipReason() const { return skipReason_; }
    const std::filesystem::path& root() const { return mountPoint_; }
    const std::filesystem::path& image() const { return image_; }

private:
    ImageKind kind_;
    std::filesystem::path image_;
    std::filesystem::path mountPoint_;
    std::string loopDevice_;
    bool mounted_ = false;
    std::string skipReason_;
};

// Makes an unmounted image with mkfs ("fat12", "fat16", "fat32", "exfat");
// false when the tool is missing.
bool MakeImage(const std::string& type, const std::filesystem::path& image, const std::string& label);

}  // namespace testing_support
