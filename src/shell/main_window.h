// The Main window: version, logo, interface language, camera model, and the
// two buttons that lead to the editors. It ends itself before a page opens;
// navigation.h runs what comes next.
#pragma once

#include "shell/start_state.h"
#include "ui/dialog.h"
#include "system/system.h"
#include "ui/port.h"

class MainWindow {
public:
    // How the window ended.
    enum Result : int { kClosed = 0, kCameraSetup = 1, kFourGSetup = 2, kSeveralCameras = 3 };

    enum Id : int {
        kLogo = 1,  // the logo image (ui/logo.h), its words in the interface language
        kVersionGroup,
        kVersionText,
        kLanguageGroup,
        kLanguageList,
        kModelGroup,
        kModelList,
        kCameraButton,  // default button
        kFourGButton,
        kSaveSettingsButton,  // "Save settings…": both records as one file
        kOpenSettingsButton,  // "Open settings…": such a file or a card's files
        kIncludePasswords,    // check box of the save step, off at every opening
        kFleetButton,         // "Set up several cameras…": a camera list card after card
    };

    MainWindow(ui::Port& port, sys::System& system);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    ui::Dialog& dialog() { return dialog_; }

    // The opening steps: the first-start step on the first opening of the
    // run, the texts and lists, the 4G button's state.
    void open();
    // Title, version text, captions and both lists in the current language.
    void setTexts();

private:
    void onEvent(const ui::Event& event);

    ui::Port& port_;
    sys::System& system_;
    ui::Dialog dialog_;
};
