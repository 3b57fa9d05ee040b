// The first 4G page: send channel, operator choice or manual input, and
// the access point, mail, FTP or camera cloud account.
//
// The page edits g_sSendSet in place. Operator table values reach the
// record as soon as a list changes; typed field texts only with
// "Next Page". Leaving the page either way copies the record into the
// working copy, from which every later opening restores it.
#pragma once

#include "pages/connection_tests.h"
#include "cfg_bin/send_settings.h"
#include "ui/dialog.h"
#include "ui/port.h"

class ParamPage {
public:
    // Dialog results.
    static constexpr int kClosed = 0;
    static constexpr int kNextPage = 1;

    // Control ids. Edits unless noted.
    enum Id : int {
        kChannel = 100,  // list: "Close 4G", "Email", "FTP", "Camera Cloud System"
        kSource,         // list: "Select Operator", "Manual Input"
        kCountry,        // list
        kOperator,       // list
        kLanguage,       // list, always hidden
        kFactorySwitch,  // check box "Factory Debug", always hidden
        // MMS parameters (never enabled).
        kMmsUrl,
        kMmsBearer,  // list "APN", "CSD", always disabled
        kMmsApn,
        kMmsGateway,
        kMmsPort,
        kMmsAccount,
        kMmsPassword,
        // 4G access point.
        kApn,
        kApnAccount,
        kApnPassword,
        // Sender (outgoing mail) settings.
        kMailServer,
        kMailPort,
        kMailAddress,
        kMailAccount,  // always disabled, follows "Email Address"
        kMailPassword,
        // The shared FTP / camera cloud group. In the cloud look the server
        // field holds the registered mail, the port field the login password
        // and the user name field the SIM card phone number.
        kFtpServer,
        kFtpPort,
        kFtpUser,
        kFtpPassword,
        kDirType,  // list "Root", "Specify"
        kDir,
        kNext,  // button "Next Page"
        kMailTest,  // button "Test" of the sender settings
        kFtpTest,   // button "Test" of the FTP look

        // Captions: labels and group boxes.
        kTopFrame = 200,
        kChannelLabel,
        kSourceLabel,
        kOperatorGroup,
        kCountryLabel,
        kOperatorLabel,
        kMmsGroup,
        kMmsUrlLabel,
        kMmsGatewayLabel,
        kMmsPortLabel,
        kMmsAccountLabel,
        kMmsPasswordLabel,
        kNetMailGroup,
        kNetworkGroup,
        kApnLabel,
        kApnAccountLabel,
        kApnPasswordLabel,
        kSenderGroup,
        kMailServerLabel,
        kMailPortLabel,
        kMailAddressLabel,
        kMailAccountLabel,  // greyed
        kMailPasswordLabel,
        kFtpGroup,
        kFtpServerLabel,
        kFtpPortLabel,
        kFtpUserLabel,
        kFtpPasswordLabel,
        kDirGroup,
        kFactoryPortLabel,  // "端口:", shown only with the factory test on
        kButtonFrame,
    };

    explicit ParamPage(ui::Port& port);
    ParamPage(const ParamPage&) = delete;
    ParamPage& operator=(const ParamPage&) = delete;

    ui::Dialog& dialog() { return dialog_; }
    const ui::Dialog& dialog() const { return dialog_; }
    // The opening steps (before the dialog is shown).
    void open();
    // Position of the send channel list (-1 for none): generation reads it
    // while the page stays hidden under the Send page.
    int channelPosition() const;
    // The "Test" buttons (for tests: their base options).
    ConnectionTests& connectionTests() { return tests_; }

private:
    void build();
    void onEvent(const ui::Event& event);
    void onChannelPicked();
    void onSourcePicked();
    void onCountryPicked();
    void onOperatorPicked();
    void onDirTypePicked();
    void onFactorySwitch();
    void onFieldChanged(int id);
    void onNextPage();
    void onClose();
    // "Test": the fields' account, checked as "Generate" checks it, then
    // tried on its server. The record is not changed.
    void onMailTest();
    void onFtpTest();
    // The fields as "Next Page" takes them into the record.
    void readMailAccount(SmtpSet& smtp) const;
    void readFtpAccount(FtpSet& ftp) const;
    void readCloudAccount(SendSet& s) const;

    void ApplyPageTexts();
    void ApplyChannelState();
    void FillOperatorLists(bool manual);
    void EnableMailFields(bool on);
    void LoadAccessPoint();
    void LoadMmsParameters();

    // Captions of the FTP / cloud group and its first three labels, and
    // which of its fields are shown, by s_eFtpEditUse.
    void applyFtpLook();
    // Captions of the fourth label and the directory group (normal or
    // factory test form).
    void applyFactoryCaptions();
    // Switches the factory test off; undoes what switching it on changed.
    void factoryTestOff();
    bool factoryTestOn() const;

    // The country and operator the lists stand on (the record's when a list
    // selects nothing).
    int selectedCountry() const;
    int selectedOperator() const;

    void showMms();
    void showAccessPoint();
    void showMailAccount();
    void showFtpOrCloudAccount();

    ui::Port& port_;
    ui::Dialog dialog_;
    ConnectionTests tests_{port_, dialog_};
    // The factory test switch is on (only possible in the cloud look; the
    // switch is never shown, so in practice always false).
    bool factoryOn_ = false;
};
