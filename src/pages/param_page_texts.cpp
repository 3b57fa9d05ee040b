// The Parameter page's texts: captions, list entries and the two looks of
// the FTP / camera cloud group (the layout is in param_page_layout.cpp).
#include <vector>

#include "operators/operator_table.h"
#include "pages/control_names.h"
#include "pages/four_g_state.h"
#include "pages/param_page.h"
#include "settings/diag.h"
#include "settings/send_settings.h"
#include "text/common_texts.h"
#include "text/language.h"
#include "text/param_texts.h"

void ParamPage::ApplyPageTexts() {
    ui::Dialog& d = dialog_;
    const SendSet& s = g_sSendSet;
    const int language = g_iLanguage;

    d.setTitle(Tr(txt::kParamTitle));
    NameParamPageControls(d);
    d.setText(kChannelLabel, Tr(txt::kSendOptionsLabel));
    d.setEntries(kChannel, txt::ParamChannelList(language));
    d.select(kChannel, 1);

    d.setEnabled(kFactorySwitch, false);
    d.setVisible(kFactorySwitch, false);
    d.setVisible(kFactoryPortLabel, false);

    d.setText(kSourceLabel, Tr(txt::kParamOptionsLabel));
    d.setEntries(kSource, {txt::ListEntry(txt::kOperatorSourceList, language, 0),
                           txt::ListEntry(txt::kOperatorSourceList, language, 1)});
    d.select(kSource, 0);

    d.setText(kOperatorGroup, Tr(txt::kOperatorGroup));
    d.setText(kCountryLabel, Tr(txt::kCountryLabel));
    d.setText(kOperatorLabel, Tr(txt::kOperatorLabel));
    if (s.byOperatorCountry == kManualOperator) {
        d.setEntries(kCountry, {Tr(txt::kOthers)});
    } else {
        d.setEntries(kCountry, CountryListEntries(language));
    }
    d.setEntries(kOperator, OperatorListEntries(s.byOperatorCountry, language));

    d.setEntries(kLanguage, {txt::kLanguageNames[0], txt::kLanguageNames[1]});
    d.select(kLanguage, txt::LanguageBlock(language));
    d.setVisible(kLanguage, false);

    d.setText(kMmsGroup, Tr(txt::kMmsGroup));
    d.setText(kMmsUrlLabel, Tr(txt::kMmsUrl));
    d.setText(kMmsGatewayLabel, Tr(txt::kMmsGateway));
    d.setText(kMmsPortLabel, Tr(txt::kMmsPort));
    d.setText(kMmsAccountLabel, Tr(txt::kMmsAccount));
    d.setText(kMmsPasswordLabel, Tr(txt::kMmsPassword));

    Diag("## s_eFtpEditUse = %d ##\n", s_eFtpEditUse ? 1 : 0);
    applyFtpLook();
    applyFactoryCaptions();
    d.setEntries(kDirType, {txt::ListEntry(txt::kFtpDirTypeList, language, 0),
                            txt::ListEntry(txt::kFtpDirTypeList, language, 1)});
    d.select(kDirType, s.sFtpSet.iFtpDirType);

    d.setText(kNetMailGroup, Tr(txt::kNetMailGroup));
    d.setText(kNetworkGroup, Tr(txt::kNetworkGroup));
    d.setText(kApnLabel, Tr(txt::kNetworkApn));
    d.setText(kApnAccountLabel, Tr(txt::kNetworkAccount));
    d.setText(kApnPasswordLabel, Tr(txt::kNetworkPassword));
    d.setText(kSenderGroup, Tr(txt::kSenderGroup));
    d.setText(kMailServerLabel, Tr(txt::kSenderServer));
    d.setText(kMailPortLabel, Tr(txt::kSenderPort));
    d.setText(kMailAddressLabel, Tr(txt::kSenderAddress));
    d.setText(kMailAccountLabel, Tr(txt::kSenderAccount));
    d.setText(kMailPasswordLabel, Tr(txt::kSenderPassword));
    d.setText(kNext, Tr(txt::kNextPage));
    tests_.applyTexts();
}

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
    tests_.setShown(kFtpTest, !cloud);
}

void ParamPage::applyFactoryCaptions() {
    const bool factory = factoryTestOn();
    dialog_.setText(kFtpPasswordLabel, Tr(factory ? txt::kFourthLabelFactory : txt::kFourthLabel));
    dialog_.setText(kDirGroup, Tr(factory ? txt::kDirGroupFactory : txt::kDirGroup));
}
