// Where the Camera setup page's controls sit, in three columns: two frames of
// single-list items beside the clock and the serial number; below them the
// two timers and the time lapse; at the bottom the save path and the
// buttons. Captions are set by RecordToPage in the interface language.
#include "pages/camera_page.h"
#include "text/camera_texts.h"

namespace {

using ui::ControlKind;
using ui::Place;

// A caption label at (row, 0) and its list at (row, 1).
void AddItem(ui::Dialog& d, int group, int row, int labelId, int listId) {
    d.addLabelled(labelId, listId, ControlKind::List, Place{group, row, 0}, 2);
}

// A list followed by its unit text; the unit names the list when nothing
// before it does ("Start" names the start hour, "Min" the start minute).
void AddWithUnit(ui::Dialog& d, int group, int row, int column, int listId, int unitId, bool unitNames) {
    d.add(listId, ControlKind::List, Place{group, row, column});
    d.add(unitId, ControlKind::Label, Place{group, row, column + 1}).buddy = unitNames ? listId : 0;
}

// One row of a timer: "Start  hh Hour mm Min" (or "End ...").
struct TimeRowIds {
    int label;
    int hour;
    int hourUnit;
    int minute;
    int minuteUnit;
};

struct TimerIds {
    int group;
    int switchList;
    TimeRowIds start;
    TimeRowIds end;
};

constexpr TimerIds kTimerIds[2] = {
    {CameraPage::kTimer1Group,
     CameraPage::kTimer1Switch,
     {CameraPage::kTimer1StartLabel, CameraPage::kTimer1StartHour, CameraPage::kTimer1StartHourUnit,
      CameraPage::kTimer1StartMin, CameraPage::kTimer1StartMinUnit},
     {CameraPage::kTimer1EndLabel, CameraPage::kTimer1EndHour, CameraPage::kTimer1EndHourUnit,
      CameraPage::kTimer1EndMin, CameraPage::kTimer1EndMinUnit}},
    {CameraPage::kTimer2Group,
     CameraPage::kTimer2Switch,
     {CameraPage::kTimer2StartLabel, CameraPage::kTimer2StartHour, CameraPage::kTimer2StartHourUnit,
      CameraPage::kTimer2StartMin, CameraPage::kTimer2StartMinUnit},
     {CameraPage::kTimer2EndLabel, CameraPage::kTimer2EndHour, CameraPage::kTimer2EndHourUnit,
      CameraPage::kTimer2EndMin, CameraPage::kTimer2EndMinUnit}},
};

void AddTimeRow(ui::Dialog& d, int group, int row, const TimeRowIds& ids) {
    d.add(ids.label, ControlKind::Label, Place{group, row, 0}).buddy = ids.hour;
    AddWithUnit(d, group, row, 1, ids.hour, ids.hourUnit, false);
    AddWithUnit(d, group, row, 3, ids.minute, ids.minuteUnit, true);
}

// The switch above its start and end rows.
void AddTimer(ui::Dialog& d, int column, const TimerIds& ids) {
    d.add(ids.group, ControlKind::Group, Place{0, 2, column});
    d.add(ids.switchList, ControlKind::List, Place{ids.group, 0, 0, 1, 5});
    AddTimeRow(d, ids.group, 1, ids.start);
    AddTimeRow(d, ids.group, 2, ids.end);
}

}  // namespace

void CameraPage::build() {
    buildListColumns();
    buildClockAndSerial();
    AddTimer(dialog_, 0, kTimerIds[0]);
    AddTimer(dialog_, 1, kTimerIds[1]);
    buildTimeLapse();
    buildSavePathAndButtons();
}

