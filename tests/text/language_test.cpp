#include "text/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

[[maybe_unused]] void setVar(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

[[maybe_unused]] void unsetVar(const char* name) {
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
            unsetVar(kVariables[i]);
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i])
                setVar(kVariables[i], saved_[i]->c_str());
            else
                unsetVar(kVariables[i]);
        }
    }
    std::optional<std::string> saved_[3];
};

TEST_F(LocaleEnvTest, NothingSetMeansNotChinese) { EXPECT_FALSE(SystemLanguageIsChinesePrc()); }

TEST_F(LocaleEnvTest, LangAloneDecides) {
    setVar("LANG", "zh_CN.UTF-8");
    EXPECT_TRUE(SystemLanguageIsChinesePrc());
    setVar("LANG", "zh_TW.UTF-8");
    EXPECT_FALSE(SystemLanguageIsChinesePrc());
}

TEST_F(LocaleEnvTest, LcMessagesOverridesLang) {
    setVar("LANG", "en_US.UTF-8");
    setVar("LC_MESSAGES", "zh_CN");
    EXPECT_TRUE(SystemLanguageIsChinesePrc());
    setVar("LANG", "zh_CN");
    setVar("LC_MESSAGES", "C");
    EXPECT_FALSE(SystemLanguageIsChinesePrc());
}

TEST_F(LocaleEnvTest, LcAllOverridesBoth) {
    setVar("LANG", "zh_CN");
    setVar("LC_MESSAGES", "zh_CN");
    setVar("LC_ALL", "en_GB.UTF-8");
    EXPECT_FALSE(SystemLanguageIsChinesePrc());
    setVar("LANG", "C");
    setVar("LC_MESSAGES", "C");
    setVar("LC_ALL", "zh_CN.GB18030");
    EXPECT_TRUE(SystemLanguageIsChinesePrc());
}

TEST_F(LocaleEnvTest, EmptyVariableIsSkipped) {
    setVar("LC_ALL", "");
    setVar("LANG", "zh_CN.UTF-8");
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
