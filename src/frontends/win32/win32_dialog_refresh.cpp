// Win32DialogView: putting the model's state into the controls, and placing
// them from the text metrics of their fonts.

#include <algorithm>

#include "frontends/win32/win32_accessibility.h"
#include "frontends/win32/win32_dialog_view.h"
#include "frontends/win32/win32_pictures.h"
#include "frontends/win32/win32_text.h"

namespace ui {

namespace {

constexpr wchar_t kMaskCharacter = 0x25CF;  // a black circle, as Windows shows passwords
constexpr int kNoLimit = 0x7FFFFFFE;

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

// The size of a text drawn with the font already in the DC.
LayoutSize TextSize(HDC dc, const std::wstring& text, bool prefix) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    if (text.empty()) return {0, metrics.tmHeight};
    RECT box{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | DT_LEFT | (prefix ? 0 : DT_NOPREFIX));
    return {box.right - box.left, std::max<int>(box.bottom - box.top, metrics.tmHeight)};
}

// A large label: wrapped at width, as high as its lines but at least three,
// so the window keeps its size as the text changes.
LayoutSize WrappedSize(HDC dc, const std::wstring& text, int width) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT box{0, 0, width, 0};
    if (!text.empty()) {
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                  DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    }
    return {width, std::max<int>(box.bottom - box.top, metrics.tmHeight * 3)};
}

int SystemMetric(int index, int dpi) {
    using ForDpi = int(WINAPI*)(int, UINT);
    static const auto forDpi = reinterpret_cast<ForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    return forDpi != nullptr ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

}  // namespace

void Win32DialogView::refresh() {
    if (finished_ || window_ == nullptr) return;
    refreshing_ = true;
    const std::wstring title = Widen(model_.title());
    if (WindowText(window_) != title) SetWindowTextW(window_, title.c_str());
    chooseFonts();
    const std::vector<Control>& controls = model_.controls();
    for (std::size_t i = 0; i < bindings_.size() && i < controls.size(); ++i)
        refreshBinding(bindings_[i], controls[i]);
    if (layoutDirty_) relayout();
    refreshAccessibleNames();
    refreshing_ = false;
    if (model_.ended()) {
        finished_ = true;
        if (owner_ != nullptr) EnableWindow(owner_, TRUE);
        ShowWindow(window_, SW_HIDE);
    }
}

