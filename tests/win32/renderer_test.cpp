// The Win32 renderer on a small page with one control of every kind: real
// user32 controls, driven the way input arrives (characters into edits,
// list selections with their notification, clicks, focus changes, keys
// through the dialog manager).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/sample_page.h"
#include "support/ui_globals.h"
#include "text/common_texts.h"
#include "text/language.h"
#include "ui/dialog.h"
#include "ui/filtered_input.h"
#include "frontends/win32/win32_api.h"
#include "frontends/win32/win32_dialog_runner.h"
#include "frontends/win32/win32_dialog_view.h"
#include "frontends/win32/win32_pictures.h"
#include "win32/scripted_win32_port.h"
#include "frontends/win32/win32_text.h"
#include "win32/win32_test_support.h"
#include "ui/interface_language.h"

namespace {

using ui::ControlKind;
using ui::EventKind;
using namespace win32_test;

using namespace sample_page;

class Win32RendererTest : public testing_support::UiGlobalsTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        // Message boxes close themselves, so a click that shows one returns instead of waiting for
        // a user. The port still records each box in shownMessages.
        port_.autoCloseMessageBoxes = true;
        page_ = std::make_unique<SamplePage>(port_);
        view_ = std::make_unique<ui::Win32DialogView>(page_->dialog);
        view_->show();
        // Pump runs the messages that creating and showing the windows queued, so every test
        // starts from a settled window.
        Pump();
    }
    void TearDown() override {
        // The view is destroyed before the page because it was built on the page's dialog. The
        // port, declared first, is destroyed last.
        view_.reset();
        page_.reset();
    }
    // Returns the native window that the view made for a control id of the sample page.
    HWND w(int id) { return view_->windowFor(id); }

    // Declared before page_ and view_, so it is built before them and torn down after them.
    test_port::ScriptedWin32Port port_;
    std::unique_ptr<SamplePage> page_;
    std::unique_ptr<ui::Win32DialogView> view_;
};

TEST(Win32TextTest, Utf8AndUtf16AndCaretPositions) {
    EXPECT_EQ(ui::Widen("中文"), L"\x4E2D\x6587");
    EXPECT_EQ(ui::Narrow(L"\x4E2D\x6587"), "中文");
    // The string holds three characters but four UTF-16 units, because the emoji needs two. The
    // checks below count in both.
    const std::string camera =
        "a\xF0\x9F\x93\xB7"
        "b";  // a, camera emoji (a surrogate pair), b
    const std::wstring wide = ui::Widen(camera);
    ASSERT_EQ(wide.size(), 4u);
    EXPECT_EQ(ui::Narrow(wide), camera);
    // Character index 2 is b, which sits at UTF-16 position 3 after a and the two surrogate
    // halves. CharactersBefore maps position 3 back to 2.
    EXPECT_EQ(ui::Utf16PositionOf(wide, 2), 3);
    EXPECT_EQ(ui::CharactersBefore(wide, 3), 2);
    // An index past the end gives the string's length, 4, not a position outside it.
    EXPECT_EQ(ui::Utf16PositionOf(wide, 9), 4);
    EXPECT_EQ(ui::Widen("\xFF"
                        "a"),
              L"\xFFFD"
              L"a")
        << "a stray byte becomes a replacement character";
    // Leading and trailing spaces go, and the line break with the spaces around it folds into one
    // space. The ampersand is kept as it is.
    EXPECT_EQ(ui::SpokenText(" Phone & fax \r\n number "), L"Phone & fax number");
}

