/*
 * The Parameter page's behaviour, editing g_sSendSet in place. open() loads CFG.BIN or restores
 * the working copy, repairs the operator choice and then calls ApplyChannelState.
 * ApplyChannelState is the refresh that every channel, source and country pick ends in: it selects
 * the channel, enables each group, fills the operator lists and shows the record's values. List
 * picks write operator table rows into the record at once, while typed texts reach it only in
 * onNextPage. Both ways of leaving cancel running tests and copy the record into g_sSendSetCopy.
 */
#include "pages/param_page.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "operators/operator_table.h"
#include "pages/field_text.h"
#include "cfg_bin/send_fields.h"
#include "cfg_bin/cfg_bin_store.h"
#include "base/diag.h"
#include "cfg_bin/send_settings.h"
#include "text/common_texts.h"
#include "text/language.h"
#include "text/param_texts.h"
#include "ui/filtered_input.h"
#include "cfg_bin/list_positions.h"
#include "base/string_field.h"
#include "pages/four_g_state.h"
#include "pages/save_path.h"
#include "ui/interface_language.h"

namespace {

// FTP and camera cloud share one group of fields and the same access point handling, so most
// channel checks treat them together.
bool IsFtpOrCloud(int sendBy) { return sendBy == kSendFtp || sendBy == kSendCloud; }

// A port as its field shows it: "%d", empty for 0.
std::string PortText(int port) { return port == 0 ? std::string() : std::to_string(port); }

// Control groups walked together for enabling, masking and emptying their texts; only membership
// matters, not order.
constexpr int kMmsFields[6] = {ParamPage::kMmsUrl,  ParamPage::kMmsApn,     ParamPage::kMmsGateway,
                               ParamPage::kMmsPort, ParamPage::kMmsAccount, ParamPage::kMmsPassword};
constexpr int kApnFields[3] = {ParamPage::kApn, ParamPage::kApnAccount, ParamPage::kApnPassword};
constexpr int kMailFields[5] = {ParamPage::kMailServer, ParamPage::kMailPort, ParamPage::kMailAddress,
                                ParamPage::kMailAccount, ParamPage::kMailPassword};
// Includes kDir, so a pick of the FTP or cloud channel also empties the folder text; the kDirType
// list is left alone.
constexpr int kFtpFields[5] = {ParamPage::kFtpServer, ParamPage::kFtpPort, ParamPage::kFtpUser,
                               ParamPage::kFtpPassword, ParamPage::kDir};

// The record field each text field edits, whose rule gives its typing
// limit; the shared group with the FTP look's fields.
struct ControlField {
    int id;
    const FieldRule* rule;
};
// open() applies this whole table through SetLimits, so every text field starts with its FTP-look
// typing limit; FtpLookLimit searches it to put back a single field's limit after the cloud or
// factory look changed it.
constexpr ControlField kControlFields[] = {
    {ParamPage::kMmsUrl, &SendRule("sMmsSet.szUrl")},
    {ParamPage::kMmsApn, &SendRule("sMmsSet.szApn")},
    {ParamPage::kMmsGateway, &SendRule("sMmsSet.szGateway")},
    {ParamPage::kMmsPort, &SendRule("sMmsSet.szPort")},
    {ParamPage::kMmsAccount, &SendRule("sMmsSet.szAccount")},
    {ParamPage::kMmsPassword, &SendRule("sMmsSet.szPassword")},
    {ParamPage::kApn, &SendRule("sSmtpSet.sz3GSmtpApN")},
    {ParamPage::kApnAccount, &SendRule("sSmtpSet.sz3GSmtpAccount")},
    {ParamPage::kApnPassword, &SendRule("sSmtpSet.sz3GSmtpPassword")},
    {ParamPage::kMailServer, &SendRule("sSmtpSet.szServer")},
    {ParamPage::kMailPort, &SendRule("sSmtpSet.iPort")},
    {ParamPage::kMailAddress, &SendRule("sSmtpSet.szAddr")},
    {ParamPage::kMailAccount, &SendRule("sSmtpSet.szUserName")},
    {ParamPage::kMailPassword, &SendRule("sSmtpSet.szPassword")},
    {ParamPage::kFtpServer, &SendRule("sFtpSet.szServer")},
    {ParamPage::kFtpPort, &SendRule("sFtpSet.iPort")},
    {ParamPage::kFtpUser, &SendRule("sFtpSet.szUserName")},
    {ParamPage::kFtpPassword, &SendRule("sFtpSet.szPassword")},
    {ParamPage::kDir, &SendRule("sFtpSet.szFtpDir")},
};
// The shared group's fields in the cloud look, and with the factory test on.
constexpr ControlField kCloudFields[] = {
    {ParamPage::kFtpServer, &SendRule("sFenCloudSet.szAppKey")},
    {ParamPage::kFtpPort, &SendRule("sFenCloudSet.szAppSecret")},
    {ParamPage::kFtpUser, &SendRule("sFenCloudSet.szSimCardNum")},
};
// Rules swapped in when the factory test reuses kFtpPassword for the debug URL and kDir for the
// debug port; kFtpDirRule puts the folder limit back.
constexpr const FieldRule& kDebugUrlRule = SendRule("szDebugUrl");
constexpr const FieldRule& kDebugPortRule = SendRule("uwDebugPort");
constexpr const FieldRule& kFtpDirRule = SendRule("sFtpSet.szFtpDir");

// Sets each listed control's typing limit from its rule's typed width.
void SetLimits(ui::Dialog& d, std::span<const ControlField> fields) {
    for (const auto& [id, rule] : fields) d.setLimit(id, rule->typed);
}

// A field's typing limit in the FTP look.
int FtpLookLimit(int id) {
    for (const auto& [control, rule] : kControlFields) {
        if (control == id) return rule->typed;
    }
    // 0 for an id outside kControlFields; every caller passes an id from the table.
    return 0;
}

}  // namespace

