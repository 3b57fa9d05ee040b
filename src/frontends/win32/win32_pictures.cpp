/*
 * Draws the logo and the camera icon of ui/logo.h with GDI into DIB sections. Lengths in logo.h
 * are either 96-DPI pixels, scaled with s(), or fractions of the camera box, scaled by its width
 * and height. CreateLogoBitmap paints a vertical sky gradient, a floor strip, the camera and two
 * lines of words into a 24-bit bitmap. DrawIconPixels draws the camera twice, on black and on
 * white, and derives alpha from where the two results agree. CreateCameraIcon wraps those pixels
 * in an icon.
 */
#include "frontends/win32/win32_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "frontends/win32/win32_fonts.h"
#include "frontends/win32/win32_text.h"

namespace ui {

namespace {

// Splits 0xRRGGBB into a COLORREF, which stores the channels as 0x00BBGGRR; for example 0x336699
// becomes RGB(0x33, 0x66, 0x99).
COLORREF Colour(unsigned rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void FillEllipse(HDC dc, double cx, double cy, double rx, double ry, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    // Ellipse leaves out its right and bottom edges, and adding 1.5 before truncation puts them
    // back. For example cx 10 and rx 4 give the bounds 6 and 15, an ellipse 9 pixels wide.
    Ellipse(dc, static_cast<int>(cx - rx), static_cast<int>(cy - ry), static_cast<int>(cx + rx + 1.5),
            static_cast<int>(cy + ry + 1.5));
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

void FillRoundRect(HDC dc, double x, double y, double w, double h, double radius, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    // RoundRect takes the width and height of the corner ellipse, which are twice the radius.
    const int d = static_cast<int>(radius * 2);
    RoundRect(dc, static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w), static_cast<int>(y + h),
              d, d);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

// The housing of logo.h: its colour, the blotches clipped to it, the outline.
void DrawHousing(HDC dc, double x, double y, double w, double h) {
    // The corner radius is a fraction of the width, so the housing keeps its shape at every size.
    const double radius = w * logo::kCornerRadius;
    FillRoundRect(dc, x, y, w, h, radius, Colour(logo::kCamoMid));
    // A region of the same rounded rectangle clips the blotches to the housing, so they stay
    // inside its corners.
    HRGN body = CreateRoundRectRgn(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w),
                                   static_cast<int>(y + h), static_cast<int>(radius * 2),
                                   static_cast<int>(radius * 2));
    SelectClipRgn(dc, body);
    for (const LogoEllipse& b : logo::kBlotches)
        FillEllipse(dc, x + b.x * w, y + b.y * h, b.rx * w, b.ry * h, Colour(b.color));
    // Clipping is removed before the outline so the outline can reach the rounded edge. The region
    // is freed here because SelectClipRgn keeps its own copy.
    SelectClipRgn(dc, nullptr);
    DeleteObject(body);
    // The pen is at least one pixel wide, however small the box.
    const int pen = std::max(1, static_cast<int>(w * logo::kOutlineWidth));
    HPEN outline = CreatePen(PS_SOLID, pen, Colour(logo::kOutline));
    HGDIOBJ oldPen = SelectObject(dc, outline);
    // NULL_BRUSH leaves the interior painted above untouched, so only the pen draws.
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    RoundRect(dc, static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w), static_cast<int>(y + h),
              static_cast<int>(radius * 2), static_cast<int>(radius * 2));
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(outline);
}

// The camera of logo.h in the box (x, y, w, h).
void DrawCamera(HDC dc, double x, double y, double w, double h) {
    DrawHousing(dc, x, y, w, h);
    const double fx = x + w * logo::kFlash.x;
    const double fy = y + h * logo::kFlash.y;
    const double fw = w * logo::kFlash.width;
    const double fh = h * logo::kFlash.height;
    FillRoundRect(dc, fx, fy, fw, fh, w * logo::kFlashCorner, Colour(logo::kFlashPanel));
    // Below a width of kFlashDotsFrom pixels, one bar inset 10% and 30%, 80% wide and 40% high
    // takes the place of the grid of dots.
    if (w < logo::kFlashDotsFrom) {
        FillRoundRect(dc, fx + fw * 0.1, fy + fh * 0.3, fw * 0.8, fh * 0.4, 0, Colour(logo::kFlashDot));
    } else {
        // Each dot's radius is a fraction of one column's width. The dots sit at cell centres, (c
        // + 0.5) / kFlashColumns across the panel and (r + 0.5) / kFlashRows down it.
        const double dot = fw / logo::kFlashColumns * logo::kFlashDotRadius;
        for (int r = 0; r < logo::kFlashRows; ++r) {
            for (int c = 0; c < logo::kFlashColumns; ++c) {
                FillEllipse(dc, fx + fw * (c + 0.5) / logo::kFlashColumns, fy + fh * (r + 0.5) / logo::kFlashRows,
                            dot, dot, Colour(logo::kFlashDot));
            }
        }
    }
    // GDI has no radial gradient: the glass is its edge colour with the
    // centre colour towards the upper left.
    const double lx = x + w / 2;
    const double ly = y + h * logo::kLensY;
    const double lr = w * logo::kLensRadius;
    const double glass = lr * logo::kGlassRadius;
    FillEllipse(dc, lx, ly, lr, lr, Colour(logo::kLensRim));
    FillEllipse(dc, lx, ly, glass, glass, Colour(logo::kGlassEdge));
    FillEllipse(dc, lx - lr * 0.15, ly - lr * 0.15, lr * 0.4, lr * 0.4, Colour(logo::kGlassCentre));
    // The glint is drawn only from a width of kGlintFrom pixels up.
    if (w >= logo::kGlintFrom) {
        const double offset = lr * logo::kGlintOffset;
        FillEllipse(dc, lx - offset, ly - offset, lr * logo::kGlintRadius, lr * logo::kGlintRadius,
                    Colour(logo::kGlint));
    }
    const LogoEllipse& sensor = logo::kSensor;
    FillEllipse(dc, x + sensor.x * w, y + sensor.y * h, sensor.rx * w, sensor.ry * h, Colour(sensor.color));
}

// Words in Arial, or in a face with Chinese glyphs when they hold any.
void DrawWords(HDC dc, const LogoWords& words, int dpi) {
    // Rounds a 96-DPI length to pixels: 20 at 144 DPI is lround(30.0) = 30.
    const auto s = [dpi](double v) { return static_cast<int>(std::lround(v * dpi / 96.0)); };
    const std::wstring text = Widen(words.text);
    // Any character from U+2E80 up counts as Chinese here.
    const bool chinese = std::any_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0x2E80; });
    // Arial is used when no Chinese face was found. The GB2312_CHARSET below then leaves the
    // choice of face to the font mapper.
    const std::wstring face = chinese && !ChineseFace().empty() ? ChineseFace() : std::wstring(L"Arial");
    HFONT font = CreateFontW(-s(words.pixels), 0, 0, 0, words.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                             chinese ? GB2312_CHARSET : DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                             ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, face.c_str());
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Colour(words.color));
    // Each corner is scaled from its own 96-DPI position, so the right edge is s(x + width) rather
    // than s(x) + s(width).
    RECT box{s(words.box.x), s(words.box.y), s(words.box.x + words.box.width), s(words.box.y + words.box.height)};
    // A length of -1 makes DrawTextW measure the null-terminated string. DT_VCENTER works only
    // with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand from becoming an underline.
    DrawTextW(dc, text.c_str(), -1, &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(font);
}

