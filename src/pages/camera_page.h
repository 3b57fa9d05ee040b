// The Camera setup page: shows the camera menu record, lets the user edit it
// and writes menu.dat into the save directory ("Generate", "Default").
//
// The page is a modal dialog: open() runs the opening steps, the runner
// shows the dialog, and the dialog ends when the user closes the window
// (the record then holds what the page showed).
#pragma once

#include "pages/camera_state.h"
#include "menu_dat/menu_record.h"
#include "text/language.h"
#include "pages/card_picker.h"
#include "ui/dialog.h"
#include "system/system.h"
#include "ui/port.h"

class CameraPage {
public:
    // Control ids. Lists unless noted.
    enum Id : int {
        kMode = 100,
        kImageSize,
        kVideoSize,
        kPictureNumber,
        kTimeStamp,
        kSenseLevel,
        kSidePir,
        kVideoLength,
        kIntervalNumber,
        kIntervalUnit,
        kDateFormat,
        kBeepSound,
        kSdCycle,
        kLanguage,
        kTimeZone,
        kClockMode,
        // The six clock fields (edits), year first.
        kYear,
        kMonth,
        kDay,
        kHour,
        kMinute,
        kSecond,
        kTimer1Switch,
        kTimer1StartHour,
        kTimer1StartMin,
        kTimer1EndHour,
        kTimer1EndMin,
        kTimer2Switch,
        kTimer2StartHour,
        kTimer2StartMin,
        kTimer2EndHour,
        kTimer2EndMin,
        kSerialSwitch,
        kSerialChar1,
        kSerialChar2,
        kSerialChar3,
        kSerialChar4,
        kTimeLapseSwitch,
        kTimeLapseHour,
        kTimeLapseMin,
        kTimeLapseSec,
        kPath,    // edit: the save directory
        kBrowse,  // buttons
        kDefault,
        kGenerate,
        kCardList,  // the memory cards; choosing one makes its root the save directory

        // Captions: labels and group boxes.
        kModeLabel = 200,
        kImageSizeLabel,
        kVideoSizeLabel,
        kPictureNumberLabel,
        kTimeStampLabel,
        kSenseLevelLabel,
        kSidePirLabel,
        kVideoLengthLabel,
        kVideoLengthUnit,
        kIntervalLabel,
        kDateFormatLabel,
        kBeepSoundLabel,
        kSdCycleLabel,
        kLanguageLabel,
        kTimeZoneLabel,  // drawn in its own colour
        kClockGroup,
        kClockSeparator1,  // "/" "/" ":" ":"
        kClockSeparator2,
        kClockSeparator3,
        kClockSeparator4,
        kTimer1Group,
        kTimer1StartLabel,
        kTimer1StartHourUnit,
        kTimer1StartMinUnit,
        kTimer1EndLabel,
        kTimer1EndHourUnit,
        kTimer1EndMinUnit,
        kTimer2Group,
        kTimer2StartLabel,
        kTimer2StartHourUnit,
        kTimer2StartMinUnit,
        kTimer2EndLabel,
        kTimer2EndHourUnit,
        kTimer2EndMinUnit,
        kSerialGroup,
        kTimeLapseGroup,
        kTimeLapseHourUnit,
        kTimeLapseMinUnit,
        kTimeLapseSecUnit,
        kSavePathGroup,
        kSettingsGroup,  // frames that hold the single-list items
        kMenuGroup,
        kButtonFrame,
        kCardLabel,
    };

    // Each timer's lists: switch, start hour, start minute, end hour, end
    // minute (the order of the record's Timer bytes).
    static constexpr int kTimerLists[2][5] = {
        {kTimer1Switch, kTimer1StartHour, kTimer1StartMin, kTimer1EndHour, kTimer1EndMin},
        {kTimer2Switch, kTimer2StartHour, kTimer2StartMin, kTimer2EndHour, kTimer2EndMin}};
    static constexpr int kSerialChars[4] = {kSerialChar1, kSerialChar2, kSerialChar3, kSerialChar4};
    // The clock fields, year to second.
    static constexpr int kClockFields[6] = {kYear, kMonth, kDay, kHour, kMinute, kSecond};

    CameraPage(ui::Port& port, sys::System& system);
    CameraPage(const CameraPage&) = delete;
    CameraPage& operator=(const CameraPage&) = delete;

    ui::Dialog& dialog() { return dialog_; }

    // The opening steps: load the record on the first opening of the run,
    // fill the page, enabling rules, clock fields, save directory, typing
    // limits, clock timer.
    void open();

    // Puts the record into the controls. The first fill sets the captions
    // and fills every list; a refresh only selects again (the caller has
    // emptied the interval number list, which is rebuilt for its unit).
    void RecordToPage(bool firstFill);
    // Reads every control back into the record, the time-zone index, the
    // interval unit and the saved clock.
    void PageToRecord();
    void applyEnablingRules();

private:
    void build();
    void buildListColumns();
    void buildClockAndSerial();
    void buildTimeLapse();
    void buildSavePathAndButtons();
    void onEvent(const ui::Event& event);
    void onClockTimer();
    void onClockModeChanged();
    void onClockFieldLeft(int field);
    void onIntervalUnitChanged();
    void onBrowse();
    void onGenerate();
    void onDefault();
    // GenerateMenu on the record and the save directory; shows the success
    // text or the write failure.
    void saveAndVerify(const TextPair& success);

    void fillClockFields();
    // The day limit for the year and month fields as they stand.
    int daysOfShownMonth() const;
    void clampDayToMonth();
    void fillIntervalNumbers(int unit);
    // The captions and the list entries (camera_page_texts.cpp).
    void fillCaptions();
    void fillLists();
    // Enables the controls a switch list (the clock mode, a timer, serial
    // number or time lapse switch) turns on; other lists change nothing.
    void followSwitch(int list);

    ui::Port& port_;
    sys::System& system_;
    ui::Dialog dialog_;
    CardPicker cardPicker_{dialog_, port_, system_, kCardLabel, kCardList, kPath};
};

// The enabling rules switch runs of adjacent ids (a switch list and the
// controls after it), and the clock fields are taken as one range: the
// enum's order is part of that.
static_assert(CameraPage::kSecond - CameraPage::kYear == 5);
static_assert(CameraPage::kTimer1EndMin - CameraPage::kTimer1StartHour == 3);
static_assert(CameraPage::kTimer2EndMin - CameraPage::kTimer2StartHour == 3);
static_assert(CameraPage::kSerialChar4 - CameraPage::kSerialChar1 == 3);
static_assert(CameraPage::kTimeLapseSec - CameraPage::kTimeLapseHour == 2);
