// The card list on Linux, from a mountinfo text and a fixture sysfs.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <fstream>
#include <string>

#include "support/test_support.h"
#include "volumes/boot_sector.h"
#include "volumes/volume_fixtures.h"
#include "volumes/volume_list.h"

namespace {

namespace fs = std::filesystem;
using volumes::CardVolumesFromMountInfo;
using volumes::FileSystem;
using volumes::Volume;

class CardVolumes : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "the mount table and sysfs are Linux's";
#endif
        paths_.sysfs = dir_.path() / "sys";
        paths_.labels = dir_.path() / "by-label";
        paths_.proc = dir_.path() / "proc";
        fs::create_directories(paths_.labels);
        fs::create_directories(paths_.proc);
        // vda: the system disk; sdb: a USB card reader; mmcblk0: a built-in
        // reader that does not call itself removable; sdc: a fixed disk.
        disk("vda", "254:0", {"254:1", "254:2"}, "0", "");
        disk("sdb", "8:16", {"8:17"}, "1", "");
        disk("mmcblk0", "179:0", {"179:1"}, "0", "SD");
        disk("sdc", "8:32", {"8:33"}, "0", "");
        disk("loop0", "7:0", {}, "0", "");
    }

    void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text << '\n';
    }

    // /sys/devices/.../NAME with its partitions, linked from /sys/dev/block.
    void disk(const std::string& name, const std::string& number, const std::vector<std::string>& partitions,
              const std::string& removable, const std::string& type) {
        const fs::path folder = paths_.sysfs / "devices" / "pci0" / name;
        write(folder / "removable", removable);
        write(folder / "size", "16384");
        if (!type.empty()) write(folder / "device" / "type", type);
        link(number, folder);
        for (std::size_t i = 0; i < partitions.size(); ++i) {
            const fs::path part = folder / (name + std::to_string(i + 1));
            write(part / "partition", std::to_string(i + 1));
            write(part / "size", "8192");
            link(partitions[i], part);
        }
    }

    void link(const std::string& number, const fs::path& target) {
        fs::create_directories(paths_.sysfs / "dev" / "block");
        fs::create_directory_symlink(target, paths_.sysfs / "dev" / "block" / number);
    }

    std::vector<Volume> list(const std::string& mountInfo) {
        return CardVolumesFromMountInfo(mountInfo, paths_);
    }

    static std::vector<std::string> roots(const std::vector<Volume>& volumes) {
        std::vector<std::string> out;
        out.reserve(volumes.size());
        for (const Volume& v : volumes) out.push_back(v.root);
        return out;
    }

    testing_support::TempDir dir_;
    volumes::LinuxDevicePaths paths_;
};

constexpr const char* kSystemLines =
    "28 1 254:1 / / rw - ext4 /dev/vda1 rw\n"
    "29 28 254:2 / /boot/efi rw - vfat /dev/vda2 rw\n"
    "30 28 0:22 / /sys rw - sysfs sysfs rw\n"
    "31 28 0:5 / /dev/shm rw - tmpfs tmpfs rw\n"
    "32 28 0:40 / /run/user/1000/doc rw - fuse.portal portal rw\n";

