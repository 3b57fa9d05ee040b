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

void AddTimer(ui::Dialog& d, int group, int column, int switchId, int firstList, int startLabel) {
    // Ids follow the enum's order: the four lists after the switch, the
    // labels start, hour unit, minute unit, end, hour unit, minute unit.
    d.add(group, ControlKind::Group, Place{0, 2, column});
    d.add(switchId, ControlKind::List, Place{group, 0, 0, 1, 5});
    d.add(startLabel, ControlKind::Label, Place{group, 1, 0}).buddy = firstList;
    AddWithUnit(d, group, 1, 1, firstList, startLabel + 1, false);
    AddWithUnit(d, group, 1, 3, firstList + 1, startLabel + 2, true);
    d.add(startLabel + 3, ControlKind::Label, Place{group, 2, 0}).buddy = firstList + 2;
    AddWithUnit(d, group, 2, 1, firstList + 2, startLabel + 4, false);
    AddWithUnit(d, group, 2, 3, firstList + 3, startLabel + 5, true);
}

}  // namespace

void CameraPage::build() {
    ui::Dialog& d = dialog_;

    // Column 0: the first seven single-list items.
    d.add(kSettingsGroup, ControlKind::Group, Place{0, 0, 0, 2, 1});
    AddItem(d, kSettingsGroup, 0, kModeLabel, kMode);
    AddItem(d, kSettingsGroup, 1, kImageSizeLabel, kImageSize);
    AddItem(d, kSettingsGroup, 2, kVideoSizeLabel, kVideoSize);
    AddItem(d, kSettingsGroup, 3, kPictureNumberLabel, kPictureNumber);
    AddItem(d, kSettingsGroup, 4, kTimeStampLabel, kTimeStamp);
    AddItem(d, kSettingsGroup, 5, kSenseLevelLabel, kSenseLevel);
    AddItem(d, kSettingsGroup, 6, kSidePirLabel, kSidePir);

    // Column 1: video length, interval and the rest.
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

    // Column 2: the clock and the serial number.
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

    // Row 1: the two timers and the time lapse.
    AddTimer(d, kTimer1Group, 0, kTimer1Switch, kTimer1StartHour, kTimer1StartLabel);
    AddTimer(d, kTimer2Group, 1, kTimer2Switch, kTimer2StartHour, kTimer2StartLabel);
    d.add(kTimeLapseGroup, ControlKind::Group, Place{0, 2, 2});
    d.add(kTimeLapseSwitch, ControlKind::List, Place{kTimeLapseGroup, 0, 0, 1, 6});
    AddWithUnit(d, kTimeLapseGroup, 1, 0, kTimeLapseHour, kTimeLapseHourUnit, true);
    AddWithUnit(d, kTimeLapseGroup, 1, 2, kTimeLapseMin, kTimeLapseMinUnit, true);
    AddWithUnit(d, kTimeLapseGroup, 1, 4, kTimeLapseSec, kTimeLapseSecUnit, true);

    // Row 2: save path across two columns, the buttons in the third.
    d.add(kSavePathGroup, ControlKind::Group, Place{0, 3, 0, 1, 2});
    d.add(kBrowse, ControlKind::Button, Place{kSavePathGroup, 0, 0});
    // Shown whole and scrollable; "Browse" is how it changes.
    d.add(kPath, ControlKind::Edit, Place{kSavePathGroup, 0, 1}).readOnly = true;
    cardPicker_.build(kSavePathGroup, 1, 1);
    d.add(kButtonFrame, ControlKind::Group, Place{0, 3, 2});
    d.add(kDefault, ControlKind::Button, Place{kButtonFrame, 0, 0});
    d.add(kGenerate, ControlKind::Button, Place{kButtonFrame, 0, 1});
}