// A page whose title is Chinese is drawn in the Chinese font throughout;
// elsewhere only the controls whose texts need it (the language list's
// "中文") take it.
void Win32DialogView::chooseFonts() {
    chineseDialog_ = HasCjk(Widen(model_.title()));
    const std::vector<Control>& controls = model_.controls();
    for (std::size_t i = 0; i < bindings_.size() && i < controls.size(); ++i) {
        Binding& binding = bindings_[i];
        HFONT font = fonts_->message();
        if (chineseDialog_) {
            font = fonts_->chinese();
        } else {
            std::wstring all = Widen(controls[i].text);
            for (const std::string& entry : controls[i].entries) all += Widen(entry);
            for (const auto& row : controls[i].cells) {
                for (const std::string& cell : row) all += Widen(cell);
            }
            font = fonts_->fontFor(all);
        }
        if (controls[i].large) font = fonts_->large(chineseDialog_ || HasCjk(Widen(controls[i].text)));
        if (binding.font == font) continue;
        binding.font = font;
        SendMessageW(binding.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        layoutDirty_ = true;
    }
}

void Win32DialogView::refreshBinding(Binding& binding, const Control& control) {
    HWND window = binding.window;
    const bool enabled = IsWindowEnabled(window) != FALSE;
    const bool visible = (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
    if ((enabled && !control.enabled) || (visible && !control.visible)) {
        // Keyboard users keep a focus: it moves on before its control goes.
        if (GetFocus() == window) SendMessageW(window_, WM_NEXTDLGCTL, 0, FALSE);
    }
    if (enabled != control.enabled) EnableWindow(window, control.enabled ? TRUE : FALSE);
    if (visible != control.visible) ShowWindow(window, control.visible ? SW_SHOWNA : SW_HIDE);

    switch (control.kind) {
        case ControlKind::Edit:
            refreshEdit(binding, control);
            break;
        case ControlKind::List:
            refreshList(binding, control);
            break;
        case ControlKind::Table:
            binding.table->refresh(control);
            break;
        case ControlKind::Image:
            if (binding.text != Widen(control.text)) {
                binding.text = Widen(control.text);
                InvalidateRect(window, nullptr, TRUE);
            }
            break;
        default: {
            const std::wstring text = Widen(control.text);
            if (WindowText(window) != text) {
                SetWindowTextW(window, text.c_str());
                layoutDirty_ = true;
            }
            binding.text = text;
            if (control.kind == ControlKind::Check) {
                const WPARAM state = control.checked ? BST_CHECKED : BST_UNCHECKED;
                if (static_cast<WPARAM>(SendMessageW(window, BM_GETCHECK, 0, 0)) != state) {
                    SendMessageW(window, BM_SETCHECK, state, 0);
                }
            }
            if (control.kind == ControlKind::Button) {
                const int commandId = commandIdOf(control.id);
                const LRESULT current = SendMessageW(window_, DM_GETDEFID, 0, 0);
                const bool isDefault = HIWORD(current) == DC_HASDEFID && LOWORD(current) == commandId;
                if (control.isDefault && !isDefault) {
                    SendMessageW(window_, DM_SETDEFID, static_cast<WPARAM>(commandId), 0);
                } else if (!control.isDefault && isDefault) {
                    SendMessageW(window_, DM_SETDEFID, IDOK, 0);
                    SendMessageW(window, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
                }
            }
            if (binding.color != control.color) {
                binding.color = control.color;
                InvalidateRect(window, nullptr, TRUE);
            }
            break;
        }
    }
}

void Win32DialogView::refreshEdit(Binding& binding, const Control& control) {
    HWND window = binding.window;
    // Text the program sets may be longer than the typing limit: the edit
    // control shows it whole and refuses only more typing.
    const bool first = binding.limit == -1;
    const int limit = control.limit > 0 ? control.limit : kNoLimit;
    if (binding.limit != limit) {
        SendMessageW(window, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
        binding.limit = limit;
    }
    if (binding.masked != control.masked || first) {
        SendMessageW(window, EM_SETPASSWORDCHAR, control.masked ? kMaskCharacter : 0, 0);
        binding.masked = control.masked;
        InvalidateRect(window, nullptr, TRUE);
    }
    const bool readOnly = (GetWindowLongW(window, GWL_STYLE) & ES_READONLY) != 0;
    if (readOnly != control.readOnly)
        SendMessageW(window, EM_SETREADONLY, control.readOnly ? TRUE : FALSE, 0);
    const std::wstring text = Widen(control.text);
    const bool textChanged = WindowText(window) != text;
    if (textChanged) SetWindowTextW(window, text.c_str());
    binding.text = text;
    // A read-only field may be narrower than its text: the whole of it
    // shows as the tooltip.
    setToolTip(binding, control.readOnly ? text : std::wstring());
    // The caret and the selection go where the program put them; where the
    // user moved or selected stays (a clock tick refreshes every second).
    if (textChanged || binding.caret != control.caret || binding.anchor != control.anchor) {
        const int anchor = Utf16PositionOf(text, control.anchor);
        const int caret = Utf16PositionOf(text, control.caret);
        SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(anchor), static_cast<LPARAM>(caret));
        binding.caret = control.caret;
        binding.anchor = control.anchor;
    }
}

void Win32DialogView::setToolTip(Binding& binding, const std::wstring& tip) {
    if (binding.toolTip == tip) return;
    if (toolTips_ == nullptr) {
        toolTips_ =
            CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
        SendMessageW(toolTips_, TTM_SETMAXTIPWIDTH, 0, ScaleForDpi(600, fonts_->dpi()));
    }
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(binding.window);
    std::wstring text = tip;
    tool.lpszText = text.data();
    if (binding.toolTip.empty()) {
        SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    } else if (tip.empty()) {
        SendMessageW(toolTips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
        SendMessageW(toolTips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    binding.toolTip = tip;
}

void Win32DialogView::refreshList(Binding& binding, const Control& control) {
    HWND window = binding.window;
    const auto count = static_cast<std::size_t>(SendMessageW(window, CB_GETCOUNT, 0, 0));
    if (binding.entries != control.entries || count != control.entries.size()) {
        SendMessageW(window, WM_SETREDRAW, FALSE, 0);
        SendMessageW(window, CB_RESETCONTENT, 0, 0);
        for (const std::string& entry : control.entries) {
            SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(entry).c_str()));
        }
        SendMessageW(window, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(window, nullptr, TRUE);
        binding.entries = control.entries;
        layoutDirty_ = true;
    }
    if (static_cast<int>(SendMessageW(window, CB_GETCURSEL, 0, 0)) != control.selected) {
        SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(control.selected), 0);
    }
}

// The name a screen reader says: what the page gave the control, else its
// label's caption, else its own (ui::SpokenName). Labels are also created
// just before their fields, where screen readers look without it.
void Win32DialogView::refreshAccessibleNames() {
    const std::vector<Control>& controls = model_.controls();
    for (std::size_t i = 0; i < bindings_.size() && i < controls.size(); ++i) {
        Binding& binding = bindings_[i];
        const std::wstring name = SpokenText(SpokenName(model_, controls[i]));
        if (binding.accessibleName == name) continue;
        binding.accessibleName = name;
        SetAccessibleName(binding.window, name);
    }
}

// --- placing ---

LayoutSize Win32DialogView::naturalSize(const Binding& binding, const Control& control, HDC dc) const {
    const int dpi = fonts_->dpi();
    const auto s = [dpi](int pixels) { return ScaleForDpi(pixels, dpi); };
    HGDIOBJ old = SelectObject(dc, binding.font != nullptr ? binding.font : fonts_->message());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int fieldHeight = metrics.tmHeight + s(7);
    LayoutSize size;
    switch (control.kind) {
        case ControlKind::Label:
            if (control.large) {
                size = WrappedSize(dc, binding.text, s(560));
                break;
            }
            size = TextSize(dc, binding.text, control.buddy != 0);
            size.width += 1;  // a static wraps a text that fills it exactly
            break;
        case ControlKind::Edit: {
            // Room for what the field may hold, up to a path's worth.
            const int characters = control.limit > 0 ? std::clamp(control.limit + 1, 4, 40) : 24;
            const LayoutSize digit = TextSize(dc, L"0", false);
            size = {digit.width * characters + 2 * SystemMetric(SM_CXEDGE, dpi) + s(6), fieldHeight};
            break;
        }
        case ControlKind::List: {
            int widest = 0;
            for (const std::string& entry : control.entries)
                widest = std::max(widest, TextSize(dc, Widen(entry), false).width);
            RECT closed{};
            GetWindowRect(binding.window, &closed);
            const int height = closed.bottom - closed.top;
            size = {std::max(widest + SystemMetric(SM_CXVSCROLL, dpi) + s(14), s(40)),
                    height > 0 ? height : fieldHeight};
            break;
        }
        case ControlKind::Check: {
            const LayoutSize text = TextSize(dc, binding.text, true);
            const int box = SystemMetric(SM_CXMENUCHECK, dpi);
            size = {box + s(6) + text.width + 2, std::max(text.height, box) + s(4)};
            break;
        }
        case ControlKind::Button:
            size = {std::max(TextSize(dc, binding.text, true).width + s(24), s(75)), fieldHeight};
            break;
        case ControlKind::Group:
            size = {TextSize(dc, binding.text, true).width, 0};
            break;
        case ControlKind::Image:
            size = {s(logo::kOffsetX + logo::kRegionWidth), s(logo::kOffsetY + logo::kRegionHeight)};
            break;
        case ControlKind::Table:
            // A header and seven rows, each column at least a name's width.
            size = {std::max<int>(s(420), static_cast<int>(control.columns.size()) *
                                              TextSize(dc, L"North ridge 1", false).width),
                    (metrics.tmHeight + s(6)) * 8 + SystemMetric(SM_CYHSCROLL, dpi) + s(6)};
            break;
    }
    SelectObject(dc, old);
    return size;
}

void Win32DialogView::relayout() {
    layoutDirty_ = false;
    const std::vector<Control>& controls = model_.controls();
    const int dpi = fonts_->dpi();
    const auto s = [dpi](int pixels) { return ScaleForDpi(pixels, dpi); };
    HDC dc = GetDC(window_);
    std::vector<LayoutSize> natural(bindings_.size());
    for (std::size_t i = 0; i < bindings_.size() && i < controls.size(); ++i) {
        natural[i] = naturalSize(bindings_[i], controls[i], dc);
    }
    HGDIOBJ old = SelectObject(dc, chineseDialog_ ? fonts_->chinese() : fonts_->message());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);

    LayoutMetrics spacing;
    spacing.margin = s(11);
    spacing.columnSpacing = s(7);
    spacing.rowSpacing = s(6);
    spacing.groupSide = s(9);
    spacing.groupTop = metrics.tmHeight + s(6);
    spacing.groupCaptionPad = s(16);
    // The picture's region stands at a fixed place in the dialog: the
    // picture control is as large as what the margin leaves of it.
    for (std::size_t i = 0; i < controls.size() && i < natural.size(); ++i) {
        if (controls[i].kind != ControlKind::Image) continue;
        natural[i].width = std::max(0, natural[i].width - spacing.margin);
        natural[i].height = std::max(0, natural[i].height - spacing.margin);
    }
    layout_ = ComputeLayout(controls, natural, spacing);
    fitWindowToLayout(dpi);
    placeControls(dpi);
}

// Moves every control to its place in layout_, scrolled.
void Win32DialogView::placeControls(int dpi) {
    for (std::size_t i = 0; i < bindings_.size() && i < layout_.rects.size(); ++i) {
        const LayoutRect& r = layout_.rects[i];
        int height = r.height;
        if (bindings_[i].kind == ControlKind::List) {
            // A drop-down list's window height includes its open list.
            const auto item = static_cast<int>(SendMessageW(bindings_[i].window, CB_GETITEMHEIGHT, 0, 0));
            height += item * 15 + ScaleForDpi(4, dpi);
        }
        SetWindowPos(bindings_[i].window, nullptr, r.x - scrollX_, r.y - scrollY_, r.width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (bindings_[i].kind == ControlKind::Edit) {
            // An edit scrolled its text to keep the caret in view while it
            // was narrower: show it from the start again, caret kept.
            DWORD start = 0;
            DWORD end = 0;
            HWND edit = bindings_[i].window;
            SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            SendMessageW(edit, EM_SETSEL, 0, 0);
            SendMessageW(edit, EM_SETSEL, start, end);
        }
    }
}

}  // namespace ui
