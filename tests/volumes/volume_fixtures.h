// Boot sectors and small volume images built byte by byte, so the tests do
// not depend on what a mkfs of the day writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace volume_test {

// A FAT boot sector of 512-byte sectors whose data area holds exactly
// `clusters` clusters of one sector (FAT12 below 4085, FAT16 below 65525).
std::vector<uint8_t> FatBootSector(uint32_t clusters, const std::string& bootLabel = "NO NAME    ");

// A FAT16 image: boot sector, one FAT, a root directory whose first entry
// is `rootEntry` (32 bytes, or none when empty).
std::vector<uint8_t> Fat16Image(const std::string& bootLabel, const std::vector<uint8_t>& rootEntry);
// A FAT directory entry with the volume-label attribute.
std::vector<uint8_t> LabelEntry(const std::string& name11, uint8_t attributes = 0x08);

// An exFAT image whose root directory starts with a label entry of these
// UTF-16 units (none when empty).
std::vector<uint8_t> ExFatImage(const std::u16string& label);

}  // namespace volume_test