// Columns 0 and 1: the single-list items, video length and interval.
void CameraPage::buildListColumns() {
    ui::Dialog& d = dialog_;
    d.add(kSettingsGroup, ControlKind::Group, Place{0, 0, 0, 2, 1});
    AddItem(d, kSettingsGroup, 0, kModeLabel, kMode);
    AddItem(d, kSettingsGroup, 1, kImageSizeLabel, kImageSize);
    AddItem(d, kSettingsGroup, 2, kVideoSizeLabel, kVideoSize);
    AddItem(d, kSettingsGroup, 3, kPictureNumberLabel, kPictureNumber);
    AddItem(d, kSettingsGroup, 4, kTimeStampLabel, kTimeStamp);
    AddItem(d, kSettingsGroup, 5, kSenseLevelLabel, kSenseLevel);
    AddItem(d, kSettingsGroup, 6, kSidePirLabel, kSidePir);

    d.add(kMenuGroup, ControlKind::Group, Place{0, 0, 1, 2, 1});
    d.add(kVideoLengthLabel, ControlKind::Label, Place{kMenuGroup, 0, 0}).buddy = kVideoLength;
    AddWithUnit(d, kMenuGroup, 0, 1, kVideoLength, kVideoLengthUnit, false);
    d.add(kIntervalLabel, ControlKind::Label, Place{kMenuGroup, 1, 0}).buddy = kIntervalNumber;
    d.add(kIntervalNumber, ControlKind::List, Place{kMenuGroup, 1, 1});
    d.add(kIntervalUnit, ControlKind::List, Place{kMenuGroup, 1, 2});
    AddItem(d, kMenuGroup, 2, kDateFormatLabel, kDateFormat);
    AddItem(d, kMenuGroup, 3, kBeepSoundLabel, kBeepSound);
    AddItem(d, kMenuGroup, 4, kSdCycleLabel, kSdCycle);
    AddItem(d, kMenuGroup, 5, kLanguageLabel, kLanguage);
    AddItem(d, kMenuGroup, 6, kTimeZoneLabel, kTimeZone);
    d.control(kTimeZoneLabel).color = txt::kTimeZoneColor;
}

// Column 2: the clock (date row, time row) and the serial number.
void CameraPage::buildClockAndSerial() {
    ui::Dialog& d = dialog_;
    d.add(kClockGroup, ControlKind::Group, Place{0, 0, 2});
    d.add(kClockMode, ControlKind::List, Place{kClockGroup, 0, 0, 1, 5});
    const int separators[4] = {kClockSeparator1, kClockSeparator2, kClockSeparator3, kClockSeparator4};
    for (int i = 0; i < 6; ++i) {
        const int row = 1 + i / 3;
        const int column = (i % 3) * 2;
        d.add(kClockFields[i], ControlKind::Edit, Place{kClockGroup, row, column});
        if (i % 3 != 2) {
            d.add(separators[i - i / 3], ControlKind::Label, Place{kClockGroup, row, column + 1},
                  i < 3 ? txt::kDateSeparator : txt::kTimeSeparator);
        }
    }
    d.add(kSerialGroup, ControlKind::Group, Place{0, 1, 2});
    d.add(kSerialSwitch, ControlKind::List, Place{kSerialGroup, 0, 0, 1, 4});
    for (int i = 0; i < 4; ++i) d.add(kSerialChars[i], ControlKind::List, Place{kSerialGroup, 1, i});
}

// Row 1, column 2, beside the two timers.
void CameraPage::buildTimeLapse() {
    ui::Dialog& d = dialog_;
    d.add(kTimeLapseGroup, ControlKind::Group, Place{0, 2, 2});
    d.add(kTimeLapseSwitch, ControlKind::List, Place{kTimeLapseGroup, 0, 0, 1, 6});
    AddWithUnit(d, kTimeLapseGroup, 1, 0, kTimeLapseHour, kTimeLapseHourUnit, true);
    AddWithUnit(d, kTimeLapseGroup, 1, 2, kTimeLapseMin, kTimeLapseMinUnit, true);
    AddWithUnit(d, kTimeLapseGroup, 1, 4, kTimeLapseSec, kTimeLapseSecUnit, true);
}

// Bottom row: the save path across two columns, the buttons in the third.
void CameraPage::buildSavePathAndButtons() {
    ui::Dialog& d = dialog_;
    d.add(kSavePathGroup, ControlKind::Group, Place{0, 3, 0, 1, 2});
    d.add(kBrowse, ControlKind::Button, Place{kSavePathGroup, 0, 0});
    // Shown whole and scrollable; "Browse" is how it changes.
    d.add(kPath, ControlKind::Edit, Place{kSavePathGroup, 0, 1}).readOnly = true;
    cardPicker_.build(kSavePathGroup, 1, 1);
    d.add(kButtonFrame, ControlKind::Group, Place{0, 3, 2});
    d.add(kDefault, ControlKind::Button, Place{kButtonFrame, 0, 0});
    d.add(kGenerate, ControlKind::Button, Place{kButtonFrame, 0, 1});
}
