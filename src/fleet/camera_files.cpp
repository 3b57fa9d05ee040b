// The generation core still takes part of its input from the process-wide
// records the pages edit; they are kept aside and put back around each
// camera, so the pages' state is untouched.
#include "fleet/camera_files.h"

#include <cstring>

#include "menu_dat/menu_record.h"
#include "menu_dat/menu_store.h"
#include "generation/generate.h"
#include "cfg_bin/cfg_bin_store.h"
#include "cfg_bin/list_positions.h"
#include "base/save_dir.h"
#include "cfg_bin/store_file.h"
#include "base/string_field.h"

namespace fleet {

namespace {

class CoreStateGuard {
public:
    CoreStateGuard()
        : sendSet_(g_sSendSet), menu_(g_sMenu), clock_(g_sSavedClock), zone_(g_iTimeZoneIndex),
          model_(g_iCameraModel), language_(g_iLanguage), saveDir_(g_strSaveDir) {
        std::memcpy(stamp_, g_abyGenStamp, sizeof stamp_);
    }
    ~CoreStateGuard() {
        g_sSendSet = sendSet_;
        g_sMenu = menu_;
        g_sSavedClock = clock_;
        g_iTimeZoneIndex = zone_;
        g_iCameraModel = model_;
        g_iLanguage = language_;
        g_strSaveDir = saveDir_;
        std::memcpy(g_abyGenStamp, stamp_, sizeof stamp_);
    }
    CoreStateGuard(const CoreStateGuard&) = delete;
    CoreStateGuard& operator=(const CoreStateGuard&) = delete;

private:
    SendSet sendSet_;
    MenuRecord menu_;
    SavedClock clock_;
    int zone_;
    int model_;
    int language_;
    std::string saveDir_;
    uint8_t stamp_[6] = {};
};

// The entries of the Send page for a record.
GenerationInput InputFor(const profile::Profile& records, const LocalTime& time) {
    const SendSet& record = records.sendSet;
    GenerationInput input;
    input.channelPosition = ChannelPositionFromSendBy(record.bySendBy);
    for (int i = 0; i < 4; ++i) input.recipients[i] = FieldText(record.szRecp[i]);
    input.remoteIntervalPosition = RemoteIntervalPosition(record.byRemoteInterval);
    input.remotePhone = FieldText(record.szRemotePhoneNum);
    input.remoteEmail = FieldText(record.szRemoteEmail);
    input.commandBox = records.commandBox;
    input.longitudeDir = record.sLongitude.byDir;
    input.longitudeDeg = record.sLongitude.byDeg;
    input.longitudeMin = record.sLongitude.byMin;
    input.longitudeSec = record.sLongitude.bySec;
    input.latitudeDir = record.sLatitude.byDir;
    input.latitudeDeg = record.sLatitude.byDeg;
    input.latitudeMin = record.sLatitude.byMin;
    input.latitudeSec = record.sLatitude.bySec;
    input.imageSizePosition = record.bySendImgSize == 1 ? 1 : 0;
    input.time = time;
    return input;
}

// The menu as the Camera setup page writes it: the clock of mode Auto
// taken from time, the zone (the PC's when none) packed into ClockCtrl.
MenuRecord PreparedMenu(const profile::Profile& records, const LocalTime& time) {
    MenuRecord menu = records.menu;
    int zone = records.timeZoneIndex < 0 ? LocalTimeZoneIndex() : records.timeZoneIndex;
    if (zone > 24) zone = 12;
    const int mode = menu.ClockCtrl & 0x03;
    if (mode == kClockAuto) {
        menu.ClockYear = static_cast<uint16_t>(time.year);
        menu.ClockMonth = static_cast<uint8_t>(time.month);
        menu.ClockDay = static_cast<uint8_t>(time.day);
        menu.ClockHour = static_cast<uint8_t>(time.hour);
        menu.ClockMinute = static_cast<uint8_t>(time.minute);
        menu.ClockSecond = static_cast<uint8_t>(time.second);
    }
    menu.ClockCtrl = ClockCtrlByte(zone, mode);
    return menu;
}

FilesOutcome Failure(std::string text) {
    FilesOutcome outcome;
    outcome.failure = std::move(text);
    return outcome;
}

std::string Described(const char* file, SaveError error) {
    if (error == SaveError::None) return std::string(file) + " did not read back as it was written";
    return std::string(file) + " could not be written: " + SaveErrorText(error);
}

// CFG.BIN through generation; nothing written when confirm says no.
FilesOutcome GenerateCfgBin(const profile::Profile& records, const CameraSetup& setup, const LocalTime& time,
                            std::function<bool()> confirm) {
    g_iLanguage = setup.language;
    g_sSendSet = records.sendSet;
    GenerationInput input = InputFor(records, time);
    input.confirmWrite = std::move(confirm);
    const GenerationOutcome generated = Generate(input);
    FilesOutcome outcome;
    switch (generated.result) {
        case GenerationResult::Rejected:
            outcome.result = FilesResult::Rejected;
            outcome.rejection = generated.message;
            return outcome;
        case GenerationResult::Cancelled:
        case GenerationResult::Success:
            outcome.result = FilesResult::Written;
            return outcome;
        case GenerationResult::Failed:
            break;
    }
    return Failure(Described(kCfgBinName, generated.writeError));
}

FilesOutcome WriteMenu(const MenuRecord& menu) {
    uint8_t expected[kMenuRecordSize];
    EncodeMenuImage(menu, expected);
    g_iTimeZoneIndex = (menu.ClockCtrl >> 2) & 0x1F;
    g_sSavedClock = SavedClock{menu.ClockYear, menu.ClockMonth, menu.ClockDay, menu.ClockHour, menu.ClockMinute,
                               menu.ClockSecond};
    g_sMenu = menu;
    const SaveResult written = WriteMenuDat();
    if (!written) return Failure(Described(kMenuDatName, written.error));
    if (ReadMenuDat() != 1 || !FileHolds(SaveDirFile(kMenuDatName), expected))
        return Failure(Described(kMenuDatName, SaveError::None));
    FilesOutcome outcome;
    outcome.result = FilesResult::Written;
    return outcome;
}

// The file as it now is in the folder.
bool ReadBack(const char* name, std::size_t size, std::vector<WrittenFile>& files) {
    WrittenFile file{name, std::vector<uint8_t>(size)};
    if (!ReadExactFile(SaveDirFile(name), file.bytes)) return false;
    files.push_back(std::move(file));
    return true;
}

}  // namespace

bool HasFourG(int cameraModel) { return cameraModel != 2; }

FilesOutcome CheckCameraFiles(const profile::Profile& records, const CameraSetup& setup, const LocalTime& time) {
    const CoreStateGuard guard;
    if (!HasFourG(setup.cameraModel)) {
        FilesOutcome outcome;
        outcome.result = FilesResult::Written;
        return outcome;
    }
    return GenerateCfgBin(records, setup, time, [] { return false; });
}

FilesOutcome WriteCameraFiles(const profile::Profile& records, const CameraSetup& setup,
                              const std::filesystem::path& folder, const LocalTime& time) {
    const CoreStateGuard guard;
    g_strSaveDir = PathText(folder);
    g_iCameraModel = setup.cameraModel;
    std::vector<WrittenFile> files;
    if (HasFourG(setup.cameraModel)) {
        FilesOutcome cfg = GenerateCfgBin(records, setup, time, {});
        if (cfg.result != FilesResult::Written) return cfg;
        if (!ReadBack(kCfgBinName, kSendSetSize, files)) return Failure(Described(kCfgBinName, SaveError::None));
    }
    FilesOutcome menu = WriteMenu(PreparedMenu(records, time));
    if (menu.result != FilesResult::Written) return menu;
    if (!ReadBack(kMenuDatName, kMenuRecordSize, files)) return Failure(Described(kMenuDatName, SaveError::None));
    menu.files = std::move(files);
    return menu;
}

}  // namespace fleet
