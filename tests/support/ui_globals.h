// The process-wide values of the dialog layer, the pages and the shell, for
// the tests above the core (the core's own are reset by ResetGlobals).
#pragma once

#include "support/test_support.h"

namespace testing_support {

// ResetGlobals(), then every value of the dialog layer, the pages and the
// shell back to its program-start state.
void ResetUiGlobals();

// GlobalsTest with the values above the core reset too.
class UiGlobalsTest : public GlobalsTest {
protected:
    void SetUp() override;
};

}  // namespace testing_support