// pixels receives the bits GDI allocates for the section; they stay valid until the bitmap is
// deleted.
HBITMAP CreateDib(HDC dc, int width, int height, int bits, void** pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bits);
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, pixels, nullptr, 0);
}

}  // namespace

// Returns null when the DIB cannot be made. The bitmap is selected out of the memory DC before the
// DC is deleted, so the caller gets a free bitmap.
HBITMAP CreateLogoBitmap(int dpi, int language) {
    const auto s = [dpi](double v) { return static_cast<int>(std::lround(v * dpi / 96.0)); };
    const int width = s(logo::kWidth);
    const int height = s(logo::kHeight);
    HDC dc = CreateCompatibleDC(nullptr);
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDib(dc, width, height, 24, &pixels);
    if (bitmap == nullptr) {
        DeleteDC(dc);
        return nullptr;
    }
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int y = 0; y < height; ++y) {
        // t runs from 0 at the top row to just under 1 at the last row, so the last row is
        // slightly short of kSkyBottom.
        const double t = static_cast<double>(y) / height;
        // Each channel is blended linearly and truncated: halfway down, a top of 0x40 and a bottom
        // of 0xC0 give 0x80.
        const auto channel = [t](int shift) {
            const int top = static_cast<int>((logo::kSkyTop >> shift) & 0xFF);
            const int bottom = static_cast<int>((logo::kSkyBottom >> shift) & 0xFF);
            return static_cast<int>(top + (bottom - top) * t);
        };
        HBRUSH brush = CreateSolidBrush(RGB(channel(16), channel(8), channel(0)));
        RECT row{0, y, width, y + 1};
        FillRect(dc, &row, brush);
        DeleteObject(brush);
    }
    HBRUSH floor = CreateSolidBrush(Colour(logo::kCamoMid));
    // The floor strip reaches from its y to the bottom of the bitmap, whatever height logo.h gives
    // it.
    RECT strip{s(logo::kFloor.x), s(logo::kFloor.y), s(logo::kFloor.x + logo::kFloor.width), height};
    FillRect(dc, &strip, floor);
    DeleteObject(floor);
    const LogoBox& camera = logo::kCamera;
    DrawCamera(dc, s(camera.x), s(camera.y), s(camera.width), s(camera.height));
    DrawWords(dc, LogoName(), dpi);
    DrawWords(dc, LogoLine(language), dpi);
    // GdiFlush completes any batched drawing before the DC is released and the bitmap handed on.
    GdiFlush();
    SelectObject(dc, old);
    DeleteDC(dc);
    return bitmap;
}

