// The host system's services: the start-up language from the locale
// variables (Linux) or the system's default language (Windows), the working
// directory and the clock.
#include "system/system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Marked [[maybe_unused]] because on Windows neither helper is called: LocaleEnvTest, their only
// user, is built for other systems alone.
[[maybe_unused]] void SetVar(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

[[maybe_unused]] void UnsetVar(const char* name) {
#ifdef _WIN32
    // On Windows, _putenv_s with an empty value removes the variable, which matches what unsetenv
    // does elsewhere.
    _putenv_s(name, "");
#else
    unsetenv(name);
#endif
}

#ifndef _WIN32
// Sets LC_ALL, LC_MESSAGES and LANG for one test and restores them after.
class LocaleEnvTest : public ::testing::Test {
protected:
    // The tests below show the order in which these are consulted: LC_ALL wins over LC_MESSAGES,
    // and LC_MESSAGES wins over LANG.
    static constexpr const char* kVariables[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    // Each variable is saved and then cleared, so every test starts with none of the three set and
    // sets only the ones it checks.
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kVariables[i]);
            // nullopt records that the variable was absent, so TearDown removes it instead of
            // leaving it set to an empty string.
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
            UnsetVar(kVariables[i]);
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i])
                SetVar(kVariables[i], saved_[i]->c_str());
            else
                UnsetVar(kVariables[i]);
        }
    }
    std::optional<std::string> saved_[3];
};

TEST_F(LocaleEnvTest, NothingSetMeansNotChinese) { EXPECT_FALSE(sys::HostSystem().systemLanguageIsChinesePrc()); }

// zh_TW shows that only the zh_CN territory counts as Chinese (PRC), not every zh locale.
TEST_F(LocaleEnvTest, LangAloneDecides) {
    SetVar("LANG", "zh_CN.UTF-8");
    EXPECT_TRUE(sys::HostSystem().systemLanguageIsChinesePrc());
    SetVar("LANG", "zh_TW.UTF-8");
    EXPECT_FALSE(sys::HostSystem().systemLanguageIsChinesePrc());
}

// The two halves check the override in both directions: a Chinese LC_MESSAGES wins over an English
// LANG, and the C locale in LC_MESSAGES wins over a Chinese LANG.
TEST_F(LocaleEnvTest, LcMessagesOverridesLang) {
    SetVar("LANG", "en_US.UTF-8");
    SetVar("LC_MESSAGES", "zh_CN");
    EXPECT_TRUE(sys::HostSystem().systemLanguageIsChinesePrc());
    SetVar("LANG", "zh_CN");
    SetVar("LC_MESSAGES", "C");
    EXPECT_FALSE(sys::HostSystem().systemLanguageIsChinesePrc());
}

// LC_ALL decides whatever the other two hold, both when it is English and when it is Chinese with
// a GB18030 codeset.
TEST_F(LocaleEnvTest, LcAllOverridesBoth) {
    SetVar("LANG", "zh_CN");
    SetVar("LC_MESSAGES", "zh_CN");
    SetVar("LC_ALL", "en_GB.UTF-8");
    EXPECT_FALSE(sys::HostSystem().systemLanguageIsChinesePrc());
    SetVar("LANG", "C");
    SetVar("LC_MESSAGES", "C");
    SetVar("LC_ALL", "zh_CN.GB18030");
    EXPECT_TRUE(sys::HostSystem().systemLanguageIsChinesePrc());
}

// An empty LC_ALL is passed over as if it were unset, so LANG decides.
TEST_F(LocaleEnvTest, EmptyVariableIsSkipped) {
    SetVar("LC_ALL", "");
    SetVar("LANG", "zh_CN.UTF-8");
    EXPECT_TRUE(sys::HostSystem().systemLanguageIsChinesePrc());
}

#else
// Windows decides by the system's default language alone. CTest runs this
// under Wine once with a Chinese (PRC) and once with a Chinese (Taiwan)
// system locale and says which through TRAILCFG_EXPECT_CHINESE_PRC.
TEST(SystemLanguage, ChinesePrcOnlyForTheSystemLanguage0x0804) {
    // Without the variable the expected answer is unknown, so the test skips instead of guessing.
    const char* expected = std::getenv("TRAILCFG_EXPECT_CHINESE_PRC");
    if (expected == nullptr) GTEST_SKIP() << "run by CTest with a chosen system locale";
    // The value "1" means a Chinese (PRC) system locale is expected; any other value means it is
    // not.
    EXPECT_EQ(sys::HostSystem().systemLanguageIsChinesePrc(), std::string(expected) == "1");
}
#endif

TEST(HostSystem, WorkingDirectoryAndClock) {
    sys::HostSystem host;
    const std::optional<std::string> directory = host.workingDirectory();
    ASSERT_TRUE(directory.has_value());
#ifdef _WIN32
    wchar_t expected[MAX_PATH] = {};
    // GetCurrentDirectoryW returns 0 on failure, so a zero here means there is nothing to compare
    // against.
    ASSERT_NE(GetCurrentDirectoryW(MAX_PATH, expected), 0u);
    // The result is built into a path from a u8string so that it is read as UTF-8. Folder names
    // outside ASCII then compare equal to the wide-character answer.
    EXPECT_EQ(std::filesystem::path(std::u8string(directory->begin(), directory->end())),
              std::filesystem::path(expected));
#else
    EXPECT_EQ(*directory, std::filesystem::current_path().string());
#endif
    const LocalTime now = host.localTime();
    // The clock's exact value cannot be known, so only loose bounds are checked: a recent year and
    // a month from 1 to 12.
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    // DaysInMonth supplies the month's real length, so a day such as 31 in April would fail this
    // check.
    EXPECT_TRUE(now.day >= 1 && now.day <= DaysInMonth(now.year, now.month));
}

}  // namespace
