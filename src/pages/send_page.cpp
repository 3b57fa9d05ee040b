/*
 * Runs the second 4G page over the shared send record g_sSendSet. open fills the controls in a
 * fixed order, restoring from the working copy g_sSendSetCopy on every open after the first.
 * onEvent hands each event to the card picker first, then filters typed characters, range-checks
 * coordinates and dispatches clicks. "Previous Page" writes the entries into the working copy for
 * the Parameter page. "Generate" passes them, with the Parameter page's channel position and the
 * local time, to Generate.
 */
#include "pages/send_page.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/diag.h"
#include "cfg_bin/send_fields.h"
#include "base/save_dir.h"
#include "cfg_bin/geo_coord.h"
#include "cfg_bin/list_positions.h"
#include "cfg_bin/send_settings.h"
#include "text/common_texts.h"
#include "text/param_texts.h"
#include "text/send_texts.h"
#include "ui/filtered_input.h"
#include "pages/save_path.h"
#include "base/string_field.h"
#include "generation/generate.h"
#include "pages/param_page.h"
#include "pages/four_g_state.h"
#include "ui/interface_language.h"

namespace {

// Typing limits in characters (a phone number and an e-mail address take
// what generation takes: kPhoneLength, kEmailLength).
constexpr int kMaxSentNumLimit = 4;
constexpr int kPathLimit = 32;
// The recipient fields, szRecp entries 0..3.
constexpr int kRecipients[4] = {SendPage::kPhone1, SendPage::kPhone2, SendPage::kEmail1, SendPage::kEmail2};

// A list position as a record byte; no selection counts as the first entry.
uint8_t PositionByte(int position) { return static_cast<uint8_t>(std::max(position, 0)); }

}  // namespace

// Members initialise in declaration order, so dialog_ exists before cardPicker_ takes it; build
// lays the controls out before the event handler is attached.
SendPage::SendPage(ui::Port& port, sys::System& system, const ParamPage& paramPage)
    : port_(port), system_(system), paramPage_(paramPage) {
    build();
    dialog_.onEvent = [this](const ui::Event& event) { onEvent(event); };
}

void SendPage::open() {
    setLimits();
    applyTexts();
    cardPicker_.open();
    // The lists have just been filled by applyTexts, so these selections have entries to land on;
    // the record's values replace some of them below.
    for (int id : {kImageSize, kSendMode, kDailySendTime, kRemoteInterval}) dialog_.select(id, 0);

    SendSet& s = g_sSendSet;
    showCoordinates(s);
    // The Parameter page has just filled the working copy from the record.
    if (g_bSendFirstOpen) {
        g_bSendFirstOpen = false;
    } else {
        std::memcpy(&s, &g_sSendSetCopy, sizeof s);
    }
    showDestinations(s);
    showSendAndRemote(s);
}

namespace {

// The rule of a coordinate's degree, minute or second field.
const FieldRule& CoordinateRule(int field) {
    static constexpr const FieldRule* kRules[2][3] = {
        {&SendRule("sLongitude.byDeg"), &SendRule("sLongitude.byMin"), &SendRule("sLongitude.bySec")},
        {&SendRule("sLatitude.byDeg"), &SendRule("sLatitude.byMin"), &SendRule("sLatitude.bySec")}};
    const bool latitude = field >= SendPage::kLatitudeDeg;
    // Callers pass only degree, minute or second ids. For example, kLatitudeMin gives latitude row
    // 1, column kLatitudeMin - kLatitudeDeg = 1, which is the sLatitude.byMin rule.
    return *kRules[latitude ? 1 : 0][field - (latitude ? SendPage::kLatitudeDeg : SendPage::kLongitudeDeg)];
}

}  // namespace