// The controls are built before the two Test buttons are registered with their services, and every
// dialog event is then routed to onEvent.
ParamPage::ParamPage(ui::Port& port) : port_(port) {
    build();
    tests_.add(kMailTest, net::Service::Mail);
    tests_.add(kFtpTest, net::Service::Ftp);
    dialog_.onEvent = [this](const ui::Event& event) { onEvent(event); };
}

int ParamPage::channelPosition() const { return dialog_.selection(kChannel); }

void ParamPage::open() {
    ui::Dialog& d = dialog_;
    SendSet& s = g_sSendSet;

    // The bearer list only shows that MMS goes over an access point.
    d.setEntries(kMmsBearer, {txt::kBearerList[0], txt::kBearerList[1]});
    d.select(kMmsBearer, 0);
    d.setEnabled(kMmsBearer, false);

    // Mail fields start disabled; ApplyChannelState enables them only for the channels that use
    // them.
    d.setEnabled(kMailAccountLabel, false);
    EnableMailFields(false);
    d.setMasked(kMailPassword, true);

    SetLimits(d, kControlFields);
    d.setMasked(kFtpPassword, true);

    if (g_bParamFirstOpen) {
        g_bParamFirstOpen = false;
        // Any result other than 1 falls back to the default record, and the folder field starts
        // disabled.
        if (ReadCfgBin(SaveDir(), s) != 1) {
            SetDefaultSendSet(s);
            d.setEnabled(kDir, false);
        }
        // The cloud look follows the loaded channel; later openings keep whatever look was last
        // set.
        s_eFtpEditUse = s.bySendBy == kSendCloud;
    } else {
        // Later openings restore the record as it was when the page was last left, since both
        // exits copy it into g_sSendSetCopy.
        s = g_sSendSetCopy;
    }

    // Records written through this page never carry the factory test (its
    // switch is hidden and disabled with the texts).
    s.byDebugFlag = 0;
    d.setChecked(kFactorySwitch, false);

    // The operator choice is repaired before the lists are filled from it.
    // An operator beyond its country's count has no table row either.
    if (!SendRule("byOperatorCountry").allows(s.byOperatorCountry)) s.byOperatorCountry = 0;
    if (!SendRule("byOperator").allows(s.byOperator)) s.byOperator = 0;
    // Example: a country whose table has 3 operators with byOperator 5 is reset to operator 0.
    // Manual input has no table, so its operator is not checked.
    if (s.byOperatorCountry < kManualOperator && s.byOperator >= OperatorCount(s.byOperatorCountry)) {
        s.byOperator = 0;
    }

    ApplyPageTexts();

    Diag("#\t bySendBy=%d, byOperatorCountry=%d \t#\n", s.bySendBy, s.byOperatorCountry);
    // A loaded MMS channel is shown and stored as e-mail.
    if (s.bySendBy == kSendMms) s.bySendBy = kSendEmail;

    // For FTP or cloud with an operator chosen, this also loads the table's access point into the
    // record.
    ApplyChannelState();

    // "Close 4G" leaves the operator lists as the texts filled them.
    const bool manual = s.byOperatorCountry == kManualOperator;
    // Source position 1 is "Manual Input"; in that case both lists hold only "Others", so position
    // 0 is selected.
    d.select(kSource, manual ? 1 : 0);
    d.select(kCountry, manual ? 0 : s.byOperatorCountry);
    d.select(kOperator, manual ? 0 : s.byOperator);
    d.select(kDirType, s.sFtpSet.iFtpDirType);

    // The only place the mail account texts are filled from the record; ApplyChannelState enables
    // those fields but does not fill them.
    if (s.bySendBy == kSendEmail || s.byRemoteSwitch == 1) {
        showAccessPoint();
        showMailAccount();
    }
}

