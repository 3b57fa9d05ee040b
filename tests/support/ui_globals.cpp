/*
 * Puts the globals of the dialog layer, the pages and the shell back to fixed start values before
 * each test. It then points the save directory at the test's own folder. It can also load held
 * settings that pass the checks and send nothing.
 */
#include "support/ui_globals.h"

#include "pages/camera_state.h"
#include "pages/four_g_state.h"
#include "pages/save_path.h"
#include "shell/settings_files.h"
#include "shell/start_state.h"
#include "ui/interface_language.h"

namespace testing_support {

void ResetUiGlobals() {
    g_sSendSet = SendSet{};
    g_sSendSetCopy = SendSet{};
    g_sMenu = MenuRecord{};
    g_sSavedClock = SavedClock{};
    g_iTimeZoneIndex = 0;
    g_iCameraModel = 0;
    g_iLanguage = 1;
    g_bFirstStart = true;
    g_bMenuFirstOpen = true;
    g_bParamFirstOpen = true;
    g_bSendFirstOpen = true;
    s_eFtpEditUse = false;
    g_bCountryListRefill = true;
    g_bCommandBox = false;
    g_iIntervalUnit = 0;
}

void UiGlobalsTest::SetUp() {
    ResetUiGlobals();
    // This runs after ResetUiGlobals, so the files the pages write land in the fresh folder that
    // the TempDir removes afterwards.
    g_strSaveDir = dir_.path().string();
}

void HoldSettingsThatPass() {
    // Starts from what the pages already hold and changes only the send channel, so every other
    // field keeps its held value.
    profile::Profile held = HeldSettings();
    held.sendSet.bySendBy = kSendOff;
    TakeSettings(held, true, false);
}

}  // namespace testing_support