void SendPage::setLimits() {
    // Typing limits, the daily maximum (never used), the command box and the
    // save directory.
    ui::Dialog& d = dialog_;
    for (int i = 0; i < 4; ++i) d.setLimit(kRecipients[i], kRecipientLengths[i]);
    for (const auto& fields : kCoordinateFields) {
        // Starting at 1 skips the direction list; each number field may hold as many characters as
        // its rule's typed width.
        for (int i = 1; i < 4; ++i) d.setLimit(fields[i], CoordinateRule(fields[i]).typed);
    }
    d.setLimit(kMaxSentNum, kMaxSentNumLimit);
    d.setLimit(kRemotePhone, kPhoneLength);
    d.setLimit(kRemoteEmail, kEmailLength);
    d.setLimit(kPath, kPathLimit);
    d.setText(kMaxSentNum, "");
    // The command box keeps its state across opens through g_bCommandBox, which onCommandBox
    // updates.
    d.setChecked(kCommandBox, g_bCommandBox);
    d.setText(kPath, g_strSaveDir);
}

void SendPage::showCoordinates(const SendSet& s) {
    // Each number written runs the field's range check.
    const GeoCoord* coordinates[2] = {&s.sLongitude, &s.sLatitude};
    for (int i = 0; i < 2; ++i) {
        const int* fields = kCoordinateFields[i];
        // The direction byte is used directly as the list position.
        dialog_.select(fields[0], coordinates[i]->byDir);
        dialog_.setText(fields[1], std::to_string(coordinates[i]->byDeg));
        dialog_.setText(fields[2], std::to_string(coordinates[i]->byMin));
        dialog_.setText(fields[3], std::to_string(coordinates[i]->bySec));
    }
}

void SendPage::showDestinations(const SendSet& s) {
    ui::Dialog& d = dialog_;
    for (int i = 0; i < 4; ++i) {
        // A recipient of length 0 leaves the field's current text as it is rather than clearing
        // it.
        if (s.uwRecpLen[i] != 0) d.setText(kRecipients[i], FieldText(s.szRecp[i]));
    }

    // Phone numbers belong to MMS, which this page never offers.
    d.setEnabled(kPhone1, false);
    d.setEnabled(kPhone2, false);
    // The e-mail recipients are editable only when the record sends by e-mail.
    d.setEnabled(kEmail1, s.bySendBy == kSendEmail);
    d.setEnabled(kEmail2, s.bySendBy == kSendEmail);
    d.setEnabled(kImageSize, true);

    // Only a stored 1 selects the second size; any other value, such as 2, shows the first.
    d.select(kImageSize, s.bySendImgSize == 1 ? 1 : 0);
    for (int id : {kMaxSentNum, kMaxSentNumLabel, kPerDayLabel}) d.setEnabled(id, false);
    if (s.bySendBy == kSendOff) d.setEnabled(kRemoteInterval, false);

    // A leading NUL means the remote number or address is empty, and the field is left untouched.
    if (s.szRemotePhoneNum[0] != '\0') d.setText(kRemotePhone, FieldText(s.szRemotePhoneNum));
    if (s.szRemoteEmail[0] != '\0') d.setText(kRemoteEmail, FieldText(s.szRemoteEmail));
}