bool ParamPage::factoryTestOn() const { return factoryOn_; }

// Flag and check box are always cleared, but captions, look, mask and limits are restored only if
// the test was on, so the many calls from channel picks cost little.
void ParamPage::factoryTestOff() {
    g_sSendSet.byDebugFlag = 0;
    dialog_.setChecked(kFactorySwitch, false);
    if (!factoryOn_) return;
    factoryOn_ = false;
    applyFactoryCaptions();
    applyFtpLook();
    dialog_.setMasked(kFtpPassword, true);
    // kCloudFields has no entry for kFtpPassword, so its FTP-look limit is right in both looks.
    dialog_.setLimit(kFtpPassword, FtpLookLimit(kFtpPassword));
    dialog_.setLimit(kDir, kFtpDirRule.typed);
}

void ParamPage::onFactorySwitch() {
    ui::Dialog& d = dialog_;
    SendSet& s = g_sSendSet;
    // The test needs the box checked and the cloud channel; any other combination runs the full
    // switch-off.
    if (!d.checked(kFactorySwitch) || s.bySendBy != kSendCloud) {
        // Off, or not possible outside the camera cloud channel.
        factoryTestOff();
        return;
    }
    factoryOn_ = true;
    s.byDebugFlag = 1;
    applyFactoryCaptions();
    applyFtpLook();
    d.setMasked(kFtpPassword, false);
    // The password field now shows the debug URL unmasked and the folder field shows the debug
    // port. readCloudAccount reads them back from these fields.
    d.setText(kFtpPassword, FieldText(s.szDebugUrl));
    d.setLimit(kFtpPassword, kDebugUrlRule.typed);
    d.setLimit(kDir, kDebugPortRule.typed);
    d.setEnabled(kDir, true);
    // A debug port of 0 shows as an empty field.
    d.setText(kDir, PortText(s.uwDebugPort));
}

