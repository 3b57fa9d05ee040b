#include "support/test_support.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include "menu_dat/menu_record.h"
#include "base/save_dir.h"
#include "cfg_bin/send_settings.h"
#include "text/language.h"

namespace testing_support {

void ResetGlobals() {
    std::memset(&g_sSendSet, 0, sizeof g_sSendSet);
    std::memset(&g_sSendSetCopy, 0, sizeof g_sSendSetCopy);
    std::memset(g_abyGenStamp, 0, sizeof g_abyGenStamp);
    std::memset(&g_sMenu, 0, sizeof g_sMenu);
    g_sSavedClock = SavedClock{};
    g_iTimeZoneIndex = 0;
    g_iCameraModel = 0;
    g_iLanguage = 1;
}

TempDir::TempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("trailcfg-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void GlobalsTest::SetUp() {
    ResetGlobals();
    g_strSaveDir = dir_.path().string();
}

}  // namespace testing_support
