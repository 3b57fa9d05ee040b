// Where the Send page's controls sit: recipients beside remote control,
// coordinates beside the send mode, the image size beside the save path,
// the two buttons at the bottom right. Captions are set by applyTexts in
// the interface language.
#include "pages/send_page.h"

namespace {

using ui::ControlKind;
using ui::Place;

// A caption at (row, column) naming the control at (row, column + 1).
void AddLabelled(ui::Dialog& d, int group, int row, int column, int labelId, int id, ControlKind kind,
                 int columnSpan = 1) {
    d.addLabelled(labelId, id, kind, Place{group, row, column}, columnSpan);
}

// One row of a coordinate: direction, degree, minute, second, each with
// its caption; ids follow the enum's order.
void AddCoordinate(ui::Dialog& d, int group, int firstLabel, int dirList) {
    AddLabelled(d, group, 0, 0, firstLabel, dirList, ControlKind::List);
    for (int i = 1; i < 4; ++i) AddLabelled(d, group, 0, i * 2, firstLabel + i, dirList + i, ControlKind::Edit);
}

}  // namespace

void SendPage::build() {
    ui::Dialog& d = dialog_;

    // Row 0: recipients and remote control.
    d.add(kDestinationGroup, ControlKind::Group, Place{0, 0, 0});
    AddLabelled(d, kDestinationGroup, 0, 0, kPhone1Label, kPhone1, ControlKind::Edit);
    AddLabelled(d, kDestinationGroup, 1, 0, kPhone2Label, kPhone2, ControlKind::Edit);
    AddLabelled(d, kDestinationGroup, 2, 0, kEmail1Label, kEmail1, ControlKind::Edit);
    AddLabelled(d, kDestinationGroup, 3, 0, kEmail2Label, kEmail2, ControlKind::Edit);

    d.add(kRemoteGroup, ControlKind::Group, Place{0, 0, 1});
    AddLabelled(d, kRemoteGroup, 0, 0, kRemoteIntervalLabel, kRemoteInterval, ControlKind::List);
    d.add(kCommandBox, ControlKind::Check, Place{kRemoteGroup, 1, 0, 1, 2});
    AddLabelled(d, kRemoteGroup, 2, 0, kRemotePhoneLabel, kRemotePhone, ControlKind::Edit);
    d.add(kRemotePhoneHint, ControlKind::Label, Place{kRemoteGroup, 3, 1}).enabled = false;
    AddLabelled(d, kRemoteGroup, 4, 0, kRemoteEmailLabel, kRemoteEmail, ControlKind::Edit);
    d.add(kRemoteEmailHint, ControlKind::Label, Place{kRemoteGroup, 5, 1}).enabled = false;

    // Row 1: coordinates and the send mode.
    d.add(kCoordinateGroup, ControlKind::Group, Place{0, 1, 0});
    d.add(kLongitudeGroup, ControlKind::Group, Place{kCoordinateGroup, 0, 0});
    AddCoordinate(d, kLongitudeGroup, kLongitudeDirLabel, kLongitudeDir);
    d.add(kLatitudeGroup, ControlKind::Group, Place{kCoordinateGroup, 1, 0});
    AddCoordinate(d, kLatitudeGroup, kLatitudeDirLabel, kLatitudeDir);

    d.add(kSendModeGroup, ControlKind::Group, Place{0, 1, 1});
    AddLabelled(d, kSendModeGroup, 0, 0, kSendModeLabel, kSendMode, ControlKind::List);
    AddLabelled(d, kSendModeGroup, 1, 0, kDailySendTimeLabel, kDailySendTime, ControlKind::List);

    // Row 2: image size beside the save path.
    d.add(kImageFrame, ControlKind::Group, Place{0, 2, 0});
    AddLabelled(d, kImageFrame, 0, 0, kImageSizeLabel, kImageSize, ControlKind::List, 2);
    AddLabelled(d, kImageFrame, 1, 0, kMaxSentNumLabel, kMaxSentNum, ControlKind::Edit);
    d.add(kPerDayLabel, ControlKind::Label, Place{kImageFrame, 1, 2});

    d.add(kSavePathGroup, ControlKind::Group, Place{0, 2, 1});
    d.add(kBrowse, ControlKind::Button, Place{kSavePathGroup, 0, 0});
    // Shown whole and scrollable; "Browse" is how it changes.
    d.add(kPath, ControlKind::Edit, Place{kSavePathGroup, 0, 1}).readOnly = true;
    cardPicker_.build(kSavePathGroup, 1, 1);

    // Row 3: the buttons. No default button: Enter does nothing.
    d.add(kButtonFrame, ControlKind::Group, Place{0, 3, 1});
    d.add(kPreviousPageButton, ControlKind::Button, Place{kButtonFrame, 0, 0});
    d.add(kGenerate, ControlKind::Button, Place{kButtonFrame, 0, 1});
}
