// The Main window's logo, described once for both front ends: a trail camera
// (camouflage green housing, infrared flash, lens, motion sensor) on a pale
// sky above a strip of forest floor, the program's name and a line in the
// interface language. The front ends draw these shapes with their own
// painters; every size, place and colour is here. Colours are 0xRRGGBB;
// places are logo pixels at 96 DPI, the camera's parts fractions of its box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

struct LogoBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// An ellipse: centre and radii.
struct LogoEllipse {
    double x = 0;
    double y = 0;
    double rx = 0;
    double ry = 0;
    unsigned color = 0;
};

struct LogoWords {
    std::string text;  // UTF-8
    LogoBox box;       // drawn left-aligned, centred vertically
    int pixels = 0;    // font height
    bool bold = false;
    unsigned color = 0;
};

namespace logo {

// The picture, and the region of it the dialog shows: kRegionWidth x
// kRegionHeight from its top-left corner at (kOffsetX, kOffsetY) in the
// dialog. Its right 20 columns stay hidden; below its rows the dialog face
// shows.
inline constexpr int kWidth = 360;
inline constexpr int kHeight = 52;
inline constexpr int kOffsetX = 24;
inline constexpr int kOffsetY = 10;
inline constexpr int kRegionWidth = 340;
inline constexpr int kRegionHeight = 72;

inline constexpr unsigned kCamoDark = 0x3b471f;
inline constexpr unsigned kCamoMid = 0x556b2f;
inline constexpr unsigned kCamoLight = 0x7a8c4a;
inline constexpr unsigned kCamoBrown = 0x6b5535;
inline constexpr unsigned kOutline = 0x2a3316;
inline constexpr unsigned kSkyTop = 0xf4f7ee;     // the sky fades from this
inline constexpr unsigned kSkyBottom = 0xdce6cc;  // to this at the bottom row

inline constexpr LogoBox kFloor{0, 46, 360, 6};   // forest floor, kCamoMid
inline constexpr LogoBox kCamera{8, 3, 38, 40};   // the camera's box

// The camera, in fractions of its box's width (w) and height (h).
inline constexpr double kCornerRadius = 0.16;  // of w
inline constexpr double kOutlineWidth = 1.0 / 40;  // of w, at least one pixel
// Blotches on the housing (kCamoMid), clipped to it.
inline constexpr LogoEllipse kBlotches[6] = {
    {0.15, 0.20, 0.22, 0.14, kCamoDark},  {0.80, 0.15, 0.20, 0.12, kCamoLight},
    {0.85, 0.70, 0.22, 0.16, kCamoBrown}, {0.12, 0.80, 0.20, 0.15, kCamoLight},
    {0.50, 0.95, 0.25, 0.10, kCamoDark},  {0.55, 0.05, 0.18, 0.08, kCamoBrown},
};
// Infrared flash: a dark panel with kFlashColumns x kFlashRows red dots (a
// red band when the camera is drawn narrower than kFlashDotsFrom pixels).
inline constexpr LogoBox kFlash{0.22, 0.08, 0.56, 0.26};
inline constexpr double kFlashCorner = 0.04;  // of w
inline constexpr unsigned kFlashPanel = 0x222222;
inline constexpr unsigned kFlashDot = 0x9e1b1b;
inline constexpr int kFlashColumns = 5;
inline constexpr int kFlashRows = 2;
inline constexpr double kFlashDotRadius = 0.3;  // of a column's width
inline constexpr int kFlashDotsFrom = 40;
// Lens: a dark rim, the glass (kGlassCentre at its upper left fading into
// kGlassEdge) and a glint (drawn from kGlintFrom pixels on).
inline constexpr double kLensY = 0.56;       // centre, of h (centred across)
inline constexpr double kLensRadius = 0.2;   // of w
inline constexpr double kGlassRadius = 0.7;  // of the lens radius
inline constexpr double kGlintOffset = 0.28;
inline constexpr double kGlintRadius = 0.14;
inline constexpr int kGlintFrom = 24;
inline constexpr unsigned kLensRim = 0x1a1a1a;
inline constexpr unsigned kGlassCentre = 0x4a6d8a;
inline constexpr unsigned kGlassEdge = 0x2c455e;
inline constexpr unsigned kGlint = 0xe0e6ec;
// Motion sensor window below the lens.
inline constexpr LogoEllipse kSensor{0.5, 0.86, 0.12, 0.06, 0xe8e4d0};

}  // namespace logo

// The logo's words in a language (0 Chinese, 1 English): the program's name
// and a line saying what it is for.
LogoWords LogoName();
LogoWords LogoLine(int language);

// The image name the Main window gives its logo in a language, and the
// language of an image name; nothing for a name that is no logo.
std::string LogoImageName(int language);
std::optional<int> LogoLanguage(std::string_view imageName);

}  // namespace ui
