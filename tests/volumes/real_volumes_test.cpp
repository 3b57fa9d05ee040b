// The card list and the card check on volumes really mounted on this
// machine: a FAT image through fusefat, an exFAT image through exfat-fuse,
// an ext4 image as a loop mount.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/mounted_image.h"
#include "support/test_support.h"
#include "volumes/boot_sector.h"
#include "volumes/card_check.h"
#include "volumes/volume_list.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ImageKind;
using testing_support::MountedImage;
using volumes::CardFinding;
using volumes::FileSystem;

const volumes::Volume* Find(const std::vector<volumes::Volume>& list, const fs::path& root) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& v) { return v.root == root.string(); });
    return it == list.end() ? nullptr : &*it;
}

class RealVolumes : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto* image : {&fat_, &exfat_, &ext4_}) {
            if (!(*image)->mounted()) GTEST_SKIP() << (*image)->skipReason();
        }
    }

    testing_support::TempDir dir_;  // outlives the mounts below
    std::unique_ptr<MountedImage> fat_ =
        std::make_unique<MountedImage>(ImageKind::Fat16Fuse, dir_.path(), "FATCARD");
    std::unique_ptr<MountedImage> exfat_ =
        std::make_unique<MountedImage>(ImageKind::ExFatFuse, dir_.path(), "EXCARD");
    std::unique_ptr<MountedImage> ext4_ =
        std::make_unique<MountedImage>(ImageKind::Ext4Loop, dir_.path(), "EXTDISK");
};

TEST_F(RealVolumes, ListsTheFatAndExFatImagesNotExt4NorTheSystem) {
    const auto list = volumes::ListCardVolumes();
    const auto* fat = Find(list, fat_->root());
    ASSERT_NE(fat, nullptr) << "the fusefat mount is not listed";
    // fusefat names no device; the image on its command line gives the
    // label, the size and the FAT type.
    EXPECT_EQ(fat->fileSystem, FileSystem::Fat16);
    EXPECT_EQ(fat->fileSystemName, "FAT16");
    EXPECT_EQ(fat->label, "FATCARD");
    EXPECT_GT(fat->sizeBytes, 15u << 20);
    EXPECT_LE(fat->sizeBytes, 16u << 20);

    const auto* exfat = Find(list, exfat_->root());
    ASSERT_NE(exfat, nullptr) << "the exfat-fuse mount is not listed";
    EXPECT_EQ(exfat->fileSystem, FileSystem::ExFat);  // read from the loop device's boot sector
    EXPECT_EQ(exfat->label, "EXCARD");
    EXPECT_GT(exfat->sizeBytes, 0u);

    EXPECT_EQ(Find(list, ext4_->root()), nullptr);
    EXPECT_EQ(Find(list, "/"), nullptr);
}

TEST_F(RealVolumes, RootCheckPassesOnlyOnTheRootOfACard) {
    // One folder on the FAT image: writes through FUSE are slow.
    fs::create_directory(fat_->root() / "DCIM");
    fs::create_directory(ext4_->root() / "sub");
    const struct {
        fs::path path;
        CardFinding finding;
    } cases[] = {
        {fat_->root(), CardFinding::Ok},
        {fat_->root() / "DCIM", CardFinding::NotCardRoot},
        {fat_->root() / "DCIM" / "..", CardFinding::Ok},
        {exfat_->root(), CardFinding::Ok},
        {ext4_->root(), CardFinding::NotOnCard},
        {ext4_->root() / "sub", CardFinding::NotOnCard},
        {dir_.path(), CardFinding::NotOnCard},  // a folder on the system disk
        {fs::current_path(), CardFinding::NotOnCard},
    };
    for (const auto& c : cases) EXPECT_EQ(volumes::CheckCard(c.path.string()).finding, c.finding) << c.path;
}

// The images as mkfs writes them, read without mounting.
TEST(MkfsImages, FileSystemAndLabelFromTheImage) {
    testing_support::TempDir dir;
    const struct {
        const char* type;
        FileSystem expected;
    } cases[] = {{"fat12", FileSystem::Fat12},
                 {"fat16", FileSystem::Fat16},
                 {"fat32", FileSystem::Fat32},
                 {"exfat", FileSystem::ExFat}};
    for (const auto& c : cases) {
        const fs::path image = dir.path() / (std::string(c.type) + ".img");
        if (!testing_support::MakeImage(c.type, image, "CAM1"))
            GTEST_SKIP() << "mkfs for " << c.type << " is missing";
        const auto info = volumes::ReadVolumeBootInfo(image);
        EXPECT_EQ(info.fileSystem, c.expected) << c.type;
        EXPECT_EQ(info.label, "CAM1") << c.type;
    }
}

}  // namespace
