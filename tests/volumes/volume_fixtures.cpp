/*
 * Builds FAT and exFAT boot sectors and tiny images by writing little-endian fields into zeroed
 * byte vectors. The reserved, FAT and root-directory sizes are fixed by the constants below, so in
 * FatBootSector the cluster count alone sets the total sector count. Fat16Image and ExFatImage
 * then put one directory entry where a reader following those fields would look.
 */
#include "volumes/volume_fixtures.h"

#include <algorithm>
#include <cstring>

namespace volume_test {

namespace {

void Put16(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
// Low half first, so the 32-bit value lands little-endian like the 16-bit ones.
void Put32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

constexpr uint32_t kReserved = 1;
constexpr uint32_t kFatSectors = 4;
constexpr uint32_t kRootEntries = 16;  // one sector

}  // namespace

std::vector<uint8_t> FatBootSector(uint32_t clusters, const std::string& bootLabel) {
    std::vector<uint8_t> s(512, 0);
    s[0] = 0xEB;
    s[1] = 0x3C;
    s[2] = 0x90;
    std::memcpy(&s[3], "MSWIN4.1", 8);
    Put16(s, 11, 512);
    s[13] = 1;  // sectors per cluster
    Put16(s, 14, kReserved);
    s[16] = 1;  // one FAT
    Put16(s, 17, kRootEntries);
    // Each data sector is one cluster, so total = 1 reserved + 4 FAT + 1 root sector + clusters;
    // 5000 clusters give 5006, which fits the 16-bit field, while 70000 would go to the 32-bit
    // field at byte 32 and leave the 16-bit one zero.
    const uint32_t total = kReserved + kFatSectors + 1 + clusters;
    if (total < 0x10000)
        Put16(s, 19, total);
    else
        Put32(s, 32, total);
    s[21] = 0xF8;
    Put16(s, 22, kFatSectors);
    s[38] = 0x29;
    std::memcpy(&s[43], bootLabel.data(), std::min<std::size_t>(bootLabel.size(), 11));
    s[510] = 0x55;
    s[511] = 0xAA;
    return s;
}

std::vector<uint8_t> Fat16Image(const std::string& bootLabel, const std::vector<uint8_t>& rootEntry) {
    std::vector<uint8_t> image = FatBootSector(5000, bootLabel);
    // Only ten sectors are kept: through the root directory sector at index 5 and four more, far
    // fewer than the 5006 the boot sector claims.
    image.resize(std::size_t{kReserved + kFatSectors + 1 + 4} * 512, 0);
    // The root directory starts right after the reserved and FAT sectors, at byte 5 * 512 = 2560;
    // an empty rootEntry copies nothing and leaves it zero.
    std::copy(rootEntry.begin(), rootEntry.end(), image.begin() + std::ptrdiff_t{kReserved + kFatSectors} * 512);
    return image;
}

std::vector<uint8_t> LabelEntry(const std::string& name11, uint8_t attributes) {
    std::vector<uint8_t> entry(32, 0);
    std::memcpy(entry.data(), name11.data(), std::min<std::size_t>(name11.size(), 11));
    entry[11] = attributes;
    return entry;
}

std::vector<uint8_t> ExFatImage(const std::u16string& label) {
    std::vector<uint8_t> image(std::size_t{8} * 512, 0);
    std::memcpy(&image[3], "EXFAT   ", 8);
    Put32(image, 88, 4);  // cluster heap at sector 4
    Put32(image, 92, 100);
    Put32(image, 96, 3);  // root directory in cluster 3
    image[108] = 9;       // 512-byte sectors
    image[109] = 0;       // one sector per cluster
    image[510] = 0x55;
    image[511] = 0xAA;
    // exFAT cluster numbers start at 2, so cluster 3 with one sector per cluster is heap sector 4
    // plus 1, byte 2560.
    const std::size_t root = std::size_t{4 + 1} * 512;
    image[root] = 0x81;  // an allocation bitmap entry before the label
    if (!label.empty()) {
        image[root + 32] = 0x83;
        image[root + 33] = static_cast<uint8_t>(label.size());
        // Each UTF-16 unit takes two bytes from offset 34, and at most 11 are written.
        for (std::size_t i = 0; i < label.size() && i < 11; ++i) Put16(image, root + 34 + 2 * i, label[i]);
    }
    return image;
}

}  // namespace volume_test
