/*
 * Builds and drives the Win32 dialog window for one Dialog model. The constructor lists the view
 * in a static registry, creates a hidden dialog from an empty in-memory template and passes `this`
 * through WM_INITDIALOG. There dialogProc stores the pointer in DWLP_USER and build creates one
 * child control per model control, in reading order. Later messages pass through dialogProc to
 * handle, which turns control notifications into model calls through userAction. The model's
 * onAfterEvent hook is replaced at construction to call refresh and restored at destruction. A
 * command id is kFirstCommandId plus the binding's index, so command lookups index bindings_
 * directly, while lookups by model id scan it.
 */
#include "frontends/win32/win32_dialog_view.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "frontends/win32/win32_accessibility.h"
#include "frontends/win32/win32_pictures.h"
#include "frontends/win32/win32_port.h"
#include "frontends/win32/win32_resources.h"
#include "frontends/win32/win32_text.h"
#include "ui/reading_order.h"

namespace ui {

namespace {

// Base of the Windows command ids: the binding at index 0 gets 1000 and the one at index 3 gets
// 1003, which keeps them apart from IDOK (1) and IDCANCEL (2).
constexpr int kFirstCommandId = 1000;

// Function-local static list of every constructed view, so viewOf and viewOfWindow can map a model
// or an HWND back to its view; the constructor appends and the destructor erases.
std::vector<Win32DialogView*>& LiveViews() {
    static std::vector<Win32DialogView*> views;
    return views;
}

// An empty dialog template: the controls are created in WM_INITDIALOG and
// sized from the font, so the template carries no font and no size.
struct alignas(4) EmptyTemplate {
    // alignas(4) because a DLGTEMPLATE must be DWORD aligned; the three zero WORDs after it mean
    // no menu, the default dialog class and an empty title, and cdit stays 0, so the template
    // holds no items.
    DLGTEMPLATE header;
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
};

// WS_VISIBLE is absent, so the dialog is created hidden until show(); WS_EX_CONTROLPARENT lets Tab
// reach controls inside nested child windows.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME | WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;

}  // namespace

Win32DialogView::Win32DialogView(Dialog& model, HWND owner) : model_(model), owner_(owner) {
    // Registered before the window exists, so the view is already listed while the synchronous
    // WM_INITDIALOG builds its controls.
    LiveViews().push_back(this);
    EmptyTemplate dialogTemplate{};
    dialogTemplate.header.style = kDialogStyle;
    dialogTemplate.header.dwExtendedStyle = kDialogExStyle;
    // WM_INITDIALOG is sent before this call returns, so window_ and bindings_ are set by then; if
    // creation fails, window_ stays null, which show() and the destructor test.
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.header, owner,
                               &Win32DialogView::dialogProc, reinterpret_cast<LPARAM>(this));
    previousAfterEvent_ = model_.onAfterEvent;
    // The lambda captures this, so the destructor puts the saved hook back before the view goes
    // away.
    model_.onAfterEvent = [this] { refresh(); };
    // Fills the freshly built controls from the model before the window is ever shown.
    refresh();
}

Win32DialogView::~Win32DialogView() {
    // Set first, so any notification the controls send while being destroyed, such as losing
    // focus, is dropped by userAction and by the WM_CLOSE case.
    finished_ = true;
    model_.onAfterEvent = previousAfterEvent_;
    auto& views = LiveViews();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
    if (window_ != nullptr) {
        ClearAccessibleNames(window_);
        for (const Binding& binding : bindings_) ClearAccessibleNames(binding.window);
        // With DWLP_USER cleared, dialogProc finds a null view for messages sent during
        // DestroyWindow and returns FALSE instead of calling into this half-destroyed object.
        SetWindowLongPtrW(window_, DWLP_USER, 0);
        DestroyWindow(window_);
    }
    if (logo_ != nullptr) DeleteObject(logo_);
    if (colorBrush_ != nullptr) DeleteObject(colorBrush_);
    NotifyViewClosed(&model_);
}

// Linear search of the registry; null when no live view has this model.
Win32DialogView* Win32DialogView::viewOf(const Dialog* model) {
    for (Win32DialogView* view : LiveViews()) {
        if (&view->model_ == model) return view;
    }
    return nullptr;
}

Win32DialogView* Win32DialogView::viewOfWindow(HWND window) {
    for (Win32DialogView* view : LiveViews()) {
        if (view->window_ == window) return view;
    }
    return nullptr;
}

HWND Win32DialogView::windowFor(int id) const {
    for (const Binding& binding : bindings_) {
        if (binding.id == id) return binding.window;
    }
    return nullptr;
}

