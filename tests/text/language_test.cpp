#include "text/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

[[maybe_unused]] void SetVar(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

[[maybe_unused]] void UnsetVar(const char* name) {
#ifdef _WIN32
    _putenv_s(name, "");
#else
    unsetenv(name);
#endif
}

struct LocaleCase {
    const char* name;
    bool chinesePrc;
};

TEST(LocaleChoice, OnlyZhCnWithOptionalCodesetOrModifierIsChinesePrc) {
    const LocaleCase cases[] = {
        {"zh_CN", true},   {"zh_CN.UTF-8", true}, {"zh_CN.GB18030", true},
        {"zh_CN@x", true}, {"zh_TW", false},      {"zh_HK", false},
        {"zh", false},     {"zh_CNX", false},     {"en_US.UTF-8", false},
        {"C", false},      {"", false},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(IsChinesePrcLocaleName(c.name), c.chinesePrc) << '"' << c.name << '"';
}

#ifndef _WIN32
// Sets LC_ALL, LC_MESSAGES and LANG for one test and restores them after.
class LocaleEnvTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kVariables[i]);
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

TEST_F(LocaleEnvTest, NothingSetMeansNotChinese) { EXPECT_FALSE(SystemLanguageIsChinesePrc()); }

TEST_F(LocaleEnvTest, LangAloneDecides) {
    SetVar("LANG", "zh_CN.UTF-8");
    EXPECT_TRUE(SystemLanguageIsChinesePrc());
    SetVar("LANG", "zh_TW.UTF-8");
    EXPECT_FALSE(SystemLanguageIsChinesePrc());
}

TEST_F(LocaleEnvTest, LcMessagesOverridesLang) {
    SetVar("LANG", "en_US.UTF-8");
    SetVar("LC_MESSAGES", "zh_CN");
    EXPECT_TRUE(SystemLanguageIsChinesePrc());
    SetVar("LANG", "zh_CN");
    SetVar("LC_MESSAGES", "C");
    EXPECT_FALSE(SystemLanguageIsChinesePrc());
}

TEST_F(LocaleEnvTest, LcAllOverridesBoth) {
    SetVar("LANG", "zh_CN");
    SetVar("LC_MESSAGES", "zh_CN");
    SetVar("LC_ALL", "en_GB.UTF-8");
    EXPECT_FALSE(SystemLanguageIsChinesePrc());
    SetVar("LANG", "C");
    SetVar("LC_MESSAGES", "C");
    SetVar("LC_ALL", "zh_CN.GB18030");
    EXPECT_TRUE(SystemLanguageIsChinesePrc());
}

TEST_F(LocaleEnvTest, EmptyVariableIsSkipped) {
    SetVar("LC_ALL", "");
    SetVar("LANG", "zh_CN.UTF-8");
    EXPECT_TRUE(SystemLanguageIsChinesePrc());
}

#else
// Windows decides by the system's default language alone. CTest runs this
// under Wine once with a Chinese (PRC) and once with a Chinese (Taiwan)
// system locale and says which through TRAILCFG_EXPECT_CHINESE_PRC.
TEST(SystemLanguage, ChinesePrcOnlyForTheSystemLanguage0x0804) {
    const char* expected = std::getenv("TRAILCFG_EXPECT_CHINESE_PRC");
    if (expected == nullptr) GTEST_SKIP() << "run by CTest with a chosen system locale";
    EXPECT_EQ(SystemLanguageIsChinesePrc(), std::string(expected) == "1");
}
#endif

}  // namespace
