// A Camera setup page driven through the dialog layer with a fake port, in a
// fresh save directory, with the PC's zone fixed to UTC.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pages/camera_page.h"
#include "base/file_fakes.h"
#include "support/page_test.h"
#include "support/test_support.h"
#include "pages/camera_state.h"

namespace page_test {

// Plain bytes of a 44-byte menu image, placed by offset.
using MenuImage = std::array<uint8_t, 44>;

// The default record's bytes (camera model 0 or 1).
inline MenuImage DefaultImage() {
    MenuImage m{};
    m[1] = 1;     // ImgSize 5 MP
    m[2] = 1;     // VideoSize 720P
    m[6] = 1;     // SidePir on
    m[7] = 9;     // VideoLength 10 s
    m[8] = 60;    // Interval 1 min
    m[9] = 2;     // DateFormat MMDDYY
    m[10] = 1;    // BeepSound on
    m[11] = 1;    // SdCycle on
    m[12] = 2;    // Language English
    m[36] = 1;    // TimeLapseSwitch off
    m[40] = 143;  // MenuTag
    m[42] = 0x81;
    m[43] = 0x80;  // Flag 0x8081
    return m;
}

class CameraPageTest : public testing_support::PageTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        g_iCameraModel = 1;  // as after the Main window's first start
    }

    ui::Dialog& d() override { return page_->dialog(); }

    // Builds and opens a page, as the Main window's "Camera Setup" does.
    void open() {
        page_ = std::make_unique<CameraPage>(port_, system_);
        page_->open();
    }
    // The window close: the page reads itself back and ends.
    void close() {
        d().close();
        ASSERT_TRUE(d().ended());
    }

    // Types into a clock field as a user replacing its text, then leaves it.
    void enter(int field, const std::string& text) {
        d().replace(field, text);
        d().leave(field);
    }

    std::filesystem::path menuPath() const { return dir_.path() / "menu.dat"; }
    void writeMenu(const MenuImage& plain) {
        testing_support::WriteAll(menuPath(), file_fakes::EncodedCopy({plain.begin(), plain.end()}));
    }
    // The decoded bytes of menu.dat; empty unless it is 44 bytes long.
    std::vector<uint8_t> readMenu() const {
        std::vector<uint8_t> bytes = testing_support::ReadAll(menuPath());
        if (bytes.size() != 44) return {};
        return file_fakes::DecodedCopy(std::move(bytes));
    }

    file_fakes::ScopedTimeZone zone_{"UTC"};
    std::unique_ptr<CameraPage> page_;
};

}  // namespace page_test
