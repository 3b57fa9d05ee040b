// A Send page driven through the dialog layer with a fake port, on top of a
// real Parameter page (hidden, as in the program) whose send channel list
// generation reads. Every test starts in a fresh save directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "generation/generate_support.h"
#include "base/file_fakes.h"
#include "base/save_dir.h"
#include "cfg_bin/send_settings.h"
#include "support/page_test.h"
#include "support/test_support.h"
#include "ui/filtered_input.h"
#include "pages/param_page.h"
#include "pages/send_page.h"
#include "pages/four_g_state.h"
#include "pages/save_path.h"

namespace send_page_test {

using P = SendPage;

class SendPageTest : public testing_support::PageTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        // A record that passes every check of the e-mail channel, remote
        // control off.
        generate_test::FillValidRecord(record_);
        record_.bySendBy = kSendEmail;
    }

    ui::Dialog& d() override { return page_->dialog(); }

    // The Parameter page shows record_ (as on a return to it), then hands
    // the record over as its "Next Page" does and the Send page opens.
    void open() {
        g_bParamFirstOpen = false;
        g_sSendSetCopy = record_;
        param_ = std::make_unique<ParamPage>(port_);
        param_->open();
        g_sSendSet = record_;
        g_sSendSetCopy = record_;
        openSendPage();
    }
    // A Send page on whatever the record and the working copy hold.
    void openSendPage() {
        if (!param_) param_ = std::make_unique<ParamPage>(port_);
        page_ = std::make_unique<SendPage>(port_, system_, *param_);
        page_->open();
    }

    // Selects the whole text and types over it, a character at a time.
    void typeOver(int id, const std::string& text) {
        d().replace(id, text.substr(0, 1));
        if (text.size() > 1) d().type(id, text.substr(1));
    }
    // The remote control fields as a user sees them: phone, box, e-mail.
    std::vector<bool> remoteEnabled() {
        return {d().enabled(P::kRemotePhone), d().enabled(P::kCommandBox), d().enabled(P::kRemoteEmail)};
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : port_.messages) texts.push_back(m.text);
        return texts;
    }

    std::filesystem::path cfgPath() const { return std::filesystem::path(g_strSaveDir) / "CFG.BIN"; }
    // The decoded bytes of CFG.BIN; empty unless it is 1320 bytes long.
    std::vector<uint8_t> readCfg() const {
        std::vector<uint8_t> bytes = testing_support::ReadAll(cfgPath());
        if (bytes.size() != 1320) return {};
        return file_fakes::DecodedCopy(std::move(bytes));
    }

    SendSet record_{};
    std::unique_ptr<ParamPage> param_;
    std::unique_ptr<SendPage> page_;
};

}  // namespace send_page_test