TEST_F(CardVolumes, ListsCardsAndNeverTheSystemsVolumes) {
    const std::string text = std::string(kSystemLines) +
                             "40 28 8:17 / /media/anna/USBCARD rw - exfat /dev/sdb1 rw\n"
                             "41 28 179:1 / /media/anna/SDINSIDE rw - ext4 /dev/mmcblk0p1 rw\n"
                             "42 28 8:33 / /data rw - ext4 /dev/sdc1 rw\n"
                             "43 28 8:33 / /mnt/fatdisk rw - vfat /dev/sdc1 rw\n"
                             "44 28 254:1 / /srv/other rw - vfat /dev/vda1 rw\n"
                             "45 28 0:41 / /run/media/anna/FUSECARD rw - fuse.fusefat fusefat rw\n"
                             "46 28 0:42 / /mnt/ssh rw - fuse.sshfs host:/ rw\n"
                             "47 28 7:0 / /mnt/ext4img rw - ext4 /dev/loop0 rw\n";
    const auto volumes = list(text);
    // Removable (any file system), SD with ext4, FAT on a fixed disk, FAT through FUSE;
    // not the fixed ext4 disk, not a FAT volume of the system disk, not sshfs, not a loop ext4.
    EXPECT_EQ(roots(volumes), (std::vector<std::string>{"/media/anna/USBCARD", "/media/anna/SDINSIDE",
                                                        "/mnt/fatdisk", "/run/media/anna/FUSECARD"}));
    ASSERT_EQ(volumes.size(), 4u);
    EXPECT_EQ(volumes[0].fileSystem, FileSystem::ExFat);
    EXPECT_EQ(volumes[0].fileSystemName, "exFAT");
    EXPECT_EQ(volumes[1].fileSystem, FileSystem::Other);
    EXPECT_EQ(volumes[1].fileSystemName, "ext4");
    EXPECT_EQ(volumes[2].fileSystem, FileSystem::Fat);  // /dev/sdc1 cannot be read here: the type says FAT
    EXPECT_EQ(volumes[3].fileSystem, FileSystem::Fat);
    EXPECT_EQ(volumes[3].sizeBytes, 0u);           // no device and the folder does not exist
    EXPECT_EQ(volumes[2].sizeBytes, 8192u * 512);  // from sysfs when the mount point cannot be asked
}

TEST_F(CardVolumes, SkipsBindMountsAndHiddenMounts) {
    const auto volumes = list(std::string(kSystemLines) +
                              "40 28 8:17 /DCIM /home/anna/photos rw - vfat /dev/sdb1 rw\n"
                              "41 28 8:17 / /media/card rw - vfat /dev/sdb1 rw\n"
                              "42 28 0:50 / /media/card rw - tmpfs tmpfs rw\n");  // mounted over the card
    EXPECT_TRUE(volumes.empty());
}

// A FUSE mount says nothing but "fuseblk": the boot sector of the source
// tells the file system; a FUSE program's name tells it when there is no
// device to read.
TEST_F(CardVolumes, FuseFileSystemFromBootSectorOrProgramName) {
    const fs::path exfatImage = dir_.path() / "exfat.img";
    testing_support::WriteAll(exfatImage, volume_test::ExFatImage(u"TRAILCAM"));
    const fs::path otherImage = dir_.path() / "other.img";
    testing_support::WriteAll(otherImage, std::vector<uint8_t>(4096, 0));
    const auto volumes =
        list(std::string(kSystemLines) + "40 28 8:17 / /media/a rw - fuseblk " + exfatImage.string() +
             " rw\n" + "41 28 8:17 / /media/b rw - fuseblk " + otherImage.string() + " rw\n" +
             "42 28 0:43 / /media/c rw - fuse.exfat-fuse /dev/sdz1 rw\n"
             "43 28 0:44 / /media/d rw - fuse.mount.exfat-fuse /dev/sdz1 rw\n"
             "44 28 0:45 / /media/e rw - fuse.ntfs-3g /dev/sdz1 rw\n");
    ASSERT_EQ(roots(volumes), (std::vector<std::string>{"/media/a", "/media/b", "/media/c", "/media/d"}));
    EXPECT_EQ(volumes[0].fileSystem, FileSystem::ExFat);
    EXPECT_EQ(volumes[0].label, "TRAILCAM");
    EXPECT_EQ(volumes[1].fileSystem, FileSystem::Other);  // removable, so listed; the check will warn
    EXPECT_EQ(volumes[1].fileSystemName, "fuseblk");
    EXPECT_EQ(volumes[2].fileSystem, FileSystem::ExFat);
    EXPECT_EQ(volumes[3].fileSystem, FileSystem::ExFat);
}

