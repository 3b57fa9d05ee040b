// A Camera setup page driven through the dialog layer with a fake port, in a
// fresh save directory, with the PC's zone fixed to UTC.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camera/camera_page.h"
#include "settings/diag.h"
#include "support/dialog_probe.h"
#include "support/fake_port.h"
#include "support/test_support.h"

namespace page_test {

// menu.dat's byte transform, written out here independently of the product.
inline uint8_t EncodeMenuByte(uint8_t plain) {
    const uint8_t x = plain ^ 0xEE;
    return static_cast<uint8_t>((x >> 2) | (x << 6));
}
inline uint8_t DecodeMenuByte(uint8_t stored) {
    return static_cast<uint8_t>(((stored << 2) | (stored >> 6)) ^ 0xEE);
}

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

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

class CameraPageTest : public testing_support::GlobalsTest {
protected:
    void SetUp() override {
        GlobalsTest::SetUp();
        g_iCameraModel = 1;  // as after the Main window's first start
    }

    ui::Dialog& d() { return page_->dialog(); }

    // Builds and opens a page, as the Main window's "Camera Setup" does.
    void open() {
        page_ = std::make_unique<CameraPage>(port_);
        page_->open();
    }
    // The window close: the page reads itself back and ends.
    void close() {
        d().close();
        ASSERT_TRUE(d().ended());
    }

    // The entry a list shows, "" for none.
    std::string shown(int id) { return testing_support::ShownEntry(d(), id); }
    // Picks the entry with this text.
    void pickText(int id, const std::string& entry) { testing_support::PickEntry(d(), id, entry); }
    // Types into a clock field as a user replacing its text, then leaves it.
    void enter(int field, const std::string& text) {
        d().replace(field, text);
        d().leave(field);
    }

    std::filesystem::path menuPath() const { return dir_.path() / "menu.dat"; }
    void writeMenu(const MenuImage& plain) {
        std::vector<uint8_t> bytes;
        for (uint8_t b : plain) bytes.push_back(EncodeMenuByte(b));
        testing_support::WriteAll(menuPath(), bytes);
    }
    // The decoded bytes of menu.dat; empty unless it is 44 bytes long.
    std::vector<uint8_t> readMenu() const {
        std::vector<uint8_t> bytes = testing_support::ReadAll(menuPath());
        if (bytes.size() != 44) return {};
        for (uint8_t& b : bytes) b = DecodeMenuByte(b);
        return bytes;
    }

    DiagCapture quiet_;  // keeps the diagnostic lines out of the test log
    ScopedTimeZone zone_{"UTC"};
    testing_support::FakePort port_;
    std::unique_ptr<CameraPage> page_;
};

}  // namespace page_test