void SendPage::showSendAndRemote(SendSet& s) {
    ui::Dialog& d = dialog_;
    // The camera always sends at once: the daily send time is kept in range
    // but never offered.
    Diag(":: byDailySendTime = %d, bySendMode = %d\n", s.byDailySendTime, s.bySendMode);
    // An hour above 23, for example 30, is reset to 0 in the record; 0..23 are kept.
    if (s.byDailySendTime > 23) s.byDailySendTime = 0;
    d.select(kDailySendTime, s.byDailySendTime);
    // A stored 1 is rewritten to 0. Any other value stays in the record, while the list shows
    // entry 0.
    if (s.bySendMode == 1) s.bySendMode = 0;
    d.select(kSendMode, 0);
    d.setEnabled(kDailySendTime, false);

    const int intervalPosition = RemoteIntervalPosition(s.byRemoteInterval);
    // Position 0 is "Remote Off", so any other interval turns the remote switch on in the record.
    s.byRemoteSwitch = intervalPosition != 0 ? 1 : 0;
    d.select(kRemoteInterval, intervalPosition);
    enableRemoteFields(intervalPosition != 0);
    // With sending off, this overrides the interval just shown: the switch is cleared, the list
    // returns to "Remote Off" and the remote fields are disabled again.
    if (s.bySendBy == kSendOff) {
        for (int id : {kImageSize, kMaxSentNum, kSendMode, kDailySendTime}) d.setEnabled(id, false);
        s.byRemoteSwitch = 0;
        d.select(kRemoteInterval, 0);
        enableRemoteFields(false);
    }

    d.setEnabled(kDailySendTimeLabel, false);
    d.setVisible(kDailySendTime, false);
    d.setEnabled(kSendMode, false);
}

void SendPage::enableRemoteFields(bool on) {
    dialog_.setEnabled(kRemotePhone, on);
    dialog_.setEnabled(kCommandBox, on);
    // Reads the command box as it stands: with on true and the box checked, the e-mail field stays
    // disabled.
    dialog_.setEnabled(kRemoteEmail, on && !dialog_.checked(kCommandBox));
}

void SendPage::onEvent(const ui::Event& event) {
    const int id = event.id;
    // Events the card picker handles go no further.
    if (cardPicker_.handle(event)) return;
    switch (event.kind) {
        case ui::EventKind::Changed:
            if (id == kPhone1 || id == kPhone2 || id == kRemotePhone) ui::FilterChars(dialog_, id, kPhoneChars);
            if (id == kMaxSentNum) ui::FilterChars(dialog_, id, kDigits);
            // Only the degree, minute and second edits get the range check; the direction lists do
            // not.
            if ((id >= kLongitudeDeg && id <= kLongitudeSec) || (id >= kLatitudeDeg && id <= kLatitudeSec))
                onCoordinateChanged(id);
            break;
        case ui::EventKind::FocusLost:
            if (id == kRemoteEmail) onRemoteEmailLeft();
            break;
        case ui::EventKind::Selected:
            // Picking any interval but "Remote Off" enables the remote fields at once.
            if (id == kRemoteInterval) enableRemoteFields(dialog_.selection(kRemoteInterval) != 0);
            break;
        case ui::EventKind::Clicked:
            if (id == kCommandBox) onCommandBox();
            if (id == kBrowse) onBrowse();
            if (id == kPreviousPageButton) onPreviousPage();
            if (id == kGenerate) onGenerate();
            break;
        case ui::EventKind::Close:
            // Nothing is stored; only szRemoteEmail was taken on leaving it.
            dialog_.end(kClosed);
            break;
        case ui::EventKind::DropDown:
        case ui::EventKind::CellChanged:
            break;
    }
}

int SendPage::reads(int field) const {
    return static_cast<int>(ui::LeadingNumber(dialog_.text(field), CoordinateRule(field).typed).value_or(0));
}

// A degree's maximum depends on the minute and second fields just after it; a minute's or second's
// maximum depends on the degree field. The edited field is then clamped to 0..maximum, with a
// warning when it was above.
void SendPage::onCoordinateChanged(int field) {
    const bool longitude = field >= kLongitudeDeg && field <= kLongitudeSec;
    const CoordinateAxis axis = longitude ? CoordinateAxis::Longitude : CoordinateAxis::Latitude;
    const int degreeField = longitude ? kLongitudeDeg : kLatitudeDeg;
    unsigned maximum = 0;
    if (field == degreeField) {
        const int minute = reads(field + 1);
        const int second = reads(field + 2);
        Diag("iMin = %d, uwMaxVal = %d\n", minute, second);
        maximum = DegreeMaximum(axis, static_cast<unsigned>(minute), static_cast<unsigned>(second));
    } else {
        maximum = MinuteSecondMaximum(axis, static_cast<unsigned>(reads(degreeField)));
    }
    ui::ClampNumber(dialog_, port_, field, 0, maximum, ui::AboveMaximum::Warn);
}