// Returns 0 for an id no binding has.
int Win32DialogView::commandIdOf(int id) const {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].id == id) return kFirstCommandId + static_cast<int>(i);
    }
    return 0;
}

std::wstring Win32DialogView::accessibleNameOf(int id) const {
    for (const Binding& binding : bindings_) {
        if (binding.id == id) return binding.accessibleName;
    }
    return {};
}

HFONT Win32DialogView::fontOf(int id) const {
    for (const Binding& binding : bindings_) {
        if (binding.id == id) return binding.font;
    }
    return nullptr;
}

// Inverse of commandIdOf: 1002 gives index 2, while IDOK (1) gives index -999 and so null.
Win32DialogView::Binding* Win32DialogView::bindingOfCommand(int commandId) {
    const int index = commandId - kFirstCommandId;
    if (index < 0 || index >= static_cast<int>(bindings_.size())) return nullptr;
    return &bindings_[index];
}

// --- building ---

INT_PTR CALLBACK Win32DialogView::dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* view = FromIntPtr<Win32DialogView*>(lParam);
        // Messages that arrive before WM_INITDIALOG find DWLP_USER still 0, so the later lookup
        // yields null and they get the default handling.
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        view->window_ = window;
        view->build();
        // Returning FALSE keeps the dialog manager from setting the focus itself.
        return FALSE;  // the focus is set when the window is shown
    }
    auto* view = FromIntPtr<Win32DialogView*>(GetWindowLongPtrW(window, DWLP_USER));
    return view != nullptr ? view->handle(message, wParam, lParam) : FALSE;
}

void Win32DialogView::build() {
    fonts_ = std::make_unique<DialogFonts>(DpiOfWindow(window_));
    SetWindowIcons(window_, fonts_->dpi());
    const std::vector<Control>& controls = model_.controls();
    // bindings_ is sized once, before any control exists, so binding i matches controls[i] and the
    // address arithmetic in createControl holds.
    bindings_.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        bindings_[i].id = controls[i].id;
        bindings_[i].kind = controls[i].kind;
    }
    // The dialog manager's Tab order and a label's mnemonic follow the order
    // of creation, and screen readers name a field by the label created
    // just before it.
    for (int index : ReadingOrder(controls)) createControl(bindings_[index], controls[index]);
}

void Win32DialogView::createControl(Binding& binding, const Control& control) {
    const wchar_t* windowClass = L"STATIC";
    // Every control starts as a hidden child, since WS_VISIBLE is not set; WS_GROUP on each makes
    // each control its own group.
    DWORD style = WS_CHILD | WS_GROUP;
    DWORD exStyle = 0;
    switch (control.kind) {
        case ControlKind::Label:
            // Only a label with a nonzero id and a buddy may use '&' as a mnemonic; every other
            // label shows '&' literally.
            style |= SS_LEFT | (binding.id != 0 && control.buddy != 0 ? 0 : SS_NOPREFIX);
            break;
        case ControlKind::Edit:
            windowClass = L"EDIT";
            style |= WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::List:
            windowClass = WC_COMBOBOXW;
            style |= WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS;
            break;
        case ControlKind::Check:
            windowClass = L"BUTTON";
            // A plain BS_CHECKBOX does not toggle on a click, so the check changes only when the
            // view sets it.
            style |= WS_TABSTOP | BS_CHECKBOX;
            break;
        case ControlKind::Button:
            windowClass = L"BUTTON";
            style |= WS_TABSTOP | BS_PUSHBUTTON;
            break;
        case ControlKind::Group:
            windowClass = L"BUTTON";
            style |= BS_GROUPBOX;
            break;
        case ControlKind::Image:
            // Painted by onDrawItem.
            style |= SS_OWNERDRAW;
            break;
        case ControlKind::Table:
            windowClass = WC_LISTVIEWW;
            style |= WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
            exStyle = WS_EX_CLIENTEDGE;
            break;
    }
    // The command id comes from the binding's position: the binding at index 4 gets 1004. Controls
    // start at zero size and are placed later by the layout.
    const int commandId = kFirstCommandId + static_cast<int>(&binding - bindings_.data());
    binding.window = CreateWindowExW(exStyle, windowClass, L"", style, 0, 0, 0, 0, window_,
                                     FromIntPtr<HMENU>(static_cast<INT_PTR>(commandId)),
                                     GetModuleHandleW(nullptr), nullptr);
    // The dropped-down list shows at least 15 entries before it scrolls.
    if (control.kind == ControlKind::List) SendMessageW(binding.window, CB_SETMINVISIBLE, 15, 0);
    if (control.kind == ControlKind::Table) {
        binding.table = std::make_shared<Win32Table>(binding.window);
        const int id = control.id;
        // The callbacks capture the model id rather than the binding and go through userAction, so
        // cell events are dropped while refreshing or after the end.
        binding.table->onEdit = [this, id](int row, int column, const std::string& text) {
            userAction([&] { model_.editCell(id, row, column, text); });
        };
        binding.table->onMove = [this, id](int row, int column) {
            userAction([&] { model_.pickCell(id, row, column); });
        };
    }
}

