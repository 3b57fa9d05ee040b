/*
 * Builds the logo's words and maps a language to its image name and back: 0 gives "logo.zh", any
 * other language "logo", and only those two names map back.
 */
#include "ui/logo.h"

#include "text/main_texts.h"

namespace ui {

LogoWords LogoName() { return {txt::kLogoName, {58, 0, 160, 40}, 28, true, logo::kCamoDark}; }

LogoWords LogoLine(int language) {
    return {Tr(txt::kLogoLine, language), {196, 0, 140, 40}, 11, false, 0x4e3e27};
}

std::string LogoImageName(int language) { return language == 0 ? "logo.zh" : "logo"; }

std::optional<int> LogoLanguage(std::string_view imageName) {
    if (imageName == "logo") return 1;
    if (imageName == "logo.zh") return 0;
    return std::nullopt;
}

}  // namespace ui
