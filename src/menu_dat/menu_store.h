// menu.dat: the 44-byte camera menu record through the byte transform.
#pragma once

#include "menu_dat/menu_record.h"
#include "base/safe_file.h"

inline constexpr const char* kMenuDatName = "menu.dat";

// Sets Flag to 0x8081 and replaces menu.dat in the save directory with the
// encoded record. The result says whether the file was written.
SaveResult WriteMenuDat();

// The file image of a record: Flag 0x8081, every byte encoded.
void EncodeMenuImage(const MenuRecord& rec, uint8_t (&image)[kMenuRecordSize]);

// Reads menu.dat into g_sMenu: 1 when read, decoded and the saved-clock
// check passed; 0 otherwise. Restarts the time-zone index from the PC's zone
// and takes the file's zone when the file carries one.
int ReadMenuDat();

// The pure decode step of ReadMenuDat (for the fuzz target and the tool):
// decodes the image into rec, prints the CapMode/ImgSize/Flag lines, takes
// the time-zone bits into timeZoneIndex when set and reduces ClockCtrl to
// its clock mode.
void DecodeMenuImage(const uint8_t (&image)[44], MenuRecord& rec, int& timeZoneIndex);
