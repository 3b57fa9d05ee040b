// The process-wide values of the dialog layer, the pages and the shell, for
// the tests above the core (the core holds none).
#pragma once

#include "support/test_support.h"

namespace testing_support {

// Every value of the dialog layer, the pages and the shell back to its
// program-start state.
void ResetUiGlobals();

// The values above the core reset, and the save directory pointed at the
// test's fresh folder.
class UiGlobalsTest : public FolderTest {
protected:
    void SetUp() override;
};

// The pages hold settings that pass every check and send nothing: where the
// several-cameras window's tests start.
void HoldSettingsThatPass();
// The three-camera list those tests open.
inline constexpr const char* kThreeCameras =
    "name,serial,sim\nNorth ridge 1,NR01,1001\nNorth ridge 2,NR02,1002\nCreek,CR03,\n";

}  // namespace testing_support
