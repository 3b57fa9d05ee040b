// Texts of the Main window (Chinese first, English second).
#pragma once

#include "text/language.h"

namespace txt {

inline constexpr TextPair kMainTitle{"设置", "Setup"};
inline constexpr TextPair kVersionGroup{"软件版本", "Version"};
// The version text reads the same in both languages.
inline constexpr const char* kVersionText = "1,2,2,50";
inline constexpr TextPair kInterfaceLanguageGroup{"界面语言", "Interface Language"};
inline constexpr TextPair kCameraModelGroup{"相机型号", "Camera Model"};
inline constexpr TextPair kCameraSetupButton{"相机设置", "Camera Setup"};
inline constexpr TextPair kFourGSetupButton{"4G设置", "4G Setup"};
// The logo's words: the program's name (the same in both languages) and
// what it is for.
inline constexpr const char* kLogoName = "trailcfg";
inline constexpr TextPair kLogoLine{"野外相机设置", "trail camera setup"};

// The model list, the same in both languages; the position is the camera
// model index.
inline constexpr const char* kCameraModelNames[3] = {"FEN-2100-4G", "FEN-3300-4G", "FEN-3300MC"};

}  // namespace txt