TEST_F(Win32RendererTest, BuildsOneControlPerControlFromTheModel) {
    EXPECT_EQ(Text(view_->window()), "Sample");
    EXPECT_NE(SendMessageW(view_->window(), WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_EQ(ClassOf(w(kPhone)), L"Edit");
    EXPECT_EQ(ClassOf(w(kList)), L"ComboBox");
    EXPECT_EQ(ClassOf(w(kPhoneLabel)), L"Static");
    // The low two bits of a combo box style hold its kind, so masking with 3 tells a drop-down
    // list apart from a plain drop-down or a simple combo.
    EXPECT_EQ(GetWindowLongW(w(kList), GWL_STYLE) & 3, CBS_DROPDOWNLIST);
    EXPECT_EQ(GetWindowLongW(w(kGroup), GWL_STYLE) & BS_TYPEMASK, BS_GROUPBOX);
    EXPECT_EQ(GetWindowLongW(w(kCheck), GWL_STYLE) & BS_TYPEMASK, BS_CHECKBOX);
    // The phone field's typing limit of 8 reaches the control itself, and the typing tests below
    // rely on it.
    EXPECT_EQ(SendMessageW(w(kPhone), EM_GETLIMITTEXT, 0, 0), 8);
    EXPECT_EQ(SendMessageW(w(kPhone), EM_GETPASSWORDCHAR, 0, 0), 0);
    EXPECT_NE(SendMessageW(w(kSecret), EM_GETPASSWORDCHAR, 0, 0), 0);
    EXPECT_EQ(Text(w(kGroup)), "Account");
    EXPECT_EQ(SendMessageW(w(kList), CB_GETCOUNT, 0, 0), 3);
    // Apply is the default button; the page's ids 1 and 2 are not the
    // dialog manager's OK and Cancel.
    const LRESULT defaultId = SendMessageW(view_->window(), DM_GETDEFID, 0, 0);
    EXPECT_EQ(HIWORD(defaultId), DC_HASDEFID);
    EXPECT_EQ(LOWORD(defaultId), view_->commandIdOf(kApply));
    EXPECT_NE(view_->commandIdOf(kApply), IDOK);
    EXPECT_NE(view_->commandIdOf(kClose), IDCANCEL);
    ExpectControlsMatchModel(*view_);
    ExpectLaidOutWithoutClipping(*view_, "sample page");
}

TEST_F(Win32RendererTest, LabelsComeJustBeforeTheirFieldsAndTabFollowsReadingOrder) {
    // Screen readers and mnemonics take a field's label from the window
    // created just before it.
    for (const auto& [label, field] :
         {std::pair{kPhoneLabel, kPhone}, {kSecretLabel, kSecret}, {kListLabel, kList}}) {
        // GW_HWNDPREV gives the window created just before in z-order. For each field, that window
        // must be its own label.
        EXPECT_EQ(GetWindow(w(field), GW_HWNDPREV), w(label)) << field;
    }
    EXPECT_EQ(GetWindowLongW(w(kPhoneLabel), GWL_STYLE) & SS_NOPREFIX, 0) << "the label's mnemonic works";
    EXPECT_NE(GetWindowLongW(w(kZone), GWL_STYLE) & SS_NOPREFIX, 0) << "a plain label shows & as it is";

    // Only these six controls take Tab; the labels, the group box and the zone caption are
    // skipped. GetNextDlgTabItem must visit them in this order, starting from the phone field.
    const int order[] = {kPhone, kSecret, kList, kCheck, kApply, kClose};
    HWND at = w(order[0]);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        at = GetNextDlgTabItem(view_->window(), at, FALSE);
        EXPECT_EQ(at, w(order[i])) << "after control " << order[i - 1];
    }
    EXPECT_EQ(GetNextDlgTabItem(view_->window(), at, FALSE), w(order[0])) << "Tab wraps round";
}

TEST_F(Win32RendererTest, TypingIsFilteredThroughTheModel) {
    HWND phone = w(kPhone);
    // The model's filter drops the letter, so three of the four characters reach the model.
    TypeChars(phone, L"12a3");
    EXPECT_EQ(page_->dialog.text(kPhone), "123");
    ExpectControlsMatchModel(*view_);

    // A letter typed in the middle goes; the caret stays where it stood.
    SendMessageW(phone, EM_SETSEL, 1, 1);
    TypeChars(phone, L"x");
    EXPECT_EQ(page_->dialog.text(kPhone), "123");
    EXPECT_EQ(page_->dialog.caret(kPhone), 1);
    ExpectControlsMatchModel(*view_);

    // The typing limit holds in the control and the model.
    SendMessageW(phone, EM_SETSEL, 3, 3);
    // Starting from 123 with the caret at the end, eight more characters are offered, but only
    // five fit under the limit of 8. The result is 123 plus +4567, and 890 is dropped.
    TypeChars(phone, L"+4567890");
    EXPECT_EQ(page_->dialog.text(kPhone), "123+4567");
    EXPECT_EQ(Text(phone), "123+4567");

    // Backspace at the end removes the last character, leaving seven.
    TypeChars(phone, L"\b");
    EXPECT_EQ(page_->dialog.text(kPhone), "123+456");
    ExpectControlsMatchModel(*view_);
}

TEST_F(Win32RendererTest, MaskedTextStaysClearInTheModel) {
    // The last character is typed as one UTF-16 unit and stored in the model as two UTF-8 bytes,
    // in clear text even though the field is masked.
    TypeChars(w(kSecret), L"s3cr\x00E9t");
    EXPECT_EQ(page_->dialog.text(kSecret), "s3cr\xC3\xA9t");
    EXPECT_EQ(SendMessageW(w(kSecret), EM_GETPASSWORDCHAR, 0, 0), 0x25CF);
    // Masking is a property of the model, and the mask moves between fields on refresh alone. The
    // secret field's text does not change when its mask is lifted.
    page_->dialog.setMasked(kSecret, false);
    page_->dialog.setMasked(kPhone, true);
    view_->refresh();
    EXPECT_EQ(SendMessageW(w(kSecret), EM_GETPASSWORDCHAR, 0, 0), 0);
    EXPECT_NE(SendMessageW(w(kPhone), EM_GETPASSWORDCHAR, 0, 0), 0);
    EXPECT_EQ(Text(w(kSecret)), "s3cr\xC3\xA9t");
}

TEST_F(Win32RendererTest, ARefreshKeepsWhereTheUserPutTheCaret) {
    TypeChars(w(kPhone), L"12345");
    SendMessageW(w(kPhone), EM_SETSEL, 1, 3);  // selected with the mouse: no notification
    page_->dialog.setText(kZone, "tick");      // a clock tick changes another control
    // The model's caret has not changed, so this refresh must leave the user's 1..3 selection
    // alone; only the zone text differs.
    view_->refresh();
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(w(kPhone), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 3u);
    // Once the model's caret does change, the next refresh overrides the user's selection and
    // collapses it to 2..2.
    page_->dialog.setCaret(kPhone, 2);  // the program moves it
    view_->refresh();
    SendMessageW(w(kPhone), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 2u);
}

TEST_F(Win32RendererTest, AWrittenBackTextIsSelectedSoTypingReplacesIt) {
    page_->dialog.setText(kSecret, "180");
    // After the refresh, the whole text is selected, 0..3 for 180, so the typed 9 replaces it
    // rather than giving 1809.
    page_->dialog.selectText(kSecret);
    view_->refresh();
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(w(kSecret), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u);
    TypeChars(w(kSecret), L"9");
    EXPECT_EQ(page_->dialog.text(kSecret), "9");
}

TEST_F(Win32RendererTest, AReadOnlyFieldTakesNoTypingAndShowsItsTextAsTooltip) {
    page_->dialog.setText(kPhone, "123");
    page_->dialog.setReadOnly(kPhone, true);
    view_->refresh();
    EXPECT_NE(GetWindowLongW(w(kPhone), GWL_STYLE) & ES_READONLY, 0);
    // While ES_READONLY is set, the typed 4 reaches neither the model nor the control.
    TypeChars(w(kPhone), L"4");
    EXPECT_EQ(page_->dialog.text(kPhone), "123");
    EXPECT_EQ(Text(w(kPhone)), "123");
    HWND tips = nullptr;
    // The tooltip window is found by its class among this thread's windows. The callback keeps
    // searching, so the last match enumerated wins.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            if (ClassOf(window) == TOOLTIPS_CLASSW) *ui::FromIntPtr<HWND*>(found) = window;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tips));
    ASSERT_NE(tips, nullptr);
    // Exactly one tool exists while the field is read-only. Clearing read-only must remove the
    // tool again, not just hide it.
    EXPECT_EQ(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 1);
    page_->dialog.setReadOnly(kPhone, false);
    view_->refresh();
    EXPECT_EQ(GetWindowLongW(w(kPhone), GWL_STYLE) & ES_READONLY, 0);
    EXPECT_EQ(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 0);
}

TEST_F(Win32RendererTest, ProgramTextLongerThanTheLimitIsShownWhole) {
    // The program sets ten characters, over the limit of 8, and they are shown in full. The limit
    // holds for typing only, so the further 1 is refused and the text stays as set.
    page_->dialog.setText(kPhone, "1234567890");
    view_->refresh();
    EXPECT_EQ(Text(w(kPhone)), "1234567890");
    TypeChars(w(kPhone), L"1");
    EXPECT_EQ(page_->dialog.text(kPhone), "1234567890");
}

TEST_F(Win32RendererTest, PickClickAndLeaveReachTheModel) {
    // Picking index 2 sends the selection with its notification. The page reacts by writing Picked
    // Large into the zone caption.
    Pick(*view_, kList, 2);
    EXPECT_EQ(page_->dialog.selection(kList), 2);
    EXPECT_EQ(Text(w(kZone)), "Picked Large");

    // Checking the box makes the page disable the phone field. The second click below unchecks it
    // and enables the field again.
    Click(*view_, kCheck);
    EXPECT_TRUE(page_->dialog.checked(kCheck));
    EXPECT_FALSE(IsWindowEnabled(w(kPhone)));
    ExpectControlsMatchModel(*view_);
    Click(*view_, kCheck);
    EXPECT_TRUE(IsWindowEnabled(w(kPhone)));

    // The phone field takes the focus first, so the move to the secret field counts as one leave
    // of the phone field.
    Focus(*view_, kPhone);
    const int before = page_->leaves;
    Focus(*view_, kSecret);
    EXPECT_EQ(page_->leaves, before + 1) << "leaving the phone field";
}

TEST_F(Win32RendererTest, ProgramChangesDoNotNotify) {
    // Model changes made by the program and then applied by a refresh must not come back to the
    // page as user events, even where updating a control makes it notify.
    const int before = page_->events;
    page_->dialog.select(kList, 0);
    page_->dialog.setChecked(kCheck, true);
    page_->dialog.setEnabled(kSecret, false);
    page_->dialog.setEntries(kList, {"One", "Two"});
    page_->dialog.select(kList, 1);
    view_->refresh();
    EXPECT_EQ(page_->events, before) << "refreshing the controls sends nothing to the page";
    ExpectControlsMatchModel(*view_);
    // Setting an edit's text notifies once, from the model, not again from
    // the control's own change notification.
    page_->dialog.setText(kPhone, "42");
    view_->refresh();
    // The single extra event comes from the setText call.
    EXPECT_EQ(page_->events, before + 1);
    EXPECT_EQ(Text(w(kPhone)), "42");
}

TEST_F(Win32RendererTest, EnterPressesTheDefaultButtonEscapeIsTheCloseBox) {
    Focus(*view_, kPhone);
    // Return goes through the dialog manager to the default button, Apply. Its handler shows one
    // message box owned by the dialog.
    PressKey(*view_, w(kPhone), VK_RETURN);
    ASSERT_EQ(port_.shownMessages.size(), 1u) << "Apply shows a message";
    EXPECT_EQ(port_.shownMessages[0].text, "Applied\r\nfine");
    EXPECT_EQ(port_.shownMessages[0].caption, "Notice");
    EXPECT_EQ(port_.shownMessages[0].owner, view_->window());

    // The sample page ends on its second close, as a page may refuse one.
    Focus(*view_, kPhone);
    // The first Escape asks the page to close, and the page refuses, so the window stays visible
    // and the dialog has not ended. The second Escape ends it with result 7.
    PressKey(*view_, w(kPhone), VK_ESCAPE);
    EXPECT_EQ(page_->closes, 1);
    EXPECT_FALSE(page_->dialog.ended());
    EXPECT_TRUE(IsWindowVisible(view_->window()));
    PressKey(*view_, w(kPhone), VK_ESCAPE);
    EXPECT_EQ(page_->closes, 2);
    EXPECT_TRUE(page_->dialog.ended());
    EXPECT_EQ(page_->dialog.result(), 7);
}

TEST_F(Win32RendererTest, EnterWithoutADefaultButtonDoesNothing) {
    // Clearing isDefault in the model and refreshing must take the default-button id away from the
    // dialog, so Return then reaches no button.
    page_->dialog.control(kApply).isDefault = false;
    view_->refresh();
    EXPECT_NE(LOWORD(SendMessageW(view_->window(), DM_GETDEFID, 0, 0)), view_->commandIdOf(kApply));
    Focus(*view_, kPhone);
    PressKey(*view_, w(kPhone), VK_RETURN);
    EXPECT_TRUE(port_.shownMessages.empty());
    EXPECT_FALSE(page_->dialog.ended());
}

TEST_F(Win32RendererTest, MessageBoxesShowTheirCaptionAndText) {
    std::string caption;
    std::string text;
    // The hook runs while the box is on screen. It reads the caption and text of the real window
    // before the box closes itself.
    port_.onMessageBoxShown = [&](HWND box) {
        caption = Text(box);
        text = Text(GetDlgItem(box, 0xFFFF));
        EXPECT_EQ(GetWindow(box, GW_OWNER), view_->window());
    };
    Click(*view_, kApply);
    EXPECT_EQ(caption, "Notice");
    EXPECT_EQ(text, "Applied\r\nfine");
}

// The page refills a list when it is about to open; the open list shows
// the new entries.
TEST_F(Win32RendererTest, OpeningAListLetsThePageRefillItFirst) {
    page_->refillOnDropDown = true;
    // Opening the drop-down makes the page replace the three entries with one. The count is read
    // while the list is still open.
    SendMessageW(w(kList), CB_SHOWDROPDOWN, TRUE, 0);
    Pump();
    EXPECT_EQ(page_->dropDowns, 1);
    ASSERT_EQ(SendMessageW(w(kList), CB_GETCOUNT, 0, 0), 1);
    wchar_t entry[32] = {};
    SendMessageW(w(kList), CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(entry));
    EXPECT_EQ(std::wstring(entry), L"Fresh 1");
    // Closing the list again and pumping leaves no open drop-down when the fixture tears down.
    SendMessageW(w(kList), CB_SHOWDROPDOWN, FALSE, 0);
    Pump();
}

// A Yes/No question: owned by the page, the buttons in the interface
// language, the answer as given.
TEST_F(Win32RendererTest, QuestionsAnswerYesOrNoInTheInterfaceLanguage) {
    // Two answers in two languages make four questions. With the one asked after the loop, the
    // port has recorded five.
    for (const bool yes : {true, false}) {
        for (const int language : {0, 1}) {
            // Language 0 gives the Chinese button captions and language 1 the English ones, as the
            // expectations below check.
            g_iLanguage = language;
            std::string yesText;
            std::string noText;
            port_.onMessageBoxShown = [&](HWND box) {
                yesText = Text(GetDlgItem(box, IDYES));
                noText = Text(GetDlgItem(box, IDNO));
                EXPECT_EQ(Text(GetDlgItem(box, 0xFFFF)), "Sure?\r\nReally?");
                EXPECT_EQ(GetWindow(box, GW_OWNER), view_->window());
            };
            // questionAnswer scripts the reply. Once it is cleared below, the port answers Yes on
            // its own.
            port_.questionAnswer = [&](const std::string&) { return yes; };
            EXPECT_EQ(port_.askYesNo(page_->dialog, "Sure?\r\nReally?", "Warning"), yes);
            EXPECT_EQ(yesText, language == 0 ? "是" : "Yes");
            EXPECT_EQ(noText, language == 0 ? "否" : "No");
        }
    }
    port_.questionAnswer = nullptr;
    port_.onMessageBoxShown = nullptr;
    EXPECT_TRUE(port_.askYesNo(page_->dialog, "Sure?", "Warning")) << "an automated run answers Yes";
    EXPECT_EQ(port_.shownQuestions.size(), 5u);
}

TEST_F(Win32RendererTest, ClampWarningShowsAWarningBox) {
    // The handler clamps the phone field after every change. Typing 2 and then 20 stays under 180,
    // but 200 goes above it, so the text becomes 180 and a single warning box is shown.
    page_->dialog.onEvent = [this](const ui::Event& e) {
        if (e.kind != EventKind::Changed || e.id != kPhone) return;
        ui::ClampNumber(page_->dialog, port_, kPhone, 0, 180, ui::AboveMaximum::Warn);
    };
    TypeChars(w(kPhone), L"200");
    EXPECT_EQ(page_->dialog.text(kPhone), "180");
    EXPECT_EQ(Text(w(kPhone)), "180");
    ASSERT_EQ(port_.shownMessages.size(), 1u);
    EXPECT_EQ(port_.shownMessages[0].icon, ui::Icon::Warning);
    EXPECT_EQ(port_.shownMessages[0].text, Tr(txt::kInputOutOfRange, 1));
}

TEST_F(Win32RendererTest, WindowCloseAsksThePageFirst) {
    // WM_CLOSE reaches the page the same way Escape does. The page refuses the first one, so the
    // window stays visible.
    SendMessageW(view_->window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(page_->closes, 1);
    EXPECT_TRUE(IsWindowVisible(view_->window())) << "the page did not end the dialog";
    SendMessageW(view_->window(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(page_->dialog.ended());
    EXPECT_EQ(page_->dialog.result(), 7);
    // Only after the second close has ended the dialog does the view report itself finished and
    // hide its window.
    EXPECT_TRUE(view_->finished());
    EXPECT_FALSE(IsWindowVisible(view_->window()));
}

TEST_F(Win32RendererTest, ClockTicksRefreshTheControlsAndStopWithTheDialog) {
    int ticks = 0;
    // Each tick writes the next count into the phone field, and the view shows it without an
    // explicit refresh. Two ticks show 2.
    port_.startClockTimer(page_->dialog, [&] { page_->dialog.setText(kPhone, std::to_string(++ticks)); });
    EXPECT_TRUE(port_.clockTimerRunning());
    port_.tickClockTimer();
    port_.tickClockTimer();
    EXPECT_EQ(Text(w(kPhone)), "2");
    // Destroying the view must stop the timer, so a later tick leaves the count at 2.
    view_.reset();
    EXPECT_FALSE(port_.clockTimerRunning()) << "the callback must not outlive the page";
    port_.tickClockTimer();
    EXPECT_EQ(ticks, 2);
}

// A card put in: Windows' WM_DEVICECHANGE calls the watcher of the dialog
// at once, and the controls show what it did; other device news and a
// closed dialog call nothing.
TEST_F(Win32RendererTest, ADeviceArrivalCallsTheWatcherUntilTheDialogGoes) {
    int arrivals = 0;
    port_.watchDeviceArrival(page_->dialog, [&] { page_->dialog.setText(kPhone, std::to_string(++arrivals)); });
    // The arrival is handled inside SendMessageW, so the field already shows 1 when it returns. A
    // removal does not call the watcher.
    SendMessageW(view_->window(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
    EXPECT_EQ(Text(w(kPhone)), "1");
    SendMessageW(view_->window(), WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, 0);
    EXPECT_EQ(arrivals, 1);
    const HWND window = view_->window();
    // After the view is gone, an arrival sent to the old window handle must not call the watcher
    // again.
    view_.reset();
    SendMessageW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
    EXPECT_EQ(arrivals, 1) << "the callback must not outlive the page";
}

TEST_F(Win32RendererTest, FolderChooserAnswersInPlaceOfTheDialog) {
    // The scripted chooser answers by appending a subfolder to the start path. The result
    // therefore shows that the port passes the path through unchanged and returns the chooser's
    // answer.
    port_.folderChooser = [](const std::string& start) -> std::optional<std::string> {
        return start + "\\卡";
    };
    EXPECT_EQ(port_.chooseFolder(page_->dialog, "E:"), std::optional<std::string>("E:\\卡"));
}

TEST_F(Win32RendererTest, TheColouredCaptionIsDrawnInItsColour) {
    HDC dc = GetDC(w(kZone));
    // WM_CTLCOLORSTATIC for the zone caption makes the dialog set the text colour on the given
    // device context, which is then read back.
    SendMessageW(view_->window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(w(kZone)));
    EXPECT_EQ(GetTextColor(dc), RGB(0x22, 0x60, 0xD9));
    // The colour is reset to black first. Then a handler that leaves other labels alone passes,
    // and one that recolours them fails.
    SetTextColor(dc, RGB(0, 0, 0));
    SendMessageW(view_->window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(w(kSecretLabel)));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0)) << "other labels keep the normal colour";
    ReleaseDC(w(kZone), dc);
}

TEST_F(Win32RendererTest, LogoIsPaintedAtItsPlaceWithItsRightColumnsHidden) {
    // At 96 DPI and scale 1, the logo is 360 by 52 pixels at 24 bits per pixel. This bitmap is
    // deleted before the on-screen check below.
    HBITMAP logo = ui::CreateLogoBitmap(96, 1);
    BITMAP info{};
    GetObjectW(logo, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 360);
    EXPECT_EQ(info.bmHeight, 52);
    EXPECT_EQ(info.bmBitsPixel, 24);
    DeleteObject(logo);

    // What the window shows: the picture's region from (24, 10) in the
    // client area at 96 DPI.
    const int dpi = view_->fonts().dpi();
    // The reference bitmap is drawn at the view's own DPI, so its pixels line up with what the
    // window painted.
    HBITMAP picture = ui::CreateLogoBitmap(dpi, 1);
    HDC pictureDc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(pictureDc, picture);
    WaitUntilOnScreen(*view_);
    HDC windowDc = GetDC(view_->window());
    // The logo's corner at (24, 10) for 96 DPI is scaled to the view's DPI, and so is each sample
    // point inside the logo.
    const int x0 = ui::ScaleForDpi(24, dpi);
    const int y0 = ui::ScaleForDpi(10, dpi);
    for (const POINT at : {POINT{30, 20}, POINT{52, 8}, POINT{339, 49}}) {  // camera, sky, forest floor
        const int x = ui::ScaleForDpi(at.x, dpi);
        const int y = ui::ScaleForDpi(at.y, dpi);
        // The screen may round a colour by one step.
        const COLORREF shown = GetPixel(windowDc, x0 + x, y0 + y);
        const COLORREF drawn = GetPixel(pictureDc, x, y);
        // Shifts 0, 8 and 16 pick the red, green and blue bytes of a COLORREF. Each byte may
        // differ by up to 2.
        for (const int shift : {0, 8, 16}) {
            EXPECT_NEAR((shown >> shift) & 0xFF, (drawn >> shift) & 0xFF, 2) << at.x << "," << at.y;
        }
    }
    // Column 345 lies in the picture's last twenty columns, 340 to 359, which are not drawn, so
    // the button face colour shows there.
    EXPECT_EQ(GetPixel(windowDc, x0 + ui::ScaleForDpi(345, dpi), y0 + ui::ScaleForDpi(20, dpi)),
              GetSysColor(COLOR_BTNFACE))
        << "columns 340..359 of the picture are not drawn";
    ReleaseDC(view_->window(), windowDc);
    SelectObject(pictureDc, old);
    DeleteDC(pictureDc);
    DeleteObject(picture);
}

TEST_F(Win32RendererTest, LanguageSwitchChangesFontAndLayout) {
    RECT before{};
    GetWindowRect(view_->window(), &before);
    // Chinese captions, one of them much longer than before, go through a refresh. The dialog must
    // use the Chinese font for every control and grow to fit.
    page_->dialog.setTitle("设置");
    page_->dialog.setText(
        kGroup, "帐号信息与安全设置的很长的标题，帐号信息与安全设置的很长的标题，帐号信息与安全设置");
    page_->dialog.setText(kPhoneLabel, "电话");
    page_->dialog.setText(kCheck, "锁定电话号码并且不再允许修改");
    page_->dialog.setEntries(kList, {"小", "中", "非常非常非常非常大的尺寸"});
    page_->dialog.select(kList, 0);
    view_->refresh();
    EXPECT_EQ(Text(view_->window()), "设置");
    EXPECT_EQ(view_->fontOf(kPhoneLabel), view_->fonts().chinese());
    EXPECT_EQ(view_->fontOf(kPhone), view_->fonts().chinese()) << "a Chinese page is drawn in one font";
    RECT after{};
    GetWindowRect(view_->window(), &after);
    EXPECT_GT(after.right - after.left, before.right - before.left) << "the longer captions widen the dialog";
    ExpectControlsMatchModel(*view_);
    ExpectLaidOutWithoutClipping(*view_, "sample page in Chinese");
}

// {618736e0-3c3d-11cf-810c-00aa00389b71}
constexpr IID kIAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// What a screen reader asks the system for the control's name.
std::string AccessibleNameOf(HWND window) {
    IAccessible* accessible = nullptr;
    // OBJID_CLIENT asks for the object of the control's client area, which is the one a screen
    // reader reads.
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                          reinterpret_cast<void**>(&accessible)))) {
        // The placeholder strings make a failed lookup show up in the test output instead of
        // matching an expected name.
        return "<no accessible object>";
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    // CHILDID_SELF asks for the name of the object itself, not of one of its children.
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string result = "<no name>";
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) {
        result = ui::Narrow(name);
        // get_accName hands over a BSTR that the caller must free. The interface is released below
        // whether or not a name came back.
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

// Fields are named by their labels, buttons by their captions. (Wine names
// a drop-down list by its value, unlike Windows: lists are checked with
// Narrator on Windows.)
TEST_F(Win32RendererTest, ScreenReadersHearTheLabels) {
    EXPECT_EQ(AccessibleNameOf(w(kPhone)), "Phone");
    EXPECT_EQ(AccessibleNameOf(w(kSecret)), "Password");
    EXPECT_EQ(AccessibleNameOf(w(kApply)), "Apply");
    EXPECT_EQ(AccessibleNameOf(w(kCheck)), "Lock phone");
    // A name the page gives wins; it goes to the system's annotation
    // service, which Wine does not implement (checked with Narrator).
    page_->dialog.setAccessibleName(kSecret, "Secret word");
    // The page's own name is applied on refresh and read back from the view, not through
    // AccessibleNameOf.
    view_->refresh();
    EXPECT_EQ(view_->accessibleNameOf(kSecret), L"Secret word");
    EXPECT_EQ(view_->accessibleNameOf(kPhone), L"Phone");
}

TEST(Win32RunnerTest, RunsADialogUntilThePageEndsIt) {
    // Without the fixture, the globals are reset by hand, and the runner makes its own view, which
    // it exposes through current() while the dialog runs.
    testing_support::ResetUiGlobals();
    test_port::ScriptedWin32Port port;
    port.autoCloseMessageBoxes = true;
    SamplePage page(port);
    ui::Win32DialogRunner runner;
    int shown = 0;
    // onShown runs inside runModal once the window is visible, so all input is driven from there.
    // runModal returns only when the page ends the dialog.
    runner.onShown = [&](ui::Win32DialogView& view) {
        ++shown;
        EXPECT_EQ(runner.current(), &view);
        EXPECT_TRUE(IsWindowVisible(view.window()));
        EXPECT_EQ(GetFocus(), view.windowFor(kPhone)) << "the first field has the focus";
        // The space in +49 171 is filtered out, leaving +49171 in the model.
        TypeChars(runner.windowFor(kPhone), L"+49 171");
        Click(view, kCheck);
        // Close ends the page at once with result 5, unlike Escape and WM_CLOSE in the tests
        // above, which the page refuses the first time.
        Click(view, kClose);
        if (!page.dialog.ended()) {
            ADD_FAILURE() << "Close did not end the dialog";
            // If Close did not end the dialog, ending it with -1 and refreshing lets runModal
            // return instead of waiting for input that never comes.
            page.dialog.end(-1);
            view.refresh();
        }
    };
    runner.runModal(page.dialog);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(page.dialog.result(), 5);
    EXPECT_EQ(page.dialog.text(kPhone), "+49171");
    EXPECT_TRUE(page.dialog.checked(kCheck));
    // After runModal the runner holds no view, and the view has cleared the page's onAfterEvent
    // hook.
    EXPECT_EQ(runner.current(), nullptr);
    EXPECT_FALSE(page.dialog.onAfterEvent) << "the view unhooks itself";
}

}  // namespace
