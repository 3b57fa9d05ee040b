// The Win32 window of one ui::Dialog: a dialog box (the system's dialog
// manager, so Tab, Enter, Escape and mnemonics behave as in every Windows
// dialog) holding one plain user32 control per model control. The user's
// actions go to the model; after every handled action every control is
// refreshed from the model with notifications ignored, so the model is the
// only state. Controls are placed from their grid places by the text
// metrics of the dialog font, again whenever captions change (a language
// switch) or the window moves to a screen of another DPI.
// Controls added to the model after the view was built are not shown.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontends/win32/grid_layout.h"
#include "frontends/win32/win32_api.h"
#include "frontends/win32/win32_fonts.h"
#include "frontends/win32/win32_table.h"
#include "ui/dialog.h"
#include "ui/placement.h"

namespace ui {

class Win32DialogView {
public:
    // Builds the window, hidden; owner is disabled while the view runs
    // modally.
    explicit Win32DialogView(Dialog& model, HWND owner = nullptr);
    ~Win32DialogView();
    Win32DialogView(const Win32DialogView&) = delete;
    Win32DialogView& operator=(const Win32DialogView&) = delete;

    Dialog& model() const { return model_; }
    HWND window() const { return window_; }
    // The window of a control, null for an unknown id.
    HWND windowFor(int id) const;
    // The command id Windows uses for a control (ids of the page are not
    // used as they are: 1 and 2 mean OK and Cancel to the dialog manager).
    int commandIdOf(int id) const;
    // Puts the model's state into every control; finishes the view when
    // the model has ended.
    void refresh();
    // Shows the window centred on its owner or screen.
    void show();
    bool finished() const { return finished_; }
    // A table's cells and editor, null for other controls.
    Win32Table* tableFor(int id) const;
    // The name given to screen readers for a control.
    std::wstring accessibleNameOf(int id) const;
    // The font in use for a control (the Chinese one where its text needs it).
    HFONT fontOf(int id) const;
    const DialogFonts& fonts() const { return *fonts_; }
    // Where every control stands in the client area, as last laid out
    // (unscrolled).
    const DialogLayout& layout() const { return layout_; }
    // Whether the page is taller than the work area and scrolls, and how
    // far it is scrolled down; the same sideways, for a page wider than the
    // work area.
    bool scrolls() const { return scrolls_; }
    int scrollOffset() const { return scrollY_; }
    bool scrollsSideways() const { return scrollsSideways_; }
    int scrollOffsetX() const { return scrollX_; }
    // Scrolls the control with the keyboard focus into view (the message
    // loop calls it after every message).
    void keepFocusVisible();

    // The live view of a model, null when it is not on screen.
    static Win32DialogView* viewOf(const Dialog* model);
    // The live view that owns a window.
    static Win32DialogView* viewOfWindow(HWND window);

private:
    struct Binding {
        int id = 0;
        ControlKind kind = ControlKind::Label;
        HWND window = nullptr;
        HFONT font = nullptr;
        // What the control shows, to touch only what changed.
        std::vector<std::string> entries;
        std::wstring text;
        std::optional<unsigned> color;
        bool masked = false;
        int limit = -1;
        int caret = -1;  // the model's caret and selection as last shown
        int anchor = -1;
        std::wstring toolTip;
        std::wstring accessibleName;
        std::shared_ptr<Win32Table> table;  // tables: the ListView's cells and editor
    };

    static INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);
    void build();
    void createControl(Binding& binding, const Control& control);
    void onCommand(int commandId, int code);
    INT_PTR onNotify(const NMHDR& header);
    INT_PTR onColorStatic(HDC dc, HWND control);
    void onDrawItem(const DRAWITEMSTRUCT& item);
    void onDpiChanged(int dpi, const RECT* suggested);

    void refreshBinding(Binding& binding, const Control& control);
    void refreshEdit(Binding& binding, const Control& control);
    void refreshList(Binding& binding, const Control& control);
    void setToolTip(Binding& binding, const std::wstring& tip);
    void refreshAccessibleNames();
    void chooseFonts();
    void relayout();
    void placeControls(int dpi);
    void fitWindowToLayout(int dpi);
    Rect workArea() const;
    void placeOnScreen();
    void scrollTo(int x, int y);
    int scrollRequest(int bar, int request) const;
    void onScroll(int bar, int request);
    void onMouseWheel(int delta, bool tilted);
    LayoutSize naturalSize(const Binding& binding, const Control& control, HDC dc) const;
    Binding* bindingOfCommand(int commandId);

    // Runs a user action on the model unless the view is refreshing or done.
    template <typename Action>
    void userAction(Action&& action);

    Dialog& model_;
    HWND owner_ = nullptr;
    HWND window_ = nullptr;
    std::vector<Binding> bindings_;
    std::unique_ptr<DialogFonts> fonts_;
    HWND toolTips_ = nullptr;
    HBITMAP logo_ = nullptr;
    int logoLanguage_ = -1;  // of logo_
    HBRUSH colorBrush_ = nullptr;
    DialogLayout layout_;
    bool scrolls_ = false;
    bool scrollsSideways_ = false;
    int scrollX_ = 0;  // how far the controls are scrolled left
    int scrollY_ = 0;  // how far the controls are scrolled up
    // The part of the page in view: the client area less its scroll bars.
    int viewWidth_ = 0;
    int viewHeight_ = 0;
    bool chineseDialog_ = false;
    bool layoutDirty_ = true;
    bool refreshing_ = false;
    bool finished_ = false;
    bool shown_ = false;
    std::function<void()> previousAfterEvent_;
};

}  // namespace ui
