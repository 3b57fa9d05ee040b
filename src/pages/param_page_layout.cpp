// Where the Parameter page's controls sit, in two columns of group boxes:
// the channel and operator source beside the operator choice; across both
// columns the access point and the sender account; then the MMS parameters
// beside the FTP / camera cloud group; "Next Page" under the latter.
// Captions are set by ApplyPageTexts in the interface language.
#include "text/param_texts.h"
#include "pages/param_page.h"

namespace {

using ui::ControlKind;
using ui::Place;

// A caption label at (row, 0) naming its field at (row, 1).
void AddField(ui::Dialog& d, int group, int row, int labelId, int fieldId,
              ControlKind kind = ControlKind::Edit) {
    d.addLabelled(labelId, fieldId, kind, Place{group, row, 0});
}

}  // namespace

void ParamPage::build() {
    ui::Dialog& d = dialog_;

    // Row 0: send channel and parameter source; the operator choice. The
    // language list and the factory test switch are never shown.
    d.add(kTopFrame, ControlKind::Group, Place{0, 0, 0});
    AddField(d, kTopFrame, 0, kChannelLabel, kChannel, ControlKind::List);
    d.add(kFactorySwitch, ControlKind::Check, Place{kTopFrame, 0, 2}, txt::kFactoryDebug);
    AddField(d, kTopFrame, 1, kSourceLabel, kSource, ControlKind::List);
    d.add(kLanguage, ControlKind::List, Place{kTopFrame, 1, 2});

    d.add(kOperatorGroup, ControlKind::Group, Place{0, 0, 1});
    AddField(d, kOperatorGroup, 0, kCountryLabel, kCountry, ControlKind::List);
    AddField(d, kOperatorGroup, 1, kOperatorLabel, kOperator, ControlKind::List);

    // Row 1: the 4G access point and the sender account.
    d.add(kNetMailGroup, ControlKind::Group, Place{0, 1, 0, 1, 2});
    d.add(kNetworkGroup, ControlKind::Group, Place{kNetMailGroup, 0, 0});
    AddField(d, kNetworkGroup, 0, kApnLabel, kApn);
    AddField(d, kNetworkGroup, 1, kApnAccountLabel, kApnAccount);
    AddField(d, kNetworkGroup, 2, kApnPasswordLabel, kApnPassword);
    d.add(kSenderGroup, ControlKind::Group, Place{kNetMailGroup, 0, 1});
    AddField(d, kSenderGroup, 0, kMailServerLabel, kMailServer);
    AddField(d, kSenderGroup, 1, kMailPortLabel, kMailPort);
    AddField(d, kSenderGroup, 2, kMailAddressLabel, kMailAddress);
    AddField(d, kSenderGroup, 3, kMailAccountLabel, kMailAccount);
    AddField(d, kSenderGroup, 4, kMailPasswordLabel, kMailPassword);
    d.add(kMailTest, ControlKind::Button, Place{kSenderGroup, 5, 1});

    // Row 2: MMS parameters; the FTP / camera cloud group.
    d.add(kMmsGroup, ControlKind::Group, Place{0, 2, 0, 2, 1});
    AddField(d, kMmsGroup, 0, kMmsUrlLabel, kMmsUrl);
    d.add(kMmsBearer, ControlKind::List, Place{kMmsGroup, 1, 0});
    d.add(kMmsApn, ControlKind::Edit, Place{kMmsGroup, 1, 1});
    AddField(d, kMmsGroup, 2, kMmsGatewayLabel, kMmsGateway);
    AddField(d, kMmsGroup, 3, kMmsPortLabel, kMmsPort);
    AddField(d, kMmsGroup, 4, kMmsAccountLabel, kMmsAccount);
    AddField(d, kMmsGroup, 5, kMmsPasswordLabel, kMmsPassword);

    d.add(kFtpGroup, ControlKind::Group, Place{0, 2, 1});
    AddField(d, kFtpGroup, 0, kFtpServerLabel, kFtpServer);
    AddField(d, kFtpGroup, 1, kFtpPortLabel, kFtpPort);
    AddField(d, kFtpGroup, 2, kFtpUserLabel, kFtpUser);
    AddField(d, kFtpGroup, 3, kFtpPasswordLabel, kFtpPassword);
    // The directory type list and the directory are named by their group.
    d.add(kDirGroup, ControlKind::Group, Place{kFtpGroup, 4, 0, 1, 2});
    d.add(kDirType, ControlKind::List, Place{kDirGroup, 0, 0});
    d.add(kFactoryPortLabel, ControlKind::Label, Place{kDirGroup, 0, 1}, txt::kFactoryPortLabel);
    d.add(kDir, ControlKind::Edit, Place{kDirGroup, 0, 2});
    d.add(kFtpTest, ControlKind::Button, Place{kFtpGroup, 5, 1});

    // Row 3: under the FTP / camera cloud group.
    d.add(kButtonFrame, ControlKind::Group, Place{0, 3, 1});
    d.add(kNext, ControlKind::Button, Place{kButtonFrame, 0, 0});
}
