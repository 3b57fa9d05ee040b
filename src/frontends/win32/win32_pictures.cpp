#include "frontends/win32/win32_pictures.h"

#include <cmath>
#include <cstring>

namespace ui {

namespace {

constexpr COLORREF kCamoDark = RGB(0x3b, 0x47, 0x1f);
constexpr COLORREF kCamoMid = RGB(0x55, 0x6b, 0x2f);
constexpr COLORREF kCamoLight = RGB(0x7a, 0x8c, 0x4a);
constexpr COLORREF kCamoBrown = RGB(0x6b, 0x55, 0x35);
constexpr COLORREF kCamoOutline = RGB(0x2a, 0x33, 0x16);

void FillEllipse(HDC dc, double cx, double cy, double rx, double ry, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Ellipse(dc, static_cast<int>(cx - rx), static_cast<int>(cy - ry), static_cast<int>(cx + rx + 1.5),
            static_cast<int>(cy + ry + 1.5));
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

void FillRoundRect(HDC dc, double x, double y, double w, double h, double radius, COLORREF color,
                   COLORREF outline, int penWidth) {
    HBRUSH brush = CreateSolidBrush(color);
    HPEN pen = penWidth > 0 ? CreatePen(PS_SOLID, penWidth, outline) : nullptr;
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen != nullptr ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
    const int d = static_cast<int>(radius * 2);
    RoundRect(dc, static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w), static_cast<int>(y + h),
              d, d);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    if (pen != nullptr) DeleteObject(pen);
    DeleteObject(brush);
}

// A trail camera seen from the front, in the box (x, y, w, h).
void DrawCamera(HDC dc, double x, double y, double w, double h) {
    const double radius = w * 0.16;
    FillRoundRect(dc, x, y, w, h, radius, kCamoMid, kCamoMid, 0);
    // Camouflage blotches, kept inside the body.
    HRGN body = CreateRoundRectRgn(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w),
                                   static_cast<int>(y + h), static_cast<int>(radius * 2),
                                   static_cast<int>(radius * 2));
    SelectClipRgn(dc, body);
    const struct {
        double x, y, rx, ry;
        COLORREF color;
    } blotches[] = {
        {0.15, 0.20, 0.22, 0.14, kCamoDark},  {0.80, 0.15, 0.20, 0.12, kCamoLight},
        {0.85, 0.70, 0.22, 0.16, kCamoBrown}, {0.12, 0.80, 0.20, 0.15, kCamoLight},
        {0.50, 0.95, 0.25, 0.10, kCamoDark},  {0.55, 0.05, 0.18, 0.08, kCamoBrown},
    };
    for (const auto& b : blotches) FillEllipse(dc, x + b.x * w, y + b.y * h, b.rx * w, b.ry * h, b.color);
    SelectClipRgn(dc, nullptr);
    DeleteObject(body);
    const int pen = w >= 40 ? static_cast<int>(w / 40) : 1;
    HPEN outline = CreatePen(PS_SOLID, pen, kCamoOutline);
    HGDIOBJ oldPen = SelectObject(dc, outline);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    RoundRect(dc, static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w), static_cast<int>(y + h),
              static_cast<int>(radius * 2), static_cast<int>(radius * 2));
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(outline);

