// Whether a folder is where the camera will find CFG.BIN and menu.dat: the
// root folder of a card volume whose file system the camera reads.
#pragma once

#include <string>
#include <vector>

#include "volumes/volume.h"

namespace volumes {

enum class CardFinding {
    Ok,                 // the root of a FAT or exFAT card
    NotOnCard,          // not on any volume that can be a card (the PC's own disk, a network folder, ...)
    NotCardRoot,        // a folder inside a card
    FileSystemNotRead,  // a card whose file system the camera does not read (NTFS, ext4, ...)
};

struct CardCheck {
    CardFinding finding = CardFinding::NotOnCard;
    Volume volume;        // the card that holds the path (not for NotOnCard)
    bool atRoot = false;  // the path is that card's root folder
};

// Checks path against the given card volumes (path need not exist).
CardCheck CheckCardPath(const std::string& path, const std::vector<Volume>& cards);
// Checks path against this machine's card volumes.
CardCheck CheckCard(const std::string& path);

// A list entry for a card: "TRAILCAM, 7.4 GB, FAT32, /media/anna/TRAILCAM"
// (a card without a label is called "Memory card" in the given language).
std::string VolumeDescription(const Volume& volume, int language);

// The finding as shown to the user, then the rule the camera follows, in
// the given language (0 Chinese, 1 English), lines joined with "\r\n".
// Empty for Ok.
std::string CardFindingText(const CardCheck& check, int language);

}  // namespace volumes
