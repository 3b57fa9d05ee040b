// A page taller than the screen: the window stays inside the work area with
// its title bar, the page scrolls, and the keyboard focus is always in view.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontends/win32/win32_api.h"
#include "frontends/win32/win32_dialog_view.h"
#include "support/ui_globals.h"
#include "ui/dialog.h"
#include "win32/win32_test_support.h"

namespace {

using ui::ControlKind;
using namespace win32_test;

constexpr int kRows = 60;
constexpr int kFirstEdit = 100;
constexpr int kLastButton = 500;

RECT WorkAreaOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

bool Inside(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

class TallPageTest : public testing_support::UiGlobalsTest {
protected:
    void open(int rows) {
        dialog_.setTitle("Tall");
        for (int row = 0; row < rows; ++row) {
            dialog_.add(kFirstEdit + 2 * row + 1, ControlKind::Label, {0, row, 0}, "Field " + std::to_string(row));
            dialog_.add(kFirstEdit + 2 * row, ControlKind::Edit, {0, row, 1});
        }
        dialog_.add(kLastButton, ControlKind::Button, {0, rows, 1}, "Next Page");
        view_ = std::make_unique<ui::Win32DialogView>(dialog_);
        view_->show();
        WaitUntilOnScreen(*view_);
    }
    void TearDown() override { view_.reset(); }
    // The control's rectangle in the window's client area, as shown.
    RECT shownRect(int id) const {
        RECT r{};
        GetWindowRect(view_->windowFor(id), &r);
        MapWindowPoints(nullptr, view_->window(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    RECT client() const {
        RECT r{};
        GetClientRect(view_->window(), &r);
        return r;
    }

    ui::Dialog dialog_;
    std::unique_ptr<ui::Win32DialogView> view_;
};

TEST_F(TallPageTest, WindowStaysInsideTheWorkAreaAndScrolls) {
    open(kRows);
    RECT frame{};
    GetWindowRect(view_->window(), &frame);
    EXPECT_TRUE(Inside(WorkAreaOf(view_->window()), frame))
        << frame.left << "," << frame.top << " " << frame.right << "," << frame.bottom;
    ASSERT_TRUE(view_->scrolls());
    EXPECT_NE(GetWindowLongW(view_->window(), GWL_STYLE) & WS_VSCROLL, 0) << "a scroll bar is shown";
    EXPECT_GT(view_->layout().client.height, client().bottom);
    EXPECT_EQ(view_->scrollOffset(), 0);
    // Every control keeps its laid-out width: the scroll bar takes no room
    // from the page.
    EXPECT_GE(client().right, view_->layout().client.width);

    SendMessageW(view_->window(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(view_->scrollOffset(), view_->layout().client.height - client().bottom);
    EXPECT_TRUE(Inside(client(), shownRect(kLastButton))) << "the last button is reachable with the mouse";
    SendMessageW(view_->window(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_LT(view_->scrollOffset(), view_->layout().client.height - client().bottom) << "the wheel scrolls up";
    SendMessageW(view_->window(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(view_->scrollOffset(), 0);
    EXPECT_TRUE(Inside(client(), shownRect(kFirstEdit)));
}

// Tab through the whole page and back: wherever the focus goes, it is
// scrolled into view (the message loop does this after every message).
TEST_F(TallPageTest, TheFocusIsAlwaysInView) {
    open(kRows);
    Focus(*view_, kFirstEdit);
    for (int step = 0; step <= kRows; ++step) {
        PressKey(*view_, GetFocus(), VK_TAB);
        view_->keepFocusVisible();
        HWND focus = GetFocus();
        RECT r{};
        GetWindowRect(focus, &r);
        MapWindowPoints(nullptr, view_->window(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_TRUE(Inside(client(), r)) << "step " << step << ": " << Text(focus);
    }
    Focus(*view_, kLastButton);
    view_->keepFocusVisible();
    EXPECT_TRUE(Inside(client(), shownRect(kLastButton)));
    EXPECT_GT(view_->scrollOffset(), 0);
    Focus(*view_, kFirstEdit);
    view_->keepFocusVisible();
    EXPECT_TRUE(Inside(client(), shownRect(kFirstEdit)));
}

TEST_F(TallPageTest, APageThatFitsDoesNotScroll) {
    open(4);
    EXPECT_FALSE(view_->scrolls());
    EXPECT_EQ(GetWindowLongW(view_->window(), GWL_STYLE) & WS_VSCROLL, 0);
    EXPECT_EQ(client().bottom, view_->layout().client.height);
    EXPECT_EQ(client().right, view_->layout().client.width);
}

}  // namespace