    // Infrared flash: two rows of dark red dots on black.
    const double fx = x + w * 0.22;
    const double fy = y + h * 0.08;
    const double fw = w * 0.56;
    const double fh = h * 0.26;
    FillRoundRect(dc, fx, fy, fw, fh, w * 0.04, RGB(0x22, 0x22, 0x22), 0, 0);
    if (w < 40) {
        // Too small for dots: one dark red band.
        FillRoundRect(dc, fx + fw * 0.1, fy + fh * 0.3, fw * 0.8, fh * 0.4, 0, RGB(0x9e, 0x1b, 0x1b), 0, 0);
    } else {
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 5; ++c) {
                const double dot = fw / 5 * 0.3;
                FillEllipse(dc, fx + fw * (c + 0.5) / 5, fy + fh * (r + 0.5) / 2, dot, dot,
                            RGB(0x9e, 0x1b, 0x1b));
            }
        }
    }

    // Lens, glass and a glint.
    const double lx = x + w / 2;
    const double ly = y + h * 0.56;
    const double lr = w * 0.2;
    FillEllipse(dc, lx, ly, lr, lr, RGB(0x1a, 0x1a, 0x1a));
    FillEllipse(dc, lx, ly, lr * 0.7, lr * 0.7, RGB(0x2c, 0x45, 0x5e));
    FillEllipse(dc, lx - lr * 0.15, ly - lr * 0.15, lr * 0.4, lr * 0.4, RGB(0x4a, 0x6d, 0x8a));
    if (w >= 24) FillEllipse(dc, lx - lr * 0.28, ly - lr * 0.28, lr * 0.14, lr * 0.14, RGB(0xe0, 0xe6, 0xec));
    // Motion sensor window below the lens.
    FillEllipse(dc, lx, y + h * 0.86, w * 0.12, h * 0.06, RGB(0xe8, 0xe4, 0xd0));
}

void DrawLogoText(HDC dc, const wchar_t* text, int pixels, int weight, COLORREF color, RECT box) {
    HFONT font = CreateFontW(-pixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Arial");
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextW(dc, text, -1, &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(font);
}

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

HBITMAP CreateLogoBitmap(int dpi) {
    const auto s = [dpi](double v) { return static_cast<int>(std::lround(v * dpi / 96.0)); };
    const int width = s(kLogoWidth);
    const int height = s(kLogoHeight);
    HDC dc = CreateCompatibleDC(nullptr);
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDib(dc, width, height, 24, &pixels);
    if (bitmap == nullptr) {
        DeleteDC(dc);
        return nullptr;
    }
    HGDIOBJ old = SelectObject(dc, bitmap);
    // Pale sky fading into green, a strip of forest floor at the bottom.
    for (int y = 0; y < height; ++y) {
        const double t = static_cast<double>(y) / height;
        const COLORREF color =
            RGB(static_cast<int>(0xf4 + (0xdc - 0xf4) * t), static_cast<int>(0xf7 + (0xe6 - 0xf7) * t),
                static_cast<int>(0xee + (0xcc - 0xee) * t));
        HBRUSH brush = CreateSolidBrush(color);
        RECT row{0, y, width, y + 1};
        FillRect(dc, &row, brush);
        DeleteObject(brush);
    }
    HBRUSH floor = CreateSolidBrush(kCamoMid);
    RECT strip{0, s(46), width, height};
    FillRect(dc, &strip, floor);
    DeleteObject(floor);
    DrawCamera(dc, s(8), s(3), s(38), s(40));
    DrawLogoText(dc, L"trailcfg", s(28), FW_BOLD, kCamoDark, RECT{s(58), 0, s(218), s(40)});
    DrawLogoText(dc, L"trail camera setup", s(11), FW_NORMAL, RGB(0x4e, 0x3e, 0x27),
                 RECT{s(196), 0, s(336), s(40)});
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
        DrawCamera(dc, size * 0.1, size * 0.04, size * 0.8, size * 0.92);
        GdiFlush();
        const auto* bytes = static_cast<const unsigned char*>(pixels);
        if (background == RGB(0, 0, 0)) {
            onBlack.assign(bytes, bytes + result.size());
        } else {
            for (std::size_t i = 0; i < result.size(); i += 4) {
                const bool covered = std::memcmp(&onBlack[i], &bytes[i], 3) == 0;
                std::memcpy(&result[i], &bytes[i], 3);
                result[i + 3] = covered ? 255 : 0;
                if (!covered) std::memset(&result[i], 0, 3);
            }
        }
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    return result;
}

HICON CreateCameraIcon(int size) {
    const std::vector<unsigned char> pixels = DrawIconPixels(size);
    HDC dc = GetDC(nullptr);
    void* bits = nullptr;
    HBITMAP color = CreateDib(dc, size, size, 32, &bits);
    ReleaseDC(nullptr, dc);
    if (color == nullptr) return nullptr;
    std::memcpy(bits, pixels.data(), pixels.size());
    HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = color;
    info.hbmMask = mask;
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(color);
    return icon;
}

}  // namespace ui