std::vector<unsigned char> DrawIconPixels(int size) {
    // Drawn twice, on black and on white: where both agree the camera
    // covers the pixel; elsewhere it is the background.
    std::vector<unsigned char> result(static_cast<std::size_t>(size) * size * 4, 0);
    std::vector<unsigned char> onBlack;
    // Black must come first, because the white pass reads onBlack.
    for (const COLORREF background : {RGB(0, 0, 0), RGB(255, 255, 255)}) {
        HDC dc = CreateCompatibleDC(nullptr);
        void* pixels = nullptr;
        HBITMAP bitmap = CreateDib(dc, size, size, 32, &pixels);
        if (bitmap == nullptr) {
            DeleteDC(dc);
            return result;
        }
        HGDIOBJ old = SelectObject(dc, bitmap);
        HBRUSH brush = CreateSolidBrush(background);
        RECT all{0, 0, size, size};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        // The camera box leaves 10% of the width on each side and 4% of the height at the top.
        DrawCamera(dc, size * 0.1, size * 0.04, size * 0.8, size * 0.92);
        GdiFlush();
        const auto* bytes = static_cast<const unsigned char*>(pixels);
        if (background == RGB(0, 0, 0)) {
            // Rows of 32-bit pixels need no padding, so size * size * 4 bytes are the whole
            // picture.
            onBlack.assign(bytes, bytes + result.size());
        } else {
            for (std::size_t i = 0; i < result.size(); i += 4) {
                // Only the blue, green and red bytes are compared. A pixel the camera covers has
                // the same colour on both backgrounds, while an uncovered one shows the background
                // and differs.
                const bool covered = std::memcmp(&onBlack[i], &bytes[i], 3) == 0;
                std::memcpy(&result[i], &bytes[i], 3);
                result[i + 3] = covered ? 255 : 0;
                // Uncovered pixels become zero in all four bytes, fully transparent black.
                if (!covered) std::memset(&result[i], 0, 3);
            }
        }
        // If the DIB fails on either pass, the function returns early with whatever result holds,
        // and result is still all zero at that point.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    return result;
}

HICON CreateCameraIcon(int size) {
    const std::vector<unsigned char> pixels = DrawIconPixels(size);
    // The screen DC is needed only to create the DIB and is released at once.
    HDC dc = GetDC(nullptr);
    void* bits = nullptr;
    HBITMAP color = CreateDib(dc, size, size, 32, &bits);
    ReleaseDC(nullptr, dc);
    if (color == nullptr) return nullptr;
    // Both buffers hold size * size * 4 bytes.
    std::memcpy(bits, pixels.data(), pixels.size());
    HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = color;
    info.hbmMask = mask;
    // CreateIconIndirect copies both bitmaps, so they are deleted right after it.
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(color);
    return icon;
}

}  // namespace ui