// fusefat names no device in mountinfo; its command line does. The boot
// sector of that image gives the label, the size (fusefat reports none) and
// FAT12/16/32. A source that is a FIFO is never waited on.
TEST_F(CardVolumes, FuseProgramsImageFromItsCommandLine) {
    const fs::path image = dir_.path() / "card.img";
    testing_support::WriteAll(image, volume_test::Fat16Image("BOOT       ", volume_test::LabelEntry("CAMFAT     ")));
    const fs::path fifo = dir_.path() / "fifo";
#ifndef _WIN32
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
#endif
    const auto program = [&](const std::string& pid, const std::string& comm, const std::string& commandLine) {
        write(paths_.proc / pid / "comm", comm);
        std::ofstream(paths_.proc / pid / "cmdline", std::ios::binary) << commandLine;
        fs::create_directory_symlink(dir_.path(), paths_.proc / pid / "cwd");
    };
    using namespace std::string_literals;
    program("1200", "fusefat", "fusefat\0-o\0rw+\0card.img\0/media/f/\0"s);  // relative image, trailing slash
    program("1300", "fusefat", "fusefat\0"s + fifo.string() + "\0/media/g\0"s);
    program("1400", "sshfs", "sshfs\0card.img\0/media/h\0"s);  // another program
    program("self", "fusefat", "fusefat\0card.img\0/media/h\0"s);  // not a process folder
    const auto volumes = list(std::string(kSystemLines) +
                              "45 28 0:46 / /media/f rw - fuse.fusefat fusefat rw\n"
                              "46 28 0:47 / /media/g rw - fuse.fusefat fusefat rw\n"
                              "47 28 0:48 / /media/h rw - fuse.fusefat fusefat rw\n"
                              "48 28 0:49 / /media/i rw - fuseblk " + fifo.string() + " rw\n");
    ASSERT_EQ(roots(volumes), (std::vector<std::string>{"/media/f", "/media/g", "/media/h"}));
    EXPECT_EQ(volumes[0].fileSystem, FileSystem::Fat16);
    EXPECT_EQ(volumes[0].fileSystemName, "FAT16");
    EXPECT_EQ(volumes[0].label, "CAMFAT");
    EXPECT_EQ(volumes[0].sizeBytes, volumes::ParseBootSector(volume_test::FatBootSector(5000)).sizeBytes);
    EXPECT_GT(volumes[0].sizeBytes, 5000u * 512u);
    for (std::size_t i = 1; i < volumes.size(); ++i) {
        EXPECT_EQ(volumes[i].fileSystem, FileSystem::Fat) << volumes[i].root;  // from the program's name
        EXPECT_EQ(volumes[i].label, "") << volumes[i].root;
    }
}

TEST_F(CardVolumes, LabelFromUdevLinksWhenTheDeviceCannotBeRead) {
    const fs::path device = dir_.path() / "sdb1";
    testing_support::WriteAll(device, {});  // empty: no boot sector to read
    fs::create_symlink(device, paths_.labels / "TRAIL\\x20CAM");
    const auto volumes =
        list(std::string(kSystemLines) + "40 28 8:17 / /media/x rw - vfat " + device.string() + " rw\n");
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].label, "TRAIL CAM");
    EXPECT_EQ(volumes[0].fileSystem, FileSystem::Fat);
}

TEST(SystemMountPoints, Table) {
    for (const char* path :
         {"/", "/boot", "/boot/efi", "/usr", "/usr/local", "/var/lib/docker", "/home", "/proc",
          "/sys/fs/cgroup", "/dev/shm", "/run/user/1000", "/snap/core/1", "/tmp"}) {
        EXPECT_TRUE(volumes::IsSystemMountPoint(path)) << path;
    }
    for (const char* path :
         {"/media/anna/CARD", "/run/media/anna/CARD", "/mnt/sd", "/home2", "/usrcard", "/devices"}) {
        EXPECT_FALSE(volumes::IsSystemMountPoint(path)) << path;
    }
}

}  // namespace
