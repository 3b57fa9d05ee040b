// The field rules are the one place of every bound: both edges of each
// typed and stored bound, through the Parameter page and through the reader
// of profiles and the tool's JSON, which must take and store the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "menu_dat/menu_fields.h"
#include "pages/four_g_state.h"
#include "pages/param_page.h"
#include "profile/profile.h"
#include "cfg_bin/send_fields.h"
#include "support/page_test.h"

namespace {

using P = ParamPage;

// A string the reader is given for one field.
profile::Json Document(const FieldRule& rule, const profile::Json& value) {
    profile::Json document = profile::Json::object();
    profile::Json element = value;
    if (rule.count > 1) {
        element = profile::Json::array();
        for (int i = 0; i < rule.count; ++i) {
            element.push_back(i == 0 ? value : rule.isText() ? profile::Json("") : profile::Json(0));
        }
    }
    if (rule.group == nullptr) {
        document[rule.name] = element;
    } else {
        document[rule.group][rule.name] = element;
    }
    return document;
}

// What the reader makes of one value of a field: nothing when refused, else
// the record and the cut keys.
struct Read {
    bool taken = false;
    SendSet send{};
    MenuRecord menu{};
    profile::CutKeys cuts;
};

Read ReadSend(const FieldRule& rule, const profile::Json& value) {
    Read read;
    bool box = false;
    SetDefaultSendSet(read.send);
    read.send.byOperatorCountry = kManualOperator;  // any operator index goes with it
    read.taken = static_cast<bool>(profile::ApplySendSettingsJson(Document(rule, value), read.send, box, &read.cuts));
    return read;
}

Read ReadMenu(const FieldRule& rule, const profile::Json& value) {
    Read read;
    int zone = -1;
    read.taken = static_cast<bool>(profile::ApplyCameraMenuJson(Document(rule, value), read.menu, zone));
    return read;
}

std::string Key(const FieldRule& rule) {
    return rule.group == nullptr ? std::string(rule.name) : std::string(rule.group) + "." + rule.name;
}

std::string StoredString(const FieldRule& rule, const uint8_t* record) {
    const char* at = reinterpret_cast<const char*>(record + rule.offset);
    return std::string(at, strnlen(at, rule.size));
}

int64_t StoredNumber(const FieldRule& rule, const uint8_t* record) { return profile::ReadNumber(rule, record); }

// Both edges of every number's range and of every string's typing limit; a
// string is stored as its page stores it, and said to be cut when it is.
void CheckEdges(const FieldRule& rule, Read (*read)(const FieldRule&, const profile::Json&),
                const uint8_t* (*bytes)(const Read&)) {
    SCOPED_TRACE(Key(rule));
    if (rule.isText()) {
        const std::string typed(static_cast<std::size_t>(rule.typed), 'x');
        const Read longest = read(rule, typed);
        ASSERT_TRUE(longest.taken);
        EXPECT_EQ(StoredString(rule, bytes(longest)), typed.substr(0, static_cast<std::size_t>(rule.stored)));
        EXPECT_EQ(longest.cuts.size(), rule.stored < rule.typed ? 1u : 0u);
        EXPECT_FALSE(read(rule, typed + "x").taken);
        EXPECT_LE(rule.stored, rule.typed);
        EXPECT_LE(rule.typed, static_cast<int>(rule.size) - 1);
        return;
    }
    for (int64_t edge : {rule.min, rule.max}) {
        const Read inside = read(rule, edge);
        ASSERT_TRUE(inside.taken) << edge;
        EXPECT_EQ(StoredNumber(rule, bytes(inside)), edge);
    }
    EXPECT_FALSE(read(rule, rule.min - 1).taken);
    EXPECT_FALSE(read(rule, rule.max + 1).taken);
    EXPECT_LE(rule.min, rule.typedMin);
    if (rule.typed > 0) {
        EXPECT_LE(rule.typedMax, MaxOfDigits(rule.typed));
    }
}

TEST(FieldRules, TheReaderTakesAndStoresBothEdgesOfEveryBound) {
    for (const FieldRule& rule : kSendFields) {
        if (rule.min == rule.max) continue;  // the structure flag: one value
        CheckEdges(rule, ReadSend, [](const Read& r) { return reinterpret_cast<const uint8_t*>(&r.send); });
    }
    for (const FieldRule& rule : kMenuFields) {
        CheckEdges(rule, ReadMenu, [](const Read& r) { return reinterpret_cast<const uint8_t*>(&r.menu); });
    }
}

// The Parameter page's text fields and the record field each edits.
struct PageField {
    const char* key;
    const char* channel;
    bool manual;  // access-point fields take typing only in manual mode
    int control;
    friend void PrintTo(const PageField& c, std::ostream* os) { *os << c.key; }
};

const PageField kPageFields[] = {
    {"sSmtpSet.sz3GSmtpApN", "FTP", true, P::kApn},
    {"sSmtpSet.sz3GSmtpAccount", "Camera Cloud System", true, P::kApnAccount},
    {"sSmtpSet.sz3GSmtpPassword", "Email", true, P::kApnPassword},
    {"sSmtpSet.szServer", "Email", false, P::kMailServer},
    {"sSmtpSet.szAddr", "Email", false, P::kMailAddress},
    {"sSmtpSet.szPassword", "Email", false, P::kMailPassword},
    {"sFtpSet.szServer", "FTP", false, P::kFtpServer},
    {"sFtpSet.szUserName", "FTP", false, P::kFtpUser},
    {"sFtpSet.szPassword", "FTP", false, P::kFtpPassword},
    {"sFtpSet.szFtpDir", "FTP", false, P::kDir},
    {"sFenCloudSet.szAppKey", "Camera Cloud System", false, P::kFtpServer},
    {"sFenCloudSet.szAppSecret", "Camera Cloud System", false, P::kFtpPort},
    {"sFenCloudSet.szSimCardNum", "Camera Cloud System", false, P::kFtpUser},
};

class PageAndReaderAgree : public testing_support::PageTest, public testing::WithParamInterface<PageField> {
protected:
    ui::Dialog& d() override { return page_->dialog(); }
    std::unique_ptr<ParamPage> page_;
};

// Typed one past its limit, a field keeps the limit's characters; "Next
// Page" stores what the reader stores of the same text.
TEST_P(PageAndReaderAgree, OnTheTypingLimitAndTheStoredWidth) {
    const PageField& c = GetParam();
    const std::string key = c.key;
    const auto dot = key.find('.');
    const FieldRule* rule = profile::FindField(profile::SendSetLayout(), key.substr(0, dot), key.substr(dot + 1));
    ASSERT_NE(rule, nullptr);
    const char digit = '7';  // the SIM card number takes digits only
    const std::string typed(static_cast<std::size_t>(rule->typed), digit);

    page_ = std::make_unique<ParamPage>(port_);
    page_->open();
    pickText(P::kChannel, c.channel);
    if (c.manual) pickText(P::kSource, "Manual Input");
    if (c.control == P::kDir) pickText(P::kDirType, "Specify");
    EXPECT_EQ(d().control(c.control).limit, rule->typed);
    d().replace(c.control, "");
    d().type(c.control, typed + digit);
    EXPECT_EQ(d().text(c.control), typed);
    d().click(P::kNext);
    ASSERT_TRUE(d().ended());

    const Read read = ReadSend(*rule, typed);
    ASSERT_TRUE(read.taken);
    const std::string stored = StoredString(*rule, reinterpret_cast<const uint8_t*>(&read.send));
    EXPECT_EQ(StoredString(*rule, reinterpret_cast<const uint8_t*>(&g_sSendSet)), stored);
    EXPECT_EQ(stored.size(), static_cast<std::size_t>(rule->stored));
}

INSTANTIATE_TEST_SUITE_P(ParamPage, PageAndReaderAgree, testing::ValuesIn(kPageFields),
                         [](const auto& info) {
                             std::string name = info.param.key;
                             name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
                             return name;
                         });

// Every string whose page stores less than it lets a user type is in the
// table above: no such bound goes untested.
TEST(FieldRules, EveryCutStringHasItsPageField) {
    for (const FieldRule& rule : kSendFields) {
        if (!rule.isText() || rule.stored == rule.typed) continue;
        bool found = false;
        for (const PageField& field : kPageFields) found = found || Key(rule) == field.key;
        EXPECT_TRUE(found) << Key(rule);
    }
}

}  // namespace
