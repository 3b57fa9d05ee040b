#include "pages/control_names.h"

#include <cstddef>

#include "pages/camera_page.h"
#include "pages/param_page.h"
#include "pages/send_page.h"
#include "text/control_names.h"

namespace {

// Controls with consecutive ids, named in order.
template <std::size_t N>
void nameRun(ui::Dialog& page, int firstId, const TextPair (&names)[N]) {
    for (std::size_t i = 0; i < N; ++i) page.setAccessibleName(firstId + static_cast<int>(i), Tr(names[i]));
}

}  // namespace

void NameCameraPageControls(ui::Dialog& page) {
    using P = CameraPage;
    page.setAccessibleName(P::kIntervalUnit, Tr(txt::kNameIntervalUnit));
    page.setAccessibleName(P::kClockMode, Tr(txt::kNameClockMode));
    nameRun(page, P::kYear, txt::kNameClockFields);
    nameRun(page, P::kTimer1Switch, txt::kNameTimer1);
    nameRun(page, P::kTimer2Switch, txt::kNameTimer2);
    page.setAccessibleName(P::kSerialSwitch, Tr(txt::kNameSerialSwitch));
    nameRun(page, P::kSerialChar1, txt::kNameSerialDigits);
    nameRun(page, P::kTimeLapseSwitch, txt::kNameTimeLapse);
    page.setAccessibleName(P::kPath, Tr(txt::kNameSavePath));
}

void NameParamPageControls(ui::Dialog& page) {
    using P = ParamPage;
    page.setAccessibleName(P::kLanguage, Tr(txt::kNameInterfaceLanguage));
    nameRun(page, P::kMmsUrl, txt::kNameMms);
    nameRun(page, P::kApn, txt::kName4gApn);
    nameRun(page, P::kMailServer, txt::kNameSender);
    page.setAccessibleName(P::kDirType, Tr(txt::kNameFtpDirType));
    page.setAccessibleName(P::kDir, Tr(txt::kNameFtpDir));
}

void NameSendPageControls(ui::Dialog& page) {
    using P = SendPage;
    nameRun(page, P::kLongitudeDir, txt::kNameLongitude);
    nameRun(page, P::kLatitudeDir, txt::kNameLatitude);
    page.setAccessibleName(P::kPath, Tr(txt::kNameSavePath));
}
