// One camera's files from the two records it is given: CFG.BIN (for a
// model with 4G) and menu.dat written into a folder, read back and
// verified. The only place the card run reaches the generation core.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "profile/profile.h"
#include "base/local_time.h"
#include "base/result.h"
#include "text/language.h"

namespace fleet {

struct CameraSetup {
    int cameraModel = 1;  // 0 FEN-2100-4G, 1 FEN-3300-4G, 2 FEN-3300MC (no 4G)
    int language = 1;     // of generation's messages
};

// Whether the model takes a CFG.BIN.
bool HasFourG(int cameraModel);

struct WrittenFile {
    std::string name;            // "CFG.BIN", "menu.dat"
    std::vector<uint8_t> bytes;  // as read back from the folder
};

struct FilesOutcome {
    // None: written (for the check: it would be); Rejected by generation's
    // checks; else the failed file in result.field, with a save problem or
    // NotVerified (it did not read back as written), and one English line.
    Result result{Problem::IoError};
    const TextPair* rejection = nullptr;  // Rejected: generation's message for the entries
    std::vector<WrittenFile> files;       // written: each file, in the order written
};

// The checks that writing makes, with nothing written.
FilesOutcome CheckCameraFiles(const profile::Profile& records, const CameraSetup& setup, const LocalTime& time);

// Writes, reads back and verifies the camera's files in folder. time is the
// clock of mode Auto and the stamp of CFG.BIN.
FilesOutcome WriteCameraFiles(const profile::Profile& records, const CameraSetup& setup,
                              const std::filesystem::path& folder, const LocalTime& time);

}  // namespace fleet
