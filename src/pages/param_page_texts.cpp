// The Parameter page's texts: captions, list entries and the two looks of
// the FTP / camera cloud group (the layout is in param_page_layout.cpp).
#include <vector>

#include "operators/operator_table.h"
#include "pages/captions.h"
#include "pages/four_g_state.h"
#include "pages/param_page.h"
#include "base/diag.h"
#include "cfg_bin/send_settings.h"
#include "text/common_texts.h"
#include "text/control_names.h"
#include "text/language.h"
#include "text/param_texts.h"
#include "ui/interface_language.h"

namespace {

// The captions that stay the same whatever is chosen on the page.
constexpr Caption kFixedCaptions[] = {
    {ParamPage::kChannelLabel, &txt::kSendOptionsLabel},
    {ParamPage::kSourceLabel, &txt::kParamOptionsLabel},
    {ParamPage::kOperatorGroup, &txt::kOperatorGroup},
    {ParamPage::kCountryLabel, &txt::kCountryLabel},
    {ParamPage::kOperatorLabel, &txt::kOperatorLabel},
    {ParamPage::kMmsGroup, &txt::kMmsGroup},
    {ParamPage::kMmsUrlLabel, &txt::kMmsUrl},
    {ParamPage::kMmsGatewayLabel, &txt::kMmsGateway},
    {ParamPage::kMmsPortLabel, &txt::kMmsPort},
    {ParamPage::kMmsAccountLabel, &txt::kMmsAccount},
    {ParamPage::kMmsPasswordLabel, &txt::kMmsPassword},
    {ParamPage::kNetMailGroup, &txt::kNetMailGroup},
    {ParamPage::kNetworkGroup, &txt::kNetworkGroup},
    {ParamPage::kApnLabel, &txt::kNetworkApn},
    {ParamPage::kApnAccountLabel, &txt::kNetworkAccount},
    {ParamPage::kApnPasswordLabel, &txt::kNetworkPassword},
    {ParamPage::kSenderGroup, &txt::kSenderGroup},
    {ParamPage::kMailServerLabel, &txt::kSenderServer},
    {ParamPage::kMailPortLabel, &txt::kSenderPort},
    {ParamPage::kMailAddressLabel, &txt::kSenderAddress},
    {ParamPage::kMailAccountLabel, &txt::kSenderAccount},
    {ParamPage::kMailPasswordLabel, &txt::kSenderPassword},
    {ParamPage::kNext, &txt::kNextPage},
};

}  // namespace

// Fills every caption, accessible name and list from the send record g_sSendSet and the interface
// language g_iLanguage. The fixed captions come first. The lists and their selections follow. Last
// come the captions that hang on the FTP / cloud look and on the factory test.
void ParamPage::ApplyPageTexts() {
    ui::Dialog& d = dialog_;
    const SendSet& s = g_sSendSet;
    const int language = g_iLanguage;

    d.setTitle(Tr(txt::kParamTitle));
    d.setAccessibleName(kLanguage, Tr(txt::kNameInterfaceLanguage));
    SetNames(d, kMmsUrl, txt::kNameMms);
    SetNames(d, kApn, txt::kName4gApn);
    SetNames(d, kMailServer, txt::kNameSender);
    d.setAccessibleName(kDirType, Tr(txt::kNameFtpDirType));
    d.setAccessibleName(kDir, Tr(txt::kNameFtpDir));
    SetCaptions(d, kFixedCaptions);

    d.setEntries(kChannel, txt::ParamChannelList(language));
    // The channel list always opens on its second entry, whatever the record holds.
    d.select(kChannel, 1);

    d.setEnabled(kFactorySwitch, false);
    d.setVisible(kFactorySwitch, false);
    // Hidden here only for now: applyFtpLook below sets it again and shows it when the cloud look
    // and the factory test are both on.
    d.setVisible(kFactoryPortLabel, false);

    d.setEntries(kSource, {txt::ListEntry(txt::kOperatorSourceList, language, 0),
                           txt::ListEntry(txt::kOperatorSourceList, language, 1)});
    d.select(kSource, 0);

    // A manually entered operator leaves the country list with the single entry "Others". The
    // operator list is still built from byOperatorCountry in both cases.
    if (s.byOperatorCountry == kManualOperator) {
        d.setEntries(kCountry, {Tr(txt::kOthers)});
    } else {
        d.setEntries(kCountry, CountryListEntries(language));
    }
    d.setEntries(kOperator, OperatorListEntries(s.byOperatorCountry, language));

    d.setEntries(kLanguage, {txt::kLanguageNames[0], txt::kLanguageNames[1]});
    // The hidden list still tracks the interface language: LanguageBlock picks which of the two
    // names is selected.
    d.select(kLanguage, txt::LanguageBlock(language));
    d.setVisible(kLanguage, false);

    Diag("## s_eFtpEditUse = %d ##\n", s_eFtpEditUse ? 1 : 0);
    applyFtpLook();
    applyFactoryCaptions();
    d.setEntries(kDirType, {txt::ListEntry(txt::kFtpDirTypeList, language, 0),
                            txt::ListEntry(txt::kFtpDirTypeList, language, 1)});
    // The record's directory type is used directly as the list position, with no range check here.
    d.select(kDirType, s.sFtpSet.iFtpDirType);
    tests_.applyTexts();
}

// Switches the FTP group between its FTP and camera-cloud looks by s_eFtpEditUse. For the FTP
// look, the password, directory group, directory, type list and test are shown and the factory
// port caption is hidden. For the cloud look without the factory test, all of those are hidden.
// For the cloud look with the factory test, the password and directory return beside the factory
// port caption.
void ParamPage::applyFtpLook() {
    ui::Dialog& d = dialog_;
    const bool cloud = s_eFtpEditUse;
    d.setText(kFtpGroup, Tr(cloud ? txt::kCloudGroup : txt::kFtpGroup));
    const TextPair* labels = cloud ? txt::kCloudLookLabels : txt::kFtpLookLabels;
    d.setText(kFtpServerLabel, Tr(labels[0]));
    d.setText(kFtpPortLabel, Tr(labels[1]));
    d.setText(kFtpUserLabel, Tr(labels[2]));
    // The cloud account has no password and no directory; the factory test
    // borrows the password field and the directory for its server address
    // and port.
    const bool factory = cloud && factoryTestOn();
    const bool shown = !cloud || factory;
    for (int id : {kFtpPasswordLabel, kFtpPassword, kDirGroup, kDir}) d.setVisible(id, shown);
    d.setVisible(kDirType, !cloud);
    d.setVisible(kFactoryPortLabel, factory);
    // The test button's visibility goes through tests_ rather than the dialog.
    tests_.setShown(kFtpTest, !cloud);
}

// Chooses by factoryTestOn alone, not by the look, so these two captions follow the factory test
// in either look.
void ParamPage::applyFactoryCaptions() {
    const bool factory = factoryTestOn();
    dialog_.setText(kFtpPasswordLabel, Tr(factory ? txt::kFourthLabelFactory : txt::kFourthLabel));
    dialog_.setText(kDirGroup, Tr(factory ? txt::kDirGroupFactory : txt::kDirGroup));
}
