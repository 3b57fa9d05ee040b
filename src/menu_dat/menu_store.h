// menu.dat: the 44-byte camera menu record through the byte transform.
#pragma once

#include <filesystem>
#include <functional>

#include "menu_dat/menu_record.h"
#include "base/safe_file.h"

inline constexpr const char* kMenuDatName = "menu.dat";

// Replaces menu.dat in folder with the encoded record (Flag 0x8081). Once
// the file is opened the "[W]Flag" line is printed and afterOpen runs.
Result WriteMenuDat(const MenuRecord& rec, const std::filesystem::path& folder,
                    const std::function<void()>& afterOpen = {});

// The file image of a record: Flag 0x8081, every byte encoded.
void EncodeMenuImage(const MenuRecord& rec, uint8_t (&image)[kMenuRecordSize]);

// Reads folder's menu.dat into rec: 1 when read, decoded and the clock
// check passed; 0 otherwise. zone restarts from the PC's zone and takes the
// file's when the file carries one. The clock check: with savedClock.year
// set, the file must carry that clock (the one the page last took).
int ReadMenuDat(const std::filesystem::path& folder, MenuRecord& rec, int& zone, const SavedClock& savedClock);

// The pure decode step of ReadMenuDat (for the fuzz target and the tool):
// decodes the image into rec, prints the CapMode/ImgSize/Flag lines, takes
// the time-zone bits into timeZoneIndex when set and reduces ClockCtrl to
// its clock mode.
void DecodeMenuImage(const uint8_t (&image)[44], MenuRecord& rec, int& timeZoneIndex);
