// The second 4G page: recipients, remote control, coordinates, picture
// size, save path and "Generate".
#pragma once

#include <string>

#include "generation/send_entries.h"
#include "pages/card_picker.h"
#include "cfg_bin/send_settings.h"
#include "ui/dialog.h"
#include "system/system.h"
#include "ui/port.h"

class ParamPage;

class SendPage {
public:
    // Dialog results.
    static constexpr int kClosed = 0;
    static constexpr int kPreviousPage = 1;

    // Control ids. Edits unless noted.
    enum Id : int {
        // Recipients: szRecp entries 0..3, in this order.
        kPhone1 = 100,
        kPhone2,
        kEmail1,
        kEmail2,
        // Coordinates: direction list, degree, minute, second.
        kLongitudeDir,
        kLongitudeDeg,
        kLongitudeMin,
        kLongitudeSec,
        kLatitudeDir,
        kLatitudeDeg,
        kLatitudeMin,
        kLatitudeSec,
        kImageSize,    // list
        kMaxSentNum,   // always empty and disabled
        kSendMode,     // list, always disabled on "Send Immediately"
        kDailySendTime,  // list, always hidden and disabled
        kRemoteInterval,  // list: "Remote Off", "01 Hours" .. "24 Hours"
        kCommandBox,      // check box "Do not use 22,60,61 command"
        kRemotePhone,
        kRemoteEmail,
        kBrowse,  // buttons
        kPath,    // the save directory, shown
        kPreviousPageButton,
        kGenerate,
        kCardList,  // the memory cards; choosing one makes its root the save directory

        // Captions: labels and group boxes.
        kDestinationGroup = 200,
        kPhone1Label,
        kPhone2Label,
        kEmail1Label,
        kEmail2Label,
        kCoordinateGroup,
        kLongitudeGroup,
        kLongitudeDirLabel,
        kLongitudeDegLabel,
        kLongitudeMinLabel,
        kLongitudeSecLabel,
        kLatitudeGroup,
        kLatitudeDirLabel,
        kLatitudeDegLabel,
        kLatitudeMinLabel,
        kLatitudeSecLabel,
        kImageFrame,  // frame of the image size and the daily maximum
        kImageSizeLabel,
        kMaxSentNumLabel,
        kPerDayLabel,
        kSendModeGroup,
        kSendModeLabel,
        kDailySendTimeLabel,
        kRemoteGroup,
        kRemoteIntervalLabel,
        kRemotePhoneLabel,
        kRemotePhoneHint,  // greyed hints under the remote fields
        kRemoteEmailLabel,
        kRemoteEmailHint,
        kSavePathGroup,
        kButtonFrame,
        kCardLabel,
    };

    // Each coordinate's fields: direction list, degree, minute, second.
    static constexpr int kCoordinateFields[2][4] = {{kLongitudeDir, kLongitudeDeg, kLongitudeMin, kLongitudeSec},
                                                    {kLatitudeDir, kLatitudeDeg, kLatitudeMin, kLatitudeSec}};

    // paramPage stays alive (hidden) while this page is open.
    SendPage(ui::Port& port, sys::System& system, const ParamPage& paramPage);
    SendPage(const SendPage&) = delete;
    SendPage& operator=(const SendPage&) = delete;
    ui::Dialog& dialog() { return dialog_; }
    const ui::Dialog& dialog() const { return dialog_; }
    // The opening steps (before the dialog is shown).
    void open();

private:
    void build();
    // The captions and the list entries (send_page_texts.cpp).
    void applyTexts();
    // The opening steps, in their order.
    void setLimits();
    void showCoordinates(const SendSet& s);
    void showDestinations(const SendSet& s);
    void showSendAndRemote(SendSet& s);
    void onEvent(const ui::Event& event);
    void onCoordinateChanged(int field);
    // "Remote Phone Number" and the command box take the state; "Remote
    // Receiver Email" is on only while the command box is unchecked too.
    void enableRemoteFields(bool on);
    void onCommandBox();
    void onRemoteEmailLeft();
    void onPreviousPage();
    void onBrowse();
    void onGenerate();

    // What a coordinate field reads: its leading digits (0 for none).
    int reads(int field) const;
    // The page's entries as they stand.
    SendEntries entries() const;
    std::string text(int id) const { return dialog_.text(id); }

    ui::Port& port_;
    sys::System& system_;
    const ParamPage& paramPage_;
    ui::Dialog dialog_;
    CardPicker cardPicker_{dialog_, port_, system_, kCardLabel, kCardList, kPath};
};

// A degree field's minute and second follow it (the range check reads them).
static_assert(SendPage::kLongitudeSec - SendPage::kLongitudeDeg == 2);
static_assert(SendPage::kLatitudeSec - SendPage::kLatitudeDeg == 2);
