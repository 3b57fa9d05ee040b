// What the page tests share: the process-wide values reset and a fresh save
// directory (UiGlobalsTest), a fake port and system, the diagnostic output captured, and
// list entries read and picked by their text.
#pragma once

#include <string>

#include "base/diag.h"
#include "support/dialog_probe.h"
#include "support/fake_port.h"
#include "support/fake_system.h"
#include "support/test_support.h"
#include "support/ui_globals.h"
#include "ui/dialog.h"

namespace testing_support {

class PageTest : public UiGlobalsTest {
protected:
    // The dialog of the page under test.
    virtual ui::Dialog& d() = 0;

    // The entry a list shows, "" for none.
    std::string shown(int id) { return ShownEntry(d(), id); }
    // Picks the entry with this text (a test failure when there is none).
    void pickText(int id, const std::string& entry) { PickEntry(d(), id, entry); }
    // Exactly one message box was shown, with this text, caption and icon
    // (call through ASSERT_NO_FATAL_FAILURE before using the message).
    void expectOneMessage(const std::string& text, const std::string& caption, ui::Icon icon) {
        ASSERT_EQ(port_.messages.size(), 1u);
        EXPECT_EQ(port_.messages[0].text, text);
        EXPECT_EQ(port_.messages[0].caption, caption);
        EXPECT_EQ(port_.messages[0].icon, icon);
    }

    DiagCapture diag_;  // also keeps the diagnostic lines out of the test log
    FakePort port_;
    FakeSystem system_;
};

}  // namespace testing_support
