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
#include "base/safe_file.h"
#include "text/language.h"

namespace fleet {

struct CameraSetup {
    int cameraModel = 1;  // 0 FEN-2100-4G, 1 FEN-3300-4G, 2 FEN-3300MC (no 4G)
    int language = 1;     // of generation's messages
};

// Whether the model takes a CFG.BIN.
bool HasFourG(int cameraModel);

enum class FilesResult { Written, Rejected, Failed };

struct WrittenFile {
    std::string name;            // "CFG.BIN", "menu.dat"
    std::vector<uint8_t> bytes;  // as read back from the folder
};

struct FilesOutcome {
    FilesResult result = FilesResult::Failed;
    const TextPair* rejection = nullptr;  // Rejected: generation's message for the entries
    std::string failure;                  // Failed: one English line naming the file and the cause
    const char* failedFile = nullptr;     // Failed: the file, and why (None: it read back wrong)
    SaveError writeError = SaveError::None;
    std::vector<WrittenFile> files;       // Written: each file, in the order written
};

// The checks that writing makes, with nothing written.
FilesOutcome CheckCameraFiles(const profile::Profile& records, const CameraSetup& setup, const LocalTime& time);

// Writes, reads back and verifies the camera's files in folder. time is the
// clock of mode Auto and the stamp of CFG.BIN.
FilesOutcome WriteCameraFiles(const profile::Profile& records, const CameraSetup& setup,
                              const std::filesystem::path& folder, const LocalTime& time);

}  // namespace fleet
