/*
 * Builds the dialog fonts for one DPI and finds a font with Chinese glyphs. MessageFont gets the
 * system message font at the DPI in one of three ways: through SystemParametersInfoForDpi where
 * user32 exports it, else by rescaling the system-DPI font, else as a nine-point Segoe UI.
 * DialogFonts creates the message font and a bold one half as large again. Only when the message
 * font lacks the sample's glyphs does it add the same two in ChineseFace, which is chosen once per
 * process by enumerating installed faces and probing each one. The destructor deletes whichever
 * handles were created.
 */
#include "frontends/win32/win32_fonts.h"

#include <array>

#include "frontends/win32/win32_text.h"

namespace ui {

namespace {

// Functions of Windows 10 and later, looked up so the program still starts
// on older systems.
template <typename Function>
Function User32Function(const char* name) {
    // GetModuleHandleW neither loads user32 nor adds a reference. A missing export makes
    // GetProcAddress return null, so callers test the result before calling it.
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 != nullptr
               ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
               : nullptr;
}

int SystemDpi() {
    HDC screen = GetDC(nullptr);
    // LOGPIXELSY of the screen is the system DPI; 96 is used when there is no screen DC or it
    // reports zero.
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

LOGFONTW MessageFont(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    using ForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    // Windows 10 and later return the metrics already scaled to dpi.
    if (const auto forDpi = User32Function<ForDpi>("SystemParametersInfoForDpi")) {
        if (forDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, static_cast<UINT>(dpi))) {
            return metrics.lfMessageFont;
        }
    }
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        LOGFONTW font = metrics.lfMessageFont;
        // The plain call gives heights at the system DPI, and MulDiv rescales them with rounding:
        // -12 at 96 DPI becomes -18 at 144.
        font.lfHeight = MulDiv(font.lfHeight, dpi, SystemDpi());
        return font;
    }
    LOGFONTW font{};
    // A negative lfHeight asks for character height rather than cell height: nine points at 96 DPI
    // is -MulDiv(9, 96, 72) = -12 pixels.
    font.lfHeight = -MulDiv(9, dpi, 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(font.lfFaceName, L"Segoe UI", LF_FACESIZE);
    return font;
}

bool HasGlyphs(HFONT font, const wchar_t* text) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    std::array<WORD, 8> glyphs{};
    const int length = lstrlenW(text);
    // GGI_MARK_NONEXISTING_GLYPHS returns 0xFFFF for a missing character instead of the default
    // glyph's index, which the loop below checks. The buffer holds eight indices, so text may have
    // at most eight characters.
    const DWORD done = GetGlyphIndicesW(dc, text, length, glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    DeleteDC(dc);
    if (done == GDI_ERROR) return false;
    for (int i = 0; i < length; ++i) {
        if (glyphs[i] == 0xFFFF) return false;
    }
    return true;
}

// Any enumerated entry means the face is installed, and returning 0 ends the enumeration at the
// first one.
int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *FromIntPtr<bool*>(found) = true;
    return 0;
}

// With a face name and DEFAULT_CHARSET, EnumFontFamiliesExW lists only that face, in every
// character set. So found becomes true only when the named face itself exists.
bool Installed(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC dc = CreateCompatibleDC(nullptr);
    EnumFontFamiliesExW(dc, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    DeleteDC(dc);
    return found;
}

// The Windows fonts for Simplified Chinese first, then those of Linux
// desktops (for Wine).
constexpr const wchar_t* kChineseFaces[] = {
    L"Microsoft YaHei UI",
    L"Microsoft YaHei",
    L"SimSun",
    L"NSimSun",
    L"Noto Sans CJK SC",
    L"Source Han Sans SC",
    L"WenQuanYi Micro Hei",
    L"WenQuanYi Zen Hei",
    L"Droid Sans Fallback",
    L"AR PL UMing CN",
};

constexpr const wchar_t* kChineseSample = L"\x8BBE\x7F6E\x4E2D\x6587";  // 设置中文

}  // namespace

int DpiOfWindow(HWND window) {
    using ForWindow = UINT(WINAPI*)(HWND);
    if (window != nullptr) {
        if (const auto forWindow = User32Function<ForWindow>("GetDpiForWindow")) {
            if (const UINT dpi = forWindow(window)) return static_cast<int>(dpi);
        }
    }
    return SystemDpi();
}

int ScaleForDpi(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

// Looked up once: fonts are not installed while the program runs.
const std::wstring& ChineseFace() {
    // The lambda runs on the first call only. An installed face that lacks the sample's glyphs is
    // skipped, and when no candidate passes, the cached result is empty.
    static const std::wstring face = [] {
        for (const wchar_t* candidate : kChineseFaces) {
            if (!Installed(candidate)) continue;
            LOGFONTW font{};
            font.lfHeight = -12;
            font.lfCharSet = GB2312_CHARSET;
            lstrcpynW(font.lfFaceName, candidate, LF_FACESIZE);
            HFONT probe = CreateFontIndirectW(&font);
            const bool good = HasGlyphs(probe, kChineseSample);
            DeleteObject(probe);
            if (good) return std::wstring(candidate);
        }
        return std::wstring();
    }();
    return face;
}

DialogFonts::DialogFonts(int dpi) : dpi_(dpi) {
    LOGFONTW font = MessageFont(dpi);
    message_ = CreateFontIndirectW(&font);
    LOGFONTW large = font;
    large.lfHeight = font.lfHeight * 3 / 2;
    large.lfWeight = FW_BOLD;
    large_ = CreateFontIndirectW(&large);
    // Static, so it is tested once per process with the message font of the first DialogFonts;
    // later instances at other DPIs reuse that answer.
    static const bool messageFontHasChinese = HasGlyphs(message_, kChineseSample);
    // When the message font covers Chinese, chinese_ and largeChinese_ stay null, so chinese() and
    // large(true) fall back to the message fonts and messageHasChinese() is true.
    if (messageFontHasChinese) return;
    font.lfCharSet = GB2312_CHARSET;
    // An empty ChineseFace leaves the face name empty, so the font mapper picks a face by
    // GB2312_CHARSET alone.
    lstrcpynW(font.lfFaceName, ChineseFace().c_str(), LF_FACESIZE);
    chinese_ = CreateFontIndirectW(&font);
    large.lfCharSet = GB2312_CHARSET;
    lstrcpynW(large.lfFaceName, ChineseFace().c_str(), LF_FACESIZE);
    largeChinese_ = CreateFontIndirectW(&large);
}

DialogFonts::~DialogFonts() {
    if (largeChinese_ != nullptr) DeleteObject(largeChinese_);
    if (large_ != nullptr) DeleteObject(large_);
    if (chinese_ != nullptr) DeleteObject(chinese_);
    if (message_ != nullptr) DeleteObject(message_);
}

// HasCjk judges only the text. chinese() already returns message_ when the message font has the
// glyphs.
HFONT DialogFonts::fontFor(std::wstring_view text) const { return HasCjk(text) ? chinese() : message_; }

}  // namespace ui
