// The dialog fonts for one DPI: the system message font, and a font with
// Chinese glyphs where the message font has none (as under an English
// Windows, or Wine).
#pragma once

#include <string>
#include <string_view>

#include "frontends/win32/win32_api.h"

namespace ui {

// The DPI of a window (the system's before Windows 10).
int DpiOfWindow(HWND window);
// Pixels at a DPI for a length given at 96 DPI.
int ScaleForDpi(int pixels, int dpi);

// The first installed face of the Simplified Chinese fonts (Windows' own,
// then those of Linux desktops for Wine) that has the glyphs; empty when
// none has (then the font mapper chooses by character set).
const std::wstring& ChineseFace();

class DialogFonts {
public:
    explicit DialogFonts(int dpi);
    ~DialogFonts();
    DialogFonts(const DialogFonts&) = delete;
    DialogFonts& operator=(const DialogFonts&) = delete;

    int dpi() const { return dpi_; }
    HFONT message() const { return message_; }
    // The font for Chinese text: the message font when it has the glyphs.
    HFONT chinese() const { return chinese_ != nullptr ? chinese_ : message_; }
    bool messageHasChinese() const { return chinese_ == nullptr; }
    // The font a text needs: the message font unless it holds CJK
    // characters the message font lacks.
    HFONT fontFor(std::wstring_view text) const;
    // Half as large again and bold, for a large label (Control::large);
    // chinese: in the face of chinese().
    HFONT large(bool chinese) const { return chinese && largeChinese_ != nullptr ? largeChinese_ : large_; }

private:
    int dpi_;
    HFONT message_ = nullptr;
    HFONT chinese_ = nullptr;
    HFONT large_ = nullptr;
    HFONT largeChinese_ = nullptr;
};

}  // namespace ui
