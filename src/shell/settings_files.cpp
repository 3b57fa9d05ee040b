/*
 * Moves the pages' two records, the send settings and the camera menu, between the running program
 * and files. HeldSettings builds a profile from the globals the pages hold. For a page not opened
 * yet, it reads the save directory's CFG.BIN and menu.dat, or falls back to the defaults.
 * SaveSettings writes that profile to a chosen file. OpenSettingsFrom starts from the same held
 * profile, lets a profile file or a card folder overwrite it, and hands it to TakeSettings, which
 * sets the globals and clears the first-opening flags so that the pages keep what was taken.
 */
#include "shell/settings_files.h"

#include <cstring>
#include <filesystem>
#include <optional>

#include "menu_dat/menu_fields.h"
#include "menu_dat/menu_record.h"
#include "pages/camera_state.h"
#include "pages/four_g_state.h"
#include "menu_dat/menu_store.h"
#include "cfg_bin/cfg_bin_store.h"
#include "base/diag.h"
#include "base/save_dir.h"
#include "text/common_texts.h"
#include "text/profile_texts.h"
#include "volumes/card_check.h"
#include "pages/save_path.h"
#include "ui/interface_language.h"

namespace {

namespace fs = std::filesystem;

// A text pair with its "%s" replaced.
std::string Filled(const TextPair& pair, const std::string& value) {
    // Only the first "%s" is replaced; a text without one comes back unchanged, e.g. "Saved: %s"
    // with "a.json" gives "Saved: a.json".
    std::string text = Tr(pair);
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// Covers the problems of writing a file; any problem not listed here gets the general input/output
// message.
std::string SaveProblemMessage(Problem problem) {
    switch (problem) {
        case Problem::FolderMissing: return Tr(txt::kSaveFolderMissing);
        case Problem::ReadOnly: return Tr(txt::kSaveReadOnly);
        case Problem::AccessDenied: return Tr(txt::kSaveAccessDenied);
        case Problem::NoSpace: return Tr(txt::kSaveNoSpace);
        case Problem::NameTooLong: return Tr(txt::kSaveNameTooLong);
        case Problem::TargetIsFolder: return Tr(txt::kSaveTargetIsFolder);
        case Problem::NamesTaken: return Tr(txt::kSaveNamesTaken);
        case Problem::TempRemoved: return Tr(txt::kSaveTempRemoved);
        default: break;
    }
    return Tr(txt::kSaveIoError);
}

}  // namespace

std::string ProblemText(const Result& result) {
    // Save problems are checked first, and their texts never name a field.
    if (IsSaveProblem(result.problem)) return SaveProblemMessage(result.problem);
    const std::string& field = result.field;
    switch (result.problem) {
        case Problem::TooLarge: return Tr(txt::kProblemTooLarge);
        case Problem::NotJson: return Tr(txt::kProblemNotJson);
        // Without a field name the top-level value itself was not an object, so the not-JSON text
        // is shown instead of naming a field.
        case Problem::NotObject: return field.empty() ? Tr(txt::kProblemNotJson) : Filled(txt::kProblemNotObject, field);
        case Problem::UnknownVersion: return Tr(txt::kProblemUnknownVersion);
        case Problem::MissingKey: return Filled(txt::kProblemMissingKey, field);
        case Problem::UnknownKey: return Filled(txt::kProblemUnknownKey, field);
        case Problem::WrongType: return Filled(txt::kProblemWrongType, field);
        case Problem::OutOfRange: return Filled(txt::kProblemOutOfRange, field);
        case Problem::TooLong: return Filled(txt::kProblemTooLong, field);
        case Problem::NulCharacter: return Filled(txt::kProblemNulCharacter, field);
        case Problem::NotText: return Filled(txt::kProblemNotText, field);
        case Problem::BadCardFile: return Filled(txt::kProblemBadCardFile, field);
        case Problem::NoCardFiles: return Tr(txt::kProblemNoCardFiles);
        default: break;
    }
    // Any problem without a case of its own, including one that is not a failure, reads as
    // "unreadable".
    return Tr(txt::kProblemUnreadable);
}

namespace {

void Warn(ui::Port& port, ui::Dialog& owner, const TextPair& message, const std::string& reason) {
    port.messageBox(owner, Filled(message, reason), Tr(txt::kWarning), ui::Icon::Warning);
}

// What the Camera setup page's first opening does with a record it read.
void AsFirstOpened(MenuRecord& menu) {
    // Applied both to a record read ahead in HeldSettings and to one taken in TakeSettings, so the
    // two agree with what the page would hold.
    FitVideoLength(menu);
    menu.ClockCtrl = kClockAuto;
}

// A folder stands for a card; so do its CFG.BIN and menu.dat.
std::optional<fs::path> CardFolderOf(const fs::path& chosen) {
    // With an error code, a path that cannot be checked counts as "not a folder" instead of
    // throwing, and the name test below decides.
    std::error_code ec;
    if (fs::is_directory(chosen, ec)) return chosen;
    const std::string name = chosen.filename().string();
    // The name must match exactly: a chosen "D:/menu.dat" gives the card folder "D:/", while any
    // other file goes to the profile reader.
    if (name == kCfgBinName || name == "menu.dat") return chosen.parent_path();
    return std::nullopt;
}

std::string FoundFiles(const profile::CardFiles& found) {
    // Names the files the card folder gave, for the message after opening it.
    if (found.cfgBin && found.menuDat) return "CFG.BIN, menu.dat";
    return found.cfgBin ? "CFG.BIN" : "menu.dat";
}

// A card, a removable disk or a FAT volume: once it leaves the PC nothing
// keeps a file on it private (FAT has no owners at all).
bool OnCardVolume(sys::System& system, const std::string& path) {
    // Any finding other than NotOnCard counts, so a folder on a card warns just as the card's root
    // does.
    return volumes::CheckCardPath(path, system.cardVolumes()).finding != volumes::CardFinding::NotOnCard;
}

}  // namespace

profile::Profile HeldSettings() {
    profile::Profile held;
    // What the first openings would load: the save directory's files, else
    // the defaults (the pages' first-opening rules applied to the menu).
    if (g_bParamFirstOpen || g_bMenuFirstOpen) {
        DiagCapture quiet;  // reading ahead of the pages prints nothing
        // A missing or unreadable CFG.BIN gives the default send settings rather than a failure.
        if (!profile::ReadCardCfgBin(SaveDirFile(kCfgBinName), held.sendSet)) SetDefaultSendSet(held.sendSet);
        if (!profile::ReadCardMenuDat(SaveDirFile(kMenuDatName), held.menu, held.timeZoneIndex)) {
            held.menu = MenuDefaults(g_iCameraModel);
            // -1 marks "no zone from a file" and is resolved to the PC's own zone below.
            held.timeZoneIndex = -1;
        }
        AsFirstOpened(held.menu);
    }
    // The copy, not g_sSendSet, is what the Parameter page restores from, so it is what the page
    // would show.
    if (!g_bParamFirstOpen) held.sendSet = g_sSendSetCopy;  // every opening restores from it
    held.commandBox = g_bCommandBox;
    if (!g_bMenuFirstOpen) {
        held.menu = g_sMenu;
        // Keeps only the two low bits, e.g. 0x0D becomes 0x01; the zone travels in timeZoneIndex.
        held.menu.ClockCtrl &= 0x03;  // the zone is kept apart
        held.timeZoneIndex = g_iTimeZoneIndex;
    } else if (held.timeZoneIndex < 0) {
        held.timeZoneIndex = LocalTimeZoneIndex();
    }
    return held;
}

void TakeSettings(const profile::Profile& settings, bool sendSettings, bool cameraMenu) {
    if (sendSettings) {
        // Through the file image and its decode, as a first opening reads
        // CFG.BIN (the same normalisation, the same diagnostic lines).
        uint8_t image[kSendSetSize];
        EncodeCfgImage(settings.sendSet, image);
        DecodeCfgImage(image, g_sSendSet);
        // The copy is updated too, because HeldSettings and every later opening of the page read
        // it.
        g_sSendSetCopy = g_sSendSet;
        // Cleared so that the page's first opening does not reload CFG.BIN over the taken record.
        g_bParamFirstOpen = false;
        s_eFtpEditUse = g_sSendSet.bySendBy == kSendCloud;
        g_bCountryListRefill = true;
        // The command-box setting travels with the send settings and is left alone when only the
        // camera menu is taken.
        g_bCommandBox = settings.commandBox;
    }
    if (cameraMenu) {
        g_sMenu = settings.menu;
        AsFirstOpened(g_sMenu);
        // A negative index, as from a menu.dat without a zone, falls back to the PC's local zone.
        if (settings.timeZoneIndex >= 0) {
            g_iTimeZoneIndex = settings.timeZoneIndex;
        } else {
            g_iTimeZoneIndex = LocalTimeZoneIndex();
        }
        // Cleared so that the Camera page's first opening keeps g_sMenu instead of reading
        // menu.dat.
        g_bMenuFirstOpen = false;
    }
}

// Starts in the documents folder: the save path is normally the card's
// root, and a profile there goes into the camera with the card.
void SaveSettings(ui::Port& port, sys::System& system, ui::Dialog& owner, bool withPasswords) {
    const ui::FileChoice choice{Tr(txt::kSaveSettingsTitle), port.documentsFolder(), txt::kSettingsFileName,
                                Tr(txt::kSettingsFilter), {"*.json"}};
    const std::optional<std::string> path = port.chooseSaveFile(owner, choice);
    if (!path) return;
    // The card check runs only when passwords are included; a profile without them is saved
    // anywhere without asking.
    const bool onCard = withPasswords && OnCardVolume(system, *path);
    // Answering No returns before anything is written.
    if (onCard && !port.askYesNo(owner, Filled(txt::kAskPasswordsOntoCard, *path), Tr(txt::kWarning))) return;
    // HeldSettings supplies a page that has not opened yet from its file or the defaults, so both
    // records are always written.
    const Result outcome = profile::WriteProfileFile(*path, HeldSettings(), withPasswords);
    if (!outcome) {
        Warn(port, owner, txt::kSettingsNotSaved, ProblemText(outcome));
        return;
    }
    // One of three messages: no passwords, passwords on a card volume, or passwords elsewhere.
    const TextPair& saved = !withPasswords ? txt::kSettingsSaved
                            : onCard       ? txt::kSettingsSavedWithPasswordsOnCard
                                           : txt::kSettingsSavedWithPasswords;
    port.messageBox(owner, Filled(saved, *path), Tr(txt::kNotice), ui::Icon::Information);
}

void OpenSettings(ui::Port& port, ui::Dialog& owner) {
    // Opens in the save directory, and the filter also admits CFG.BIN and menu.dat, so a card's
    // own files can be chosen.
    const ui::FileChoice choice{Tr(txt::kOpenSettingsTitle), g_strSaveDir, "", Tr(txt::kSettingsFilter),
                                {"*.json", "CFG.BIN", "menu.dat"}};
    const std::optional<std::string> path = port.chooseOpenFile(owner, choice);
    if (path) OpenSettingsFrom(port, owner, *path);
}

void OpenSettingsFrom(ui::Port& port, ui::Dialog& owner, const std::string& path) {
    // Starting from the held settings means a card folder with only one of its files leaves the
    // other record as the pages hold it.
    profile::Profile settings = HeldSettings();
    if (const std::optional<fs::path> card = CardFolderOf(path)) {
        profile::CardFiles found;
        const Result outcome = profile::ReadCardFolder(*card, settings, found);
        if (!outcome) {
            Warn(port, owner, txt::kSettingsNotOpened, ProblemText(outcome));
            return;
        }
        // Only the records whose file was found are taken.
        TakeSettings(settings, found.cfgBin, found.menuDat);
        port.messageBox(owner, Filled(txt::kCardFilesOpened, FoundFiles(found)), Tr(txt::kNotice),
                        ui::Icon::Information);
        return;
    }
    const Result outcome = profile::ReadProfileFile(path, settings);
    if (!outcome) {
        Warn(port, owner, txt::kSettingsNotOpened, ProblemText(outcome));
        return;
    }
    // A profile carries both records, so both are replaced.
    TakeSettings(settings, true, true);
    port.messageBox(owner, Filled(txt::kSettingsOpened, path), Tr(txt::kNotice), ui::Icon::Information);
}