void ParamPage::FillOperatorLists(bool manual) {
    ui::Dialog& d = dialog_;
    const SendSet& s = g_sSendSet;
    // Manual input: both lists are cut to one disabled "Others" entry. The record's country and
    // operator are not touched.
    if (manual) {
        d.select(kSource, 1);
        for (int list : {kCountry, kOperator}) {
            d.setEntries(list, {Tr(txt::kOthers)});
            d.select(list, 0);
            d.setEnabled(list, false);
        }
        return;
    }
    d.select(kSource, 0);
    d.setEnabled(kCountry, true);
    // The country list is refilled only when flagged or when its count is wrong. Example: after
    // the manual branch it holds 1 entry, not kCountryCount, so it is refilled. The operator list
    // depends on the country and is refilled on every call.
    if (g_bCountryListRefill || d.count(kCountry) != kCountryCount) {
        d.setEntries(kCountry, CountryListEntries(g_iLanguage));
        g_bCountryListRefill = false;
    }
    d.select(kCountry, s.byOperatorCountry);
    d.setEnabled(kOperator, true);
    d.setEntries(kOperator, OperatorListEntries(s.byOperatorCountry, g_iLanguage));
    d.select(kOperator, s.byOperator);
}

void ParamPage::EnableMailFields(bool on) {
    for (int id : {kMailServer, kMailPort, kMailAddress, kMailPassword}) dialog_.setEnabled(id, on);
    // The login always stays disabled because it copies the address (see onFieldChanged).
    dialog_.setEnabled(kMailAccount, false);
    tests_.setEnabled(kMailTest, on);
}

int ParamPage::selectedCountry() const {
    const int position = dialog_.selection(kCountry);
    // -1 (no selection) falls back to the record's value.
    return position >= 0 ? position : g_sSendSet.byOperatorCountry;
}

int ParamPage::selectedOperator() const {
    const int position = dialog_.selection(kOperator);
    return position >= 0 ? position : g_sSendSet.byOperator;
}

void ParamPage::LoadAccessPoint() {
    // Overwrites the record's access point with the table row for the listed country and operator.
    FillApnFromTable(g_sSendSet.sSmtpSet, selectedCountry(), selectedOperator());
    // Every channel that shows the access point shows the new values:
    // "Next Page" reads the fields back into the record.
    const int channel = g_sSendSet.bySendBy;
    if (channel == kSendEmail || IsFtpOrCloud(channel)) showAccessPoint();
}

void ParamPage::LoadMmsParameters() {
    // Writes the MMS row into the record but shows nothing; callers call showMms when the texts
    // are wanted.
    FillMmsFromTable(g_sSendSet.sMmsSet, selectedCountry(), selectedOperator());
}

void ParamPage::showMms() {
    const MmsSet& m = g_sSendSet.sMmsSet;
    dialog_.setText(kMmsUrl, FieldText(m.szUrl));
    dialog_.setText(kMmsApn, FieldText(m.szApn));
    dialog_.setText(kMmsGateway, FieldText(m.szGateway));
    dialog_.setText(kMmsPort, FieldText(m.szPort));
    dialog_.setText(kMmsAccount, FieldText(m.szAccount));
    dialog_.setText(kMmsPassword, FieldText(m.szPassword));
}

void ParamPage::showAccessPoint() {
    const SmtpSet& m = g_sSendSet.sSmtpSet;
    dialog_.setText(kApn, FieldText(m.sz3GSmtpApN));
    dialog_.setText(kApnAccount, FieldText(m.sz3GSmtpAccount));
    dialog_.setText(kApnPassword, FieldText(m.sz3GSmtpPassword));
}

void ParamPage::showMailAccount() {
    const SmtpSet& m = g_sSendSet.sSmtpSet;
    dialog_.setText(kMailServer, FieldText(m.szServer));
    dialog_.setText(kMailPort, PortText(m.iPort));
    dialog_.setText(kMailAddress, FieldText(m.szAddr));
    dialog_.setText(kMailAccount, FieldText(m.szUserName));
    dialog_.setText(kMailPassword, FieldText(m.szPassword));
}