Win32Table* Win32DialogView::tableFor(int id) const {
    for (const Binding& binding : bindings_) {
        if (binding.id == id) return binding.table.get();
    }
    return nullptr;
}

void Win32DialogView::show() {
    // Does nothing when creation failed or the window is already shown, so it runs at most once.
    if (window_ == nullptr || shown_) return;
    shown_ = true;
    placeOnScreen();
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    // WM_NEXTDLGCTL with lParam TRUE takes wParam as the window to focus, so the dialog manager
    // also updates its own focus and default-button state, which a bare SetFocus would skip.
    if (HWND first = GetNextDlgTabItem(window_, nullptr, FALSE)) {
        SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    }
}

// --- messages ---

template <typename Action>
void Win32DialogView::userAction(Action&& action) {
    // Refreshing sets controls programmatically, and that raises the same notifications the user's
    // actions do; those notifications are dropped here, as are any after the view or model has
    // finished.
    if (refreshing_ || finished_ || model_.ended()) return;
    action();
}

INT_PTR Win32DialogView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // The low word is the control's command id and the high word the notification code.
            onCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_NOTIFY:
            return onNotify(*FromIntPtr<const NMHDR*>(lParam));
        case WM_CTLCOLORSTATIC:
            return onColorStatic(FromIntPtr<HDC>(wParam), FromIntPtr<HWND>(lParam));
        case WM_DRAWITEM:
            onDrawItem(*FromIntPtr<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_CLOSE:
            // The page decides whether a close ends it; the window stays
            // otherwise.
            if (finished_) return TRUE;
            if (model_.ended()) {
                // On an ended model, refresh finishes the view rather than asking the model again.
                refresh();
            } else {
                model_.close();
            }
            return TRUE;
        case WM_VSCROLL:
            onScroll(SB_VERT, LOWORD(wParam));
            return TRUE;
        case WM_HSCROLL:
            onScroll(SB_HORZ, LOWORD(wParam));
            return TRUE;
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL:
            onMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam), message == WM_MOUSEHWHEEL);
            return TRUE;
        case WM_DEVICECHANGE:
            // A card put in: looked at now rather than at the next tick.
            if (wParam == DBT_DEVICEARRIVAL) NotifyDeviceArrival(&model_);
            return TRUE;
        case WM_DPICHANGED:
            // The high word carries the new DPI, and lParam points at the window rect the system
            // suggests.
            onDpiChanged(HIWORD(wParam), FromIntPtr<const RECT*>(lParam));
            return TRUE;
        default:
            return FALSE;
    }
}

void Win32DialogView::onCommand(int commandId, int code) {
    // Escape (IDCANCEL) does what the window's close box does; Enter
    // without a default button (IDOK) does nothing.
    if (commandId == IDCANCEL) {
        // Escape takes the same path as the close box, so the same finished and ended rules apply.
        handle(WM_CLOSE, 0, 0);
        return;
    }
    Binding* binding = bindingOfCommand(commandId);
    if (binding == nullptr) return;
    const int id = binding->id;
    switch (binding->kind) {
        case ControlKind::Edit:
            if (code == EN_CHANGE) {
                // Returns before the cache is touched, so the control's own echo of a refresh
                // cannot overwrite binding->text.
                if (refreshing_) return;
                const int length = GetWindowTextLengthW(binding->window);
                // Buffer of length+1 for the terminator, then trimmed to the count actually
                // copied.
                std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
                text.resize(
                    static_cast<std::size_t>(GetWindowTextW(binding->window, text.data(), length + 1)));
                DWORD start = 0;
                DWORD end = 0;
                SendMessageW(binding->window, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                             reinterpret_cast<LPARAM>(&end));
                // The caret is taken at the selection's end and passed through CharactersBefore
                // before the model sees it.
                const int caret = CharactersBefore(text, static_cast<int>(end));
                binding->text = text;
                // Matching the cache to the control means the next refresh rewrites the control
                // only if the model changes text or caret.
                binding->caret = binding->anchor = caret;  // the control shows it already
                userAction([&] { model_.edit(id, Narrow(text), caret); });
            } else if (code == EN_KILLFOCUS) {
                userAction([&] { model_.leave(id); });
            }
            break;
        case ControlKind::List:
            if (code == CBN_SELCHANGE) {
                // With nothing selected, CB_GETCURSEL returns CB_ERR (-1), and that value is
                // passed on as is.
                const int position = static_cast<int>(SendMessageW(binding->window, CB_GETCURSEL, 0, 0));
                userAction([&] { model_.pick(id, position); });
            } else if (code == CBN_DROPDOWN) {
                // Before the list shows: the page may fill it afresh, and
                // the refresh after the action puts the entries in.
                userAction([&] { model_.dropDown(id); });
            }
            break;
        case ControlKind::Check:
        case ControlKind::Button:
            if (code == BN_CLICKED) userAction([&] { model_.click(id); });
            break;
        default:
            break;
    }
}

