// A page taller or wider than the screen: the window stays inside the work
// area with its title bar, the page scrolls, and the keyboard focus is
// always in view.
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
constexpr int kColumns = 24;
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
        show();
    }
    // One row of captions as long as a sentence, each above its field.
    void openWide() {
        dialog_.setTitle("Wide");
        for (int column = 0; column < kColumns; ++column) {
            dialog_.add(kFirstEdit + 2 * column + 1, ControlKind::Label, {0, 0, column},
                        "A caption as long as a sentence, column " + std::to_string(column));
            dialog_.add(kFirstEdit + 2 * column, ControlKind::Edit, {0, 1, column});
        }
        dialog_.add(kLastButton, ControlKind::Button, {0, 2, kColumns - 1}, "Next Page");
        show();
    }
    void show() {
        view_ = std::make_unique<ui::Win32DialogView>(dialog_);
        view_->show();
        WaitUntilOnScreen(*view_);
    }
    void expectInsideTheWorkArea() const {
        RECT frame{};
        GetWindowRect(view_->window(), &frame);
        EXPECT_TRUE(Inside(WorkAreaOf(view_->window()), frame))
            << frame.left << "," << frame.top << " " << frame.right << "," << frame.bottom;
    }
    // Tabs through every control: wherever the focus goes, it is scrolled
    // into view (the message loop does this after every message).
    void expectTheFocusAlwaysInView(int steps) {
        Focus(*view_, kFirstEdit);
        for (int step = 0; step <= steps; ++step) {
            PressKey(*view_, GetFocus(), VK_TAB);
            view_->keepFocusVisible();
            HWND focus = GetFocus();
            RECT r{};
            GetWindowRect(focus, &r);
            MapWindowPoints(nullptr, view_->window(), reinterpret_cast<POINT*>(&r), 2);
            EXPECT_TRUE(Inside(client(), r)) << "step " << step << ": " << Text(focus);
        }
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
    expectInsideTheWorkArea();
    ASSERT_TRUE(view_->scrolls());
    EXPECT_FALSE(view_->scrollsSideways());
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

// Tab through the whole page and back: the focus is always in view.
TEST_F(TallPageTest, TheFocusIsAlwaysInView) {
    open(kRows);
    expectTheFocusAlwaysInView(kRows);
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
    EXPECT_FALSE(view_->scrollsSideways());
    EXPECT_EQ(GetWindowLongW(view_->window(), GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
    EXPECT_EQ(client().bottom, view_->layout().client.height);
    EXPECT_EQ(client().right, view_->layout().client.width);
}

// A page wider than the screen (long captions at a large scale): as wide
// as the work area, with a horizontal scroll bar below the whole page.
TEST_F(TallPageTest, AWidePageScrollsSideways) {
    openWide();
    expectInsideTheWorkArea();
    ASSERT_TRUE(view_->scrollsSideways());
    EXPECT_FALSE(view_->scrolls());
    EXPECT_NE(GetWindowLongW(view_->window(), GWL_STYLE) & WS_HSCROLL, 0) << "a scroll bar is shown";
    EXPECT_GT(view_->layout().client.width, client().right);
    EXPECT_GE(client().bottom, view_->layout().client.height) << "the scroll bar takes no room from the page";
    EXPECT_EQ(view_->scrollOffsetX(), 0);

    const int end = view_->layout().client.width - client().right;
    SendMessageW(view_->window(), WM_HSCROLL, SB_RIGHT, 0);
    EXPECT_EQ(view_->scrollOffsetX(), end);
    EXPECT_TRUE(Inside(client(), shownRect(kLastButton))) << "the last button is reachable with the mouse";
    SendMessageW(view_->window(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_LT(view_->scrollOffsetX(), end) << "the wheel moves a page that only scrolls sideways";
    SendMessageW(view_->window(), WM_MOUSEHWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(view_->scrollOffsetX(), end) << "a tilt to the right moves right";
    SendMessageW(view_->window(), WM_HSCROLL, SB_LEFT, 0);
    EXPECT_EQ(view_->scrollOffsetX(), 0);
    EXPECT_TRUE(Inside(client(), shownRect(kFirstEdit)));
    expectTheFocusAlwaysInView(2 * kColumns);
}

}  // namespace