void ParamPage::ApplyChannelState() {
    ui::Dialog& d = dialog_;
    SendSet& s = g_sSendSet;
    const int channel = s.bySendBy;
    const bool manual = s.byOperatorCountry == kManualOperator;
    const bool remote = s.byRemoteSwitch == 1;
    // Close 4G and any other channel value count as not sending: country and operator lists stay
    // disabled and no access point is shown.
    const bool sending = channel == kSendEmail || IsFtpOrCloud(channel);

    d.select(kChannel, ChannelPositionFromSendBy(channel));
    d.setEnabled(kSource, sending);
    if (sending) {
        FillOperatorLists(manual);
    } else {
        d.setEnabled(kCountry, false);
        d.setEnabled(kOperator, false);
    }

    for (int id : kMmsFields) d.setEnabled(id, false);
    // MMS fields are always disabled; their texts are shown only with the remote switch on.
    if (sending && remote) showMms();

    // The access point can be typed only in manual input; otherwise it comes from the operator
    // table.
    for (int id : kApnFields) d.setEnabled(id, sending && manual);
    if (sending) {
        // FTP and cloud reload the table row on every refresh. E-mail shows the record's access
        // point as it stands.
        if (IsFtpOrCloud(channel) && !manual) LoadAccessPoint();
        showAccessPoint();
    }

    if (channel == kSendEmail) {
        EnableMailFields(true);
    } else if (IsFtpOrCloud(channel)) {
        // FTP and cloud use the mail account only with the remote switch on and the "Do not use
        // 22,60,61 command" box unchecked.
        EnableMailFields(remote && !g_bCommandBox);
    } else {
        EnableMailFields(false);
    }

    const bool ftpOrCloud = IsFtpOrCloud(channel);
    // kDir is left out here because showFtpOrCloudAccount enables it from the folder type and
    // factory test.
    for (int id : {kFtpServer, kFtpPort, kFtpUser, kFtpPassword, kDirType}) d.setEnabled(id, ftpOrCloud);
    tests_.setEnabled(kFtpTest, channel == kSendFtp);
    if (ftpOrCloud) {
        showFtpOrCloudAccount();
    } else {
        d.setEnabled(kDir, false);
    }

    // Operator table values are not for reading; typed ones are.
    for (int id : kMmsFields) d.setMasked(id, !manual);
    for (int id : kApnFields) d.setMasked(id, !manual);
}

// The FTP group shows the FTP account, or the camera cloud's keys in the
// same fields (with their own limits) for the cloud channel.
void ParamPage::showFtpOrCloudAccount() {
    ui::Dialog& d = dialog_;
    SendSet& s = g_sSendSet;
    FtpSet& ftp = s.sFtpSet;
    // Folder type 0 ("Root") forces "/" into the record and locks the field.
    if (ftp.iFtpDirType == 0) {
        CopyToField(ftp.szFtpDir, "/", 1);
        d.setEnabled(kDir, false);
    } else {
        d.setEnabled(kDir, true);
    }
    Diag("~~~SendBy=%d, DebugFlag=%d~~~\r\n", s.bySendBy, s.byDebugFlag);
    if (s.bySendBy == kSendFtp) {
        d.setText(kFtpServer, FieldText(ftp.szServer));
        d.setText(kFtpPort, PortText(ftp.iPort));
        d.setText(kFtpUser, FieldText(ftp.szUserName));
        d.setText(kFtpPassword, FieldText(ftp.szPassword));
        d.setText(kDir, FieldText(ftp.szFtpDir));
        // The cloud look may have changed these limits, so the FTP look restores them and unmasks
        // the port field.
        for (int id : {kFtpServer, kFtpPort, kFtpUser}) d.setLimit(id, FtpLookLimit(id));
        d.setMasked(kFtpPort, false);
        return;
    }
    const FenCloudSet& cloud = s.sFenCloudSet;
    d.setText(kFtpServer, FieldText(cloud.szAppKey));
    d.setText(kFtpPort, FieldText(cloud.szAppSecret));
    d.setText(kFtpUser, FieldText(cloud.szSimCardNum));
    SetLimits(d, kCloudFields);
    const bool factory = factoryTestOn();
    // In the cloud look the folder field is enabled only by the factory test, overriding the
    // folder-type choice above.
    d.setEnabled(kDir, factory);
    d.setLimit(kDir, factory ? kDebugPortRule.typed : kFtpDirRule.typed);
    d.setMasked(kFtpPort, true);
}