// A table's notifications go to its cells; the result goes back through
// the dialog's message result.
INT_PTR Win32DialogView::onNotify(const NMHDR& header) {
    Binding* binding = bindingOfCommand(static_cast<int>(header.idFrom));
    // Only notifications sent by the table's own window go to it; any other sender with a matching
    // id gets FALSE.
    if (binding == nullptr || binding->table == nullptr || binding->window != header.hwndFrom) return FALSE;
    LRESULT result = 0;
    if (!binding->table->onNotify(header, result)) return FALSE;
    // A dialog procedure returns its real result through DWLP_MSGRESULT; TRUE only says the
    // message was handled.
    SetWindowLongPtrW(window_, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR Win32DialogView::onColorStatic(HDC dc, HWND control) {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].window != control || !bindings_[i].color) continue;
        const unsigned rgb = *bindings_[i].color;
        // The colour is read as 0xRRGGBB: 0x336699 gives RGB(0x33, 0x66, 0x99).
        SetTextColor(dc, RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        // Controls without a colour fall through to FALSE and get the default colours.
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    return FALSE;
}

void Win32DialogView::onDrawItem(const DRAWITEMSTRUCT& item) {
    // The logo, unscaled but for the DPI: its region stands at a fixed
    // place in the dialog, the picture's right columns stay hidden, below
    // its rows the dialog face shows.
    Binding* binding = bindingOfCommand(static_cast<int>(item.CtlID));
    if (binding == nullptr || binding->kind != ControlKind::Image) return;
    // The whole item is filled first, so wherever the bitmap does not reach, the dialog face
    // shows.
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    const std::optional<int> language = LogoLanguage(model_.text(binding->id));
    if (!language) return;
    const int dpi = fonts_->dpi();
    // The cached bitmap is reused while the language stays the same; a new language, or a DPI
    // change in onDpiChanged, forces a new one.
    if (logo_ != nullptr && logoLanguage_ != *language) {
        DeleteObject(logo_);
        logo_ = nullptr;
    }
    if (logo_ == nullptr) logo_ = CreateLogoBitmap(dpi, *language);
    if (logo_ == nullptr) return;
    logoLanguage_ = *language;
    POINT origin{0, 0};
    MapWindowPoints(item.hwndItem, window_, &origin, 1);
    // Offset inside the control: with a scaled offset of 20, the control at x 8 and no scroll, the
    // logo is drawn at x 12; the result is clamped at 0.
    const int x = std::max(0, ScaleForDpi(logo::kOffsetX, dpi) - static_cast<int>(origin.x) - scrollX_);
    const int y = std::max(0, ScaleForDpi(logo::kOffsetY, dpi) - static_cast<int>(origin.y) - scrollY_);
    const int width = std::min(ScaleForDpi(logo::kRegionWidth, dpi), ScaleForDpi(logo::kWidth, dpi));
    const int height = std::min(ScaleForDpi(logo::kRegionHeight, dpi), ScaleForDpi(logo::kHeight, dpi));
    // The bitmap is selected into a memory DC for BitBlt, and the old object is put back before
    // DeleteDC so the bitmap outlives the DC.
    HDC source = CreateCompatibleDC(item.hDC);
    HGDIOBJ old = SelectObject(source, logo_);
    BitBlt(item.hDC, x, y, width, height, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

void Win32DialogView::onDpiChanged(int dpi, const RECT* suggested) {
    fonts_ = std::make_unique<DialogFonts>(dpi);
    if (logo_ != nullptr) {
        DeleteObject(logo_);
        logo_ = nullptr;
    }
    SetWindowIcons(window_, dpi);
    // Cleared so that chooseFonts picks from the new DialogFonts instead of keeping handles from
    // the old set.
    for (Binding& binding : bindings_) binding.font = nullptr;
    chooseFonts();
    if (suggested != nullptr) {
        // Only the suggested top-left is taken; relayout sets the size from the new metrics.
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    relayout();
}

}  // namespace ui
