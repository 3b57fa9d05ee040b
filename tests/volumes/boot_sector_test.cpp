#include "volumes/boot_sector.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_support.h"
#include "volumes/volume_fixtures.h"

namespace {

using volumes::FileSystem;
using volumes::ParseBootSector;
using volumes::ReadVolumeBootInfo;
using namespace volume_test;

// The FAT type follows from the count of data clusters alone.
TEST(BootSector, FatTypeByClusterCount) {
    const struct {
        uint32_t clusters;
        FileSystem expected;
    } cases[] = {
        {100, FileSystem::Fat12},   {4084, FileSystem::Fat12},  {4085, FileSystem::Fat16},
        {65524, FileSystem::Fat16}, {65525, FileSystem::Fat32}, {2000000, FileSystem::Fat32},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseBootSector(FatBootSector(c.clusters)).fileSystem, c.expected)
            << c.clusters << " clusters";
    }
}

TEST(BootSector, NeitherFatNorExFatIsOther) {
    std::vector<uint8_t> noSignature = FatBootSector(5000);
    noSignature[511] = 0;
    std::vector<uint8_t> oddSectorSize = FatBootSector(5000);
    oddSectorSize[11] = 0x10;  // 528 bytes
    std::vector<uint8_t> tableTooBig = FatBootSector(10);
    tableTooBig[22] = 0xFF;  // the FATs alone are larger than the volume
    const std::vector<uint8_t> zeros(512, 0);
    for (const auto& sector : {noSignature, oddSectorSize, tableTooBig, zeros}) {
        EXPECT_EQ(ParseBootSector(sector).fileSystem, FileSystem::Other);
    }
    EXPECT_EQ(ParseBootSector(std::vector<uint8_t>(100, 0)).fileSystem, FileSystem::Unknown);  // too short
}

TEST(BootSector, BootLabelTrimmedAndNoNameIsEmpty) {
    EXPECT_EQ(ParseBootSector(FatBootSector(5000, "TRAIL CAM  ")).label, "TRAIL CAM");
    EXPECT_EQ(ParseBootSector(FatBootSector(5000, "NO NAME    ")).label, "");
    EXPECT_EQ(ParseBootSector(FatBootSector(5000, "KAMERA\x8E   ")).label, "");  // OEM code page byte
}

// The serial number that tells one card from another: FAT12/16 keep it
// after the extended boot signature at 38, FAT32 at 66, exFAT at 100.
TEST(BootSector, VolumeSerialOfEachFileSystem) {
    std::vector<uint8_t> fat16 = FatBootSector(5000, "CAM        ");
    const uint8_t serial[4] = {0x4D, 0x3C, 0x2B, 0x1A};
    std::copy(serial, serial + 4, fat16.begin() + 39);
    EXPECT_EQ(ParseBootSector(fat16).serial, "1A2B-3C4D");
    fat16[38] = 0;  // no extended boot signature: no serial number either
    EXPECT_EQ(ParseBootSector(fat16).serial, "");
    std::vector<uint8_t> fat32 = FatBootSector(70000, "CAM        ");
    ASSERT_EQ(ParseBootSector(fat32).fileSystem, FileSystem::Fat32);
    fat32[66] = 0x29;
    std::copy(serial, serial + 4, fat32.begin() + 67);
    EXPECT_EQ(ParseBootSector(fat32).serial, "1A2B-3C4D");
    std::vector<uint8_t> exfat = ExFatImage(u"");
    exfat.resize(512);
    std::copy(serial, serial + 4, exfat.begin() + 100);
    EXPECT_EQ(ParseBootSector(exfat).serial, "1A2B-3C4D");
}

class VolumeImage : public ::testing::Test {
protected:
    std::filesystem::path write(const std::vector<uint8_t>& bytes) {
        auto path = dir_.path() / "volume.img";
        testing_support::WriteAll(path, bytes);
        return path;
    }
    testing_support::TempDir dir_;
};

// The root directory's label entry wins over the boot sector's copy;
// deleted entries and long-name parts are passed over.
TEST_F(VolumeImage, FatLabelFromTheRootDirectory) {
    EXPECT_EQ(ReadVolumeBootInfo(write(Fat16Image("OLDLABEL   ", LabelEntry("TRAILCAM   ")))).label,
              "TRAILCAM");
    EXPECT_EQ(ReadVolumeBootInfo(write(Fat16Image("OLDLABEL   ", {}))).label, "OLDLABEL");
    std::vector<uint8_t> deleted = LabelEntry("GONE       ");
    deleted[0] = 0xE5;
    EXPECT_EQ(ReadVolumeBootInfo(write(Fat16Image("BOOT       ", deleted))).label, "BOOT");
    EXPECT_EQ(ReadVolumeBootInfo(write(Fat16Image("BOOT       ", LabelEntry("LONGNAME   ", 0x0F)))).label,
              "BOOT");
    const auto info = ReadVolumeBootInfo(write(Fat16Image("BOOT       ", LabelEntry("CARD       "))));
    EXPECT_EQ(info.fileSystem, FileSystem::Fat16);
}

TEST_F(VolumeImage, ExFatLabelIsUtf16) {
    const auto info = ReadVolumeBootInfo(write(ExFatImage(u"相机SD")));
    EXPECT_EQ(info.fileSystem, FileSystem::ExFat);
    EXPECT_EQ(info.label, "相机SD");
    EXPECT_EQ(ReadVolumeBootInfo(write(ExFatImage(u""))).label, "");
}

TEST_F(VolumeImage, UnreadableOrShortFileIsUnknown) {
    EXPECT_EQ(ReadVolumeBootInfo(dir_.path() / "missing.img").fileSystem, FileSystem::Unknown);
    EXPECT_EQ(ReadVolumeBootInfo(write(std::vector<uint8_t>(300, 0))).fileSystem, FileSystem::Unknown);
    // A boot sector whose root directory lies past the end still gives its type.
    EXPECT_EQ(ReadVolumeBootInfo(write(FatBootSector(70000, "BIG        "))).fileSystem, FileSystem::Fat32);
}

}  // namespace