void ParamPage::onEvent(const ui::Event& event) {
    switch (event.kind) {
        case ui::EventKind::Changed:
            onFieldChanged(event.id);
            break;
        case ui::EventKind::Selected:
            switch (event.id) {
                case kChannel:
                    onChannelPicked();
                    break;
                case kSource:
                    onSourcePicked();
                    break;
                case kCountry:
                    onCountryPicked();
                    break;
                case kOperator:
                    onOperatorPicked();
                    break;
                case kDirType:
                    onDirTypePicked();
                    break;
                default:
                    break;
            }
            break;
        case ui::EventKind::Clicked:
            // Each id matches at most one of these tests, so a click runs one handler.
            if (event.id == kNext) onNextPage();
            if (event.id == kFactorySwitch) onFactorySwitch();
            if (event.id == kMailTest) onMailTest();
            if (event.id == kFtpTest) onFtpTest();
            break;
        case ui::EventKind::Close:
            onClose();
            break;
        // Kinds the page ignores are listed so the switch covers every kind.
        case ui::EventKind::FocusLost:
        case ui::EventKind::DropDown:
        case ui::EventKind::CellChanged:
            break;
    }
}

void ParamPage::onFieldChanged(int id) {
    ui::Dialog& d = dialog_;
    switch (id) {
        case kMmsPort:
        case kMailPort:
            ui::FilterChars(d, id, kDigits);
            break;
        case kFtpPort:  // the login password in the cloud look
            // kFtpPort takes only digits in the FTP look, while kFtpUser takes only digits in the
            // cloud look.
            if (!s_eFtpEditUse) ui::FilterChars(d, id, kDigits);
            break;
        case kFtpUser:  // the SIM card phone number in the cloud look
            if (s_eFtpEditUse) ui::FilterChars(d, id, kDigits);
            break;
        case kDir:  // the factory test's port
            if (factoryTestOn()) ui::FilterChars(d, id, kDigits);
            break;
        case kMailAddress:
            // The login follows the address; an emptied address keeps it.
            if (!d.text(kMailAddress).empty()) d.setText(kMailAccount, d.text(kMailAddress));
            break;
        default:
            break;
    }
}

void ParamPage::onChannelPicked() {
    ui::Dialog& d = dialog_;
    SendSet& s = g_sSendSet;
    const int position = d.selection(kChannel);
    // A position outside the channel list is ignored, leaving the record unchanged.
    if (position < 0 || position >= kChannelPositions) return;
    s.bySendBy = SendByFromChannelPosition(position);

    // Leaving the cloud channel always switches the factory test off.
    if (s.bySendBy != kSendCloud) {
        Diag("DebugFlag = %d\n", s.byDebugFlag);
        // Also puts back the normal captions and the directory's limit.
        factoryTestOff();
    }
    d.setMasked(kFtpPassword, true);

    // Field texts only; the record keeps its values.
    switch (s.bySendBy) {
        case kSendEmail:
            for (int id : kMmsFields) d.setText(id, "");
            break;
        case kSendFtp:
        case kSendCloud:
            for (int id : kFtpFields) d.setText(id, "");
            // The look switches before ApplyChannelState refills the group, so captions and limits
            // match the values shown.
            s_eFtpEditUse = s.bySendBy == kSendCloud;
            applyFtpLook();
            break;
        default:
            for (int id : kMmsFields) d.setText(id, "");
            for (int id : kApnFields) d.setText(id, "");
            // With the remote switch on, mail texts stay because that account is still used.
            if (s.byRemoteSwitch != 1) {
                for (int id : kMailFields) d.setText(id, "");
            }
            break;
    }
    ApplyChannelState();
}

