#include "support/ui_globals.h"

#include "pages/camera_state.h"
#include "pages/four_g_state.h"
#include "shell/start_state.h"
#include "ui/filtered_input.h"

namespace testing_support {

void ResetUiGlobals() {
    ResetGlobals();
    ui::g_bClampWarn = false;
    g_bFirstStart = true;
    g_bMenuFirstOpen = true;
    g_bParamFirstOpen = true;
    g_bSendFirstOpen = true;
    s_eFtpEditUse = false;
    g_bCountryListRefill = true;
    g_bCommandBox = false;
    g_iIntervalUnit = 0;
}

void UiGlobalsTest::SetUp() {
    GlobalsTest::SetUp();
    ResetUiGlobals();
}

}  // namespace testing_support
