// The Win32 renderer tests run real windows (under Wine on a virtual
// screen when cross-built): COM and the common controls come first.
#include <gtest/gtest.h>

#include "frontends/win32/win32_app.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ui::Win32App app;
    return RUN_ALL_TESTS();
}