void ParamPage::onSourcePicked() {
    SendSet& s = g_sSendSet;
    const int position = dialog_.selection(kSource);
    // Going to manual input sets the manual country first so the refresh locks the lists. The MMS
    // and access point sets are then cleared in the record and shown empty.
    if (position == 1 && s.byOperatorCountry < kManualOperator) {
        s.byOperatorCountry = kManualOperator;
        ApplyChannelState();
        ClearMmsSet(s.sMmsSet);
        showMms();
        ClearApnSet(s.sSmtpSet);
        showAccessPoint();
    } else if (position == 0 && s.byOperatorCountry == kManualOperator) {
        // Both lists still hold "Others" at position 0: row (0, 0).
        g_bCountryListRefill = true;
        s.byOperatorCountry = 0;
        s.byOperator = 0;
        // Row (0, 0) is loaded before the refresh, which then refills the flagged country list and
        // selects the record's 0 and 0.
        LoadMmsParameters();
        LoadAccessPoint();
        showMms();
        ApplyChannelState();
    }
}

void ParamPage::onCountryPicked() {
    SendSet& s = g_sSendSet;
    const int position = dialog_.selection(kCountry);
    // Ignored in manual input, with no selection, or on the same country; this keeps a re-pick
    // from resetting the operator.
    if (s.byOperatorCountry == kManualOperator || position < 0 || position == s.byOperatorCountry) return;
    s.byOperatorCountry = static_cast<uint8_t>(position);
    s.byOperator = 0;
    // The refresh refills the operator list for the new country before the row is loaded.
    ApplyChannelState();
    LoadMmsParameters();
    LoadAccessPoint();
}

void ParamPage::onOperatorPicked() {
    SendSet& s = g_sSendSet;
    const int position = dialog_.selection(kOperator);
    // Picking an operator keeps the same lists, so no refresh is needed, only the new row.
    if (s.byOperatorCountry == kManualOperator || position < 0 || position == s.byOperator) return;
    s.byOperator = static_cast<uint8_t>(position);
    LoadMmsParameters();
    LoadAccessPoint();
}

void ParamPage::onDirTypePicked() {
    FtpSet& ftp = g_sSendSet.sFtpSet;
    const int position = dialog_.selection(kDirType);
    if (position < 0) return;
    // Stored at once; "Root" also resets the record's folder, and the field shows the result.
    ftp.iFtpDirType = position;
    if (position == 0) {
        CopyToField(ftp.szFtpDir, "/", 1);
        dialog_.setEnabled(kDir, false);
    } else {
        dialog_.setEnabled(kDir, true);
    }
    dialog_.setText(kDir, FieldText(ftp.szFtpDir));
}

// The cloud channel's keys sit in the FTP fields; with the factory test on,
// the password and folder fields carry the debug server instead.
void ParamPage::readCloudAccount(SendSet& s) const {
    const ui::Dialog& d = dialog_;
    FenCloudSet& cloud = s.sFenCloudSet;
    StoreText(cloud.szAppKey, d.text(kFtpServer), SendRule("sFenCloudSet.szAppKey"));
    StoreText(cloud.szAppSecret, d.text(kFtpPort), SendRule("sFenCloudSet.szAppSecret"));
    StoreText(cloud.szSimCardNum, d.text(kFtpUser), SendRule("sFenCloudSet.szSimCardNum"));
    if (!factoryTestOn()) return;
    // The debug port changes only when the text starts with digits, reading at most the rule's
    // typed width; otherwise the old port stays.
    if (const auto port = ui::LeadingNumber(d.text(kDir), kDebugPortRule.typed)) {
        s.uwDebugPort = static_cast<uint16_t>(*port);
    }
    StoreText(s.szDebugUrl, d.text(kFtpPassword), SendRule("szDebugUrl"));
    Diag("*DebugUrl:%s\r\n*DebugPort:%d\r\n", s.szDebugUrl, s.uwDebugPort);
}

