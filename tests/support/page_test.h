// What the page tests share: the process-wide values reset and a fresh save
// directory (GlobalsTest), a fake port, the diagnostic output captured, and
// list entries read and picked by their text.
#pragma once

#include <string>

#include "settings/diag.h"
#include "support/dialog_probe.h"
#include "support/fake_port.h"
#include "support/test_support.h"
#include "ui/dialog.h"

namespace testing_support {

class PageTest : public GlobalsTest {
protected:
    // The dialog of the page under test.
    virtual ui::Dialog& d() = 0;

    // The entry a list shows, "" for none.
    std::string shown(int id) { return ShownEntry(d(), id); }
    // Picks the entry with this text (a test failure when there is none).
    void pickText(int id, const std::string& entry) { PickEntry(d(), id, entry); }

    DiagCapture diag_;  // also keeps the diagnostic lines out of the test log
    FakePort port_;
};

}  // namespace testing_support
