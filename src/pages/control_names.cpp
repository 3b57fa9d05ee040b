/*
 * Gives screen-reader names to controls on three pages. Single controls get one name each. NameRun
 * names a run of ids in array order, so each run's ids must be consecutive and match its text
 * array's length and order. The Camera page names match those set in CameraPage::fillCaptions.
 */
#include "pages/control_names.h"

#include <cstddef>

#include "pages/camera_page.h"
#include "pages/param_page.h"
#include "pages/send_page.h"
#include "text/control_names.h"
#include "ui/interface_language.h"

namespace {

// Controls with consecutive ids, named in order.
template <std::size_t N>
void NameRun(ui::Dialog& page, int firstId, const TextPair (&names)[N]) {
    // N is the array's length, fixed at compile time. Three names go to firstId, firstId + 1 and
    // firstId + 2.
    for (std::size_t i = 0; i < N; ++i) page.setAccessibleName(firstId + static_cast<int>(i), Tr(names[i]));
}

}  // namespace

void NameCameraPageControls(ui::Dialog& page) {
    using P = CameraPage;
    page.setAccessibleName(P::kIntervalUnit, Tr(txt::kNameIntervalUnit));
    page.setAccessibleName(P::kClockMode, Tr(txt::kNameClockMode));
    NameRun(page, P::kYear, txt::kNameClockFields);
    NameRun(page, P::kTimer1Switch, txt::kNameTimer1);
    NameRun(page, P::kTimer2Switch, txt::kNameTimer2);
    page.setAccessibleName(P::kSerialSwitch, Tr(txt::kNameSerialSwitch));
    NameRun(page, P::kSerialChar1, txt::kNameSerialDigits);
    NameRun(page, P::kTimeLapseSwitch, txt::kNameTimeLapse);
    page.setAccessibleName(P::kPath, Tr(txt::kNameSavePath));
}

void NameParamPageControls(ui::Dialog& page) {
    using P = ParamPage;
    page.setAccessibleName(P::kLanguage, Tr(txt::kNameInterfaceLanguage));
    // kMmsUrl and the ids after it take the kNameMms entries in order.
    NameRun(page, P::kMmsUrl, txt::kNameMms);
    NameRun(page, P::kApn, txt::kName4gApn);
    NameRun(page, P::kMailServer, txt::kNameSender);
    page.setAccessibleName(P::kDirType, Tr(txt::kNameFtpDirType));
    page.setAccessibleName(P::kDir, Tr(txt::kNameFtpDir));
}

void NameSendPageControls(ui::Dialog& page) {
    using P = SendPage;
    NameRun(page, P::kLongitudeDir, txt::kNameLongitude);
    NameRun(page, P::kLatitudeDir, txt::kNameLatitude);
    // The save path edit gets the same name on this page as on the Camera page.
    page.setAccessibleName(P::kPath, Tr(txt::kNameSavePath));
}