void ParamPage::onNextPage() {
    const ui::Dialog& d = dialog_;
    SendSet& s = g_sSendSet;
    SmtpSet& smtp = s.sSmtpSet;

    // Manual input stores the typed MMS texts. With an operator, the table row is reloaded
    // instead, and LoadAccessPoint also refreshes the shown access point so the read below takes
    // the table values.
    if (s.byOperatorCountry == kManualOperator) {
        MmsSet& mms = s.sMmsSet;
        StoreText(mms.szUrl, d.text(kMmsUrl), SendRule("sMmsSet.szUrl"));
        StoreText(mms.szApn, d.text(kMmsApn), SendRule("sMmsSet.szApn"));
        StoreText(mms.szGateway, d.text(kMmsGateway), SendRule("sMmsSet.szGateway"));
        StoreText(mms.szPort, d.text(kMmsPort), SendRule("sMmsSet.szPort"));
        StoreText(mms.szAccount, d.text(kMmsAccount), SendRule("sMmsSet.szAccount"));
        StoreText(mms.szPassword, d.text(kMmsPassword), SendRule("sMmsSet.szPassword"));
    } else {
        LoadMmsParameters();
        LoadAccessPoint();
    }

    Diag("g_sSendSet.byRemoteSwitch=%d\n", s.byRemoteSwitch);

    auto readAccessPoint = [&] {
        StoreText(smtp.sz3GSmtpApN, d.text(kApn), SendRule("sSmtpSet.sz3GSmtpApN"));
        StoreText(smtp.sz3GSmtpAccount, d.text(kApnAccount), SendRule("sSmtpSet.sz3GSmtpAccount"));
        StoreText(smtp.sz3GSmtpPassword, d.text(kApnPassword), SendRule("sSmtpSet.sz3GSmtpPassword"));
    };
    // Only the accounts whose fields the page shows are read; the others keep
    // what the record holds.
    if (s.bySendBy == kSendEmail || s.byRemoteSwitch == 1) {
        readAccessPoint();
        readMailAccount(smtp);
        Diag("** szServer:%s\n", smtp.szServer);
    }

    if (s.bySendBy == kSendFtp) {
        readFtpAccount(s.sFtpSet);
    } else if (s.bySendBy == kSendCloud) {
        readCloudAccount(s);
    }
    // FTP and cloud always read the access point fields, even without the remote switch.
    if (IsFtpOrCloud(s.bySendBy)) readAccessPoint();

    tests_.cancelAll();
    // The copy is taken after every read, so the Send page and the next opening see these values.
    g_sSendSetCopy = g_sSendSet;
    Diag(":: NEXT_PAGE, OperatorCountry=%d, uwMaxSendImgNum=%d\n", s.byOperatorCountry, s.uwMaxSendImgNum);
    Diag(":: NEXT_PAGE, FTP Server=%s, FTP Port=%d\n", FieldText(smtp.szServer).c_str(), s.sFtpSet.iPort);
    dialog_.end(kNextPage);
}

void ParamPage::onClose() {
    // Nothing is read from the fields.
    tests_.cancelAll();
    // List picks and table rows already written to the record survive a close through this copy;
    // typed texts do not.
    g_sSendSetCopy = g_sSendSet;
    dialog_.end(kClosed);
}
