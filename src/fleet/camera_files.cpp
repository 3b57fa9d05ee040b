#include "fleet/camera_files.h"

#include <string>
#include <utility>

#include "menu_dat/menu_record.h"
#include "menu_dat/menu_store.h"
#include "generation/generate.h"
#include "generation/generate_menu.h"
#include "generation/send_entries.h"
#include "cfg_bin/cfg_bin_store.h"
#include "cfg_bin/list_positions.h"
#include "cfg_bin/store_file.h"

namespace fleet {

namespace {

// The entries of the Send page for a record.
GenerationInput InputFor(const profile::Profile& records, const LocalTime& time) {
    GenerationInput input;
    static_cast<SendEntries&>(input) = SendEntriesOf(records.sendSet, records.commandBox);
    input.channelPosition = ChannelPositionFromSendBy(records.sendSet.bySendBy);
    input.time = time;
    return input;
}

// The zone written into ClockCtrl: the record's, else the PC's.
int ZoneOf(const profile::Profile& records) {
    const int zone = records.timeZoneIndex < 0 ? LocalTimeZoneIndex() : records.timeZoneIndex;
    return zone > 24 ? 12 : zone;
}

// A failed file: a save problem, or NotVerified when it did not read back
// as it was written.
FilesOutcome Failure(const char* file, Result failure) {
    FilesOutcome outcome;
    outcome.result = std::move(failure);
    outcome.result.field = file;
    outcome.result.message = outcome.result.problem == Problem::NotVerified
                                 ? std::string(file) + " did not read back as it was written"
                                 : std::string(file) + " could not be written: " +
                                       SaveProblemText(outcome.result.problem);
    return outcome;
}

// Written, or passed its checks.
FilesOutcome Passed() {
    FilesOutcome outcome;
    outcome.result = {};
    return outcome;
}

// CFG.BIN through generation; nothing written when confirm says no.
FilesOutcome GenerateCfgBin(const profile::Profile& records, const CameraSetup& setup,
                            const std::filesystem::path& folder, const LocalTime& time, std::function<bool()> confirm) {
    SendSet record = records.sendSet;
    GenerationInput input = InputFor(records, time);
    input.confirmWrite = std::move(confirm);
    const GenerationOutcome generated = Generate(record, input, folder, setup.language);
    switch (generated.result.problem) {
        case Problem::Rejected: {
            FilesOutcome outcome;
            outcome.result.problem = Problem::Rejected;
            outcome.rejection = generated.message;
            return outcome;
        }
        case Problem::None:
        case Problem::Cancelled: return Passed();
        default: return Failure(kCfgBinName, generated.result);
    }
}

// menu.dat as the Camera setup page writes it: the clock of mode Auto taken
// from time, the zone packed into ClockCtrl.
FilesOutcome WriteMenu(const profile::Profile& records, const std::filesystem::path& folder, const LocalTime& time) {
    const MenuOutcome written = GenerateMenu(records.menu, ZoneOf(records), time, folder);
    if (!written.result) return Failure(kMenuDatName, written.result);
    return Passed();
}

// The file as it now is in the folder.
bool ReadBack(const std::filesystem::path& folder, const char* name, std::size_t size,
              std::vector<WrittenFile>& files) {
    WrittenFile file{name, std::vector<uint8_t>(size)};
    if (!ReadExactFile(folder / name, file.bytes)) return false;
    files.push_back(std::move(file));
    return true;
}

}  // namespace

bool HasFourG(int cameraModel) { return cameraModel != 2; }

FilesOutcome CheckCameraFiles(const profile::Profile& records, const CameraSetup& setup, const LocalTime& time) {
    if (!HasFourG(setup.cameraModel)) return Passed();
    return GenerateCfgBin(records, setup, {}, time, [] { return false; });
}

FilesOutcome WriteCameraFiles(const profile::Profile& records, const CameraSetup& setup,
                              const std::filesystem::path& folder, const LocalTime& time) {
    std::vector<WrittenFile> files;
    if (HasFourG(setup.cameraModel)) {
        FilesOutcome cfg = GenerateCfgBin(records, setup, folder, time, {});
        if (!cfg.result) return cfg;
        if (!ReadBack(folder, kCfgBinName, kSendSetSize, files)) return Failure(kCfgBinName, {Problem::NotVerified});
    }
    FilesOutcome menu = WriteMenu(records, folder, time);
    if (!menu.result) return menu;
    if (!ReadBack(folder, kMenuDatName, kMenuRecordSize, files)) return Failure(kMenuDatName, {Problem::NotVerified});
    menu.files = std::move(files);
    return menu;
}

}  // namespace fleet
