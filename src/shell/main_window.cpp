/*
 * Builds the Main window's dialog and runs its events. The constructor lays out the controls once
 * and sends every dialog event to onEvent. open() prepares each showing, and setTexts() fills the
 * captions and lists from the globals for language and camera model. Language and model choices go
 * straight into those globals, so they outlast the window. The navigation buttons end the dialog
 * with a Result code, while the two settings buttons act in place and leave it open.
 */
#include "shell/main_window.h"

#include <string>
#include <vector>

#include "menu_dat/menu_record.h"
#include "base/diag.h"
#include "base/save_dir.h"
#include "text/common_texts.h"
#include "text/control_names.h"
#include "text/language.h"
#include "shell/settings_files.h"
#include "text/fleet_texts.h"
#include "text/main_texts.h"
#include "text/profile_texts.h"
#include "pages/save_path.h"
#include "pages/camera_state.h"
#include "ui/interface_language.h"
#include "ui/logo.h"

MainWindow::MainWindow(ui::Port& port, sys::System& system) : port_(port), system_(system) {
    using ui::ControlKind;
    using ui::Place;
    // A control that sits inside a group gives that group's id as the first Place value; the
    // others give 0.
    ui::Dialog& d = dialog_;
    d.add(kLogo, ControlKind::Image, Place{0, 0, 0, 1, 2});
    d.add(kVersionGroup, ControlKind::Group, Place{0, 1, 0});
    d.add(kVersionText, ControlKind::Label, Place{kVersionGroup, 0, 0});
    d.add(kLanguageGroup, ControlKind::Group, Place{0, 1, 1});
    d.add(kLanguageList, ControlKind::List, Place{kLanguageGroup, 0, 0});
    d.add(kModelGroup, ControlKind::Group, Place{0, 2, 0, 1, 2});
    d.add(kModelList, ControlKind::List, Place{kModelGroup, 0, 0});
    d.add(kCameraButton, ControlKind::Button, Place{0, 3, 0}).isDefault = true;
    d.add(kFourGButton, ControlKind::Button, Place{0, 3, 1});
    d.add(kSaveSettingsButton, ControlKind::Button, Place{0, 4, 0});
    d.add(kOpenSettingsButton, ControlKind::Button, Place{0, 4, 1});
    d.add(kIncludePasswords, ControlKind::Check, Place{0, 5, 0});
    d.add(kFleetButton, ControlKind::Button, Place{0, 6, 0, 1, 2});
    // The lambda holds this, which is sound because dialog_ is a member and is destroyed together
    // with the window.
    d.onEvent = [this](const ui::Event& event) { onEvent(event); };
}

void MainWindow::open() {
    // The globals are set only on the first opening of the run. Clearing g_bFirstStart makes later
    // openings, after a page closes, keep the language, save directory and model chosen since,
    // with the model starting at index 1.
    if (g_bFirstStart) {
        g_iLanguage = StartLanguageIndex(system_.systemLanguageIsChinesePrc());
        // Unreadable: the save directory keeps its start value.
        if (const std::optional<std::string> dir = system_.workingDirectory()) {
            g_strSaveDir = *dir;
            Diag("CurDir:%s\n", g_strSaveDir.c_str());
        }
        g_iCameraModel = 1;
        g_bFirstStart = false;
    }
    setTexts();
    // The 4G button is disabled whenever the model index is 2, both here and on each model
    // selection in onEvent.
    dialog_.setEnabled(kFourGButton, g_iCameraModel != 2);
    dialog_.setChecked(kIncludePasswords, false);
}

void MainWindow::setTexts() {
    ui::Dialog& d = dialog_;
    d.setTitle(Tr(txt::kMainTitle));
    d.setText(kLogo, ui::LogoImageName(g_iLanguage));
    d.setAccessibleName(kLanguageList, Tr(txt::kNameInterfaceLanguage));
    d.setAccessibleName(kModelList, Tr(txt::kNameCameraModel));
    d.setText(kVersionText, txt::kVersionText);
    d.setText(kVersionGroup, Tr(txt::kVersionGroup));
    d.setText(kLanguageGroup, Tr(txt::kInterfaceLanguageGroup));
    d.setText(kCameraButton, Tr(txt::kCameraSetupButton));
    d.setText(kFourGButton, Tr(txt::kFourGSetupButton));
    d.setText(kSaveSettingsButton, Tr(txt::kSaveSettingsButton));
    d.setText(kOpenSettingsButton, Tr(txt::kOpenSettingsButton));
    d.setText(kIncludePasswords, Tr(txt::kIncludePasswords));
    d.setText(kFleetButton, Tr(txt::kFleetButton));
    d.setText(kModelGroup, Tr(txt::kCameraModelGroup));
    // Both lists are refilled from the text tables on every call, so a language change rebuilds
    // them. Their selections are then restored from the globals, which must be valid indexes into
    // those tables.
    d.setEntries(kLanguageList, {std::begin(txt::kLanguageNames), std::end(txt::kLanguageNames)});
    d.select(kLanguageList, g_iLanguage);
    d.setEntries(kModelList, {std::begin(txt::kCameraModelNames), std::end(txt::kCameraModelNames)});
    d.select(kModelList, g_iCameraModel);
}

void MainWindow::onEvent(const ui::Event& event) {
    switch (event.kind) {
        case ui::EventKind::Selected:
            if (event.id == kLanguageList) {
                // The new language is stored before setTexts runs, because setTexts reads
                // g_iLanguage to pick every text and the logo.
                g_iLanguage = dialog_.selection(kLanguageList);
                setTexts();
            } else if (event.id == kModelList) {
                g_iCameraModel = dialog_.selection(kModelList);
                dialog_.setEnabled(kFourGButton, g_iCameraModel != 2);
            }
            break;
        case ui::EventKind::Clicked:
            // The ids differ, so at most one of these runs. The three navigation buttons end the
            // dialog with the Result that RunMainWindow reads.
            if (event.id == kCameraButton) dialog_.end(kCameraSetup);
            if (event.id == kFourGButton) dialog_.end(kFourGSetup);
            if (event.id == kFleetButton) dialog_.end(kSeveralCameras);
            // SaveSettings receives the check box's state at the moment of the click, and the
            // window stays open afterwards.
            if (event.id == kSaveSettingsButton) SaveSettings(port_, system_, dialog_, dialog_.checked(kIncludePasswords));
            if (event.id == kOpenSettingsButton) OpenSettings(port_, dialog_);
            break;
        case ui::EventKind::Close:
            // Ending with kClosed makes RunMainWindow return Screen::Exit, which ends the
            // application.
            dialog_.end(kClosed);
            break;
        default:
            break;
    }
}