void SendPage::onCommandBox() {
    // Stored globally so that setLimits restores it on the next open.
    g_bCommandBox = dialog_.checked(kCommandBox);
    dialog_.setEnabled(kRemoteEmail, !g_bCommandBox);
}

void SendPage::onRemoteEmailLeft() {
    // Written straight into g_sSendSet, not the working copy, and cut to kEmailLength.
    CopyToField(g_sSendSet.szRemoteEmail, text(kRemoteEmail), kEmailLength);
    Diag("# EN_KILLFOCUS, szRemoteEmail:%s\n", g_sSendSet.szRemoteEmail);
}

// Takes a snapshot of the page. The direction and image-size lists pass through PositionByte, so
// an empty selection reads as entry 0.
SendEntries SendPage::entries() const {
    SendEntries e;
    for (int i = 0; i < 4; ++i) e.recipients[i] = text(kRecipients[i]);
    e.remoteIntervalPosition = dialog_.selection(kRemoteInterval);
    e.remotePhone = text(kRemotePhone);
    e.remoteEmail = text(kRemoteEmail);
    e.commandBox = dialog_.checked(kCommandBox);
    e.longitudeDir = PositionByte(dialog_.selection(kLongitudeDir));
    e.longitudeDeg = reads(kLongitudeDeg);
    e.longitudeMin = reads(kLongitudeMin);
    e.longitudeSec = reads(kLongitudeSec);
    e.latitudeDir = PositionByte(dialog_.selection(kLatitudeDir));
    e.latitudeDeg = reads(kLatitudeDeg);
    e.latitudeMin = reads(kLatitudeMin);
    e.latitudeSec = reads(kLatitudeSec);
    e.imageSizePosition = PositionByte(dialog_.selection(kImageSize));
    return e;
}

void SendPage::onPreviousPage() {
    // Into the working copy, which the Parameter page restores the record
    // from when it opens.
    SendSet& c = g_sSendSetCopy;
    TakeSendEntries(entries(), c);
    c.bySendMode = PositionByte(dialog_.selection(kSendMode));
    // Taken from the record, which showSendAndRemote kept in 0..23, because the hidden list is
    // never read.
    c.byDailySendTime = g_sSendSet.byDailySendTime;
    // With "Close 4G" the list is disabled on "Remote Off", so the interval
    // alone decides.
    g_sSendSet.byRemoteSwitch = c.byRemoteSwitch;
    dialog_.end(kPreviousPage);
}

void SendPage::onBrowse() {
    BrowseForSaveDir(port_, dialog_, kPath);
    // Refreshes the card picker after the save directory may have changed.
    cardPicker_.refresh();
}

void SendPage::onGenerate() {
    GenerationInput input;
    // Fills the SendEntries part of the input from the page; the rest is set below.
    static_cast<SendEntries&>(input) = entries();
    input.channelPosition = paramPage_.channelPosition();
    input.time = system_.localTime();
    // The write confirmation is put off until Generate asks for it, and the card picker answers
    // it.
    input.confirmWrite = [this] { return cardPicker_.confirmWrite(); };

    const GenerationOutcome outcome = Generate(g_sSendSet, input, SaveDir(), g_iLanguage);
    // An outcome without a message or caption shows no box.
    if (outcome.message == nullptr || outcome.caption == nullptr) return;
    if (outcome.result) {
        // On success the card picker builds the shown text from the message.
        port_.messageBox(dialog_, cardPicker_.successText(*outcome.message), Tr(*outcome.caption),
                         ui::Icon::Information);
    } else {
        port_.messageBox(dialog_, Tr(*outcome.message), Tr(*outcome.caption), ui::Icon::Warning);
    }
}
