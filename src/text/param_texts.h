// Texts of the Parameter page ("4G Parameter Settings").
//
// Lists whose entries depend on the language are stored as one block per
// language, Chinese block first: entry k of a two-entry list is at
// language * 2 + k, entry k of the send channel list at language * 5 + k.
#pragma once

#include <string>
#include <vector>

#include "text/language.h"

namespace txt {

inline constexpr TextPair kParamTitle{"4G参数设置", "4G Parameter Settings"};

// Send channel list.
inline constexpr TextPair kSendOptionsLabel{"4G发送选项", "4G Send Options"};
// Five entries per language, the position being bySendBy; position 1 is the
// MMS entry, which the Parameter page never offers.
inline constexpr const char* kSendChannelBlocks[10] = {
    "关闭4G",   "彩信", "邮件",  "FTP", "相机云系统",           // Chinese
    "Close 4G", "MMS",  "Email", "FTP", "Camera Cloud System",  // English
};

// Operator parameter source.
inline constexpr TextPair kParamOptionsLabel{"4G参数设置", "4G Parameter Options"};
inline constexpr const char* kOperatorSourceList[4] = {"选择运营商参数", "手动输入", "Select Operator",
                                                       "Manual Input"};

inline constexpr TextPair kOperatorGroup{"运营商选择", "Operator Selection"};
inline constexpr TextPair kCountryLabel{"国家", "Country"};
inline constexpr TextPair kOperatorLabel{"运营商", "Operator"};
// The single entry of the country and operator lists in manual mode.
inline constexpr TextPair kOthers{"其他", "Others"};

// MMS parameters.
inline constexpr TextPair kMmsGroup{"彩信参数", "MMS Parameters"};
inline constexpr TextPair kMmsUrl{"网址", "URL"};
inline constexpr TextPair kMmsGateway{"网关", "Gateway"};
inline constexpr TextPair kMmsPort{"端口", "Port"};
inline constexpr TextPair kMmsAccount{"帐号", "Account"};
inline constexpr TextPair kMmsPassword{"密码", "Password"};
// The bearer list reads the same in both languages.
inline constexpr const char* kBearerList[2] = {"APN", "CSD"};

// The shared FTP / camera cloud group: caption and its first three labels
// in each look.
inline constexpr TextPair kFtpGroup{"FTP设置", "FTP Settings"};
inline constexpr TextPair kFtpLookLabels[3] = {
    {"服务器", "Server"},
    {"端口", "Port"},
    {"用户名", "User Name"},
};
inline constexpr TextPair kCloudGroup{"相机云系统参数", "Camera Cloud System Parameters"};
inline constexpr TextPair kCloudLookLabels[3] = {
    {"注册的邮箱", "Registered mail"},
    {"登录密码", "Login Password"},
    {"SIM卡电话号码", "SIM card phone number"},
};
// Fourth label and the directory group, normal and with the factory test on.
inline constexpr TextPair kFourthLabel{"密码", "Password"};
inline constexpr TextPair kFourthLabelFactory{"网址", "URL"};
inline constexpr TextPair kDirGroup{"上传到的FTP目录(必须已存在)", "Upload to FTP directory (must exist)"};
inline constexpr TextPair kDirGroupFactory{"工厂测试", "FactoryTest"};
inline constexpr const char* kFtpDirTypeList[4] = {"根目录", "指定目录", "Root", "Specify"};
// The factory test switch's captions are never translated.
inline constexpr const char* kFactoryDebug = "Factory Debug";
inline constexpr const char* kFactoryPortLabel = "端口:";

// Network and mail parameters.
inline constexpr TextPair kNetMailGroup{"网络设置, 邮件参数", "Network Settings, Mail Parameters"};
inline constexpr TextPair kNetworkGroup{"4G网络设置", "4G Network Settings"};
inline constexpr TextPair kNetworkApn{"APN", "APN"};
inline constexpr TextPair kNetworkAccount{"帐号", "Account"};
inline constexpr TextPair kNetworkPassword{"密码", "Password"};
inline constexpr TextPair kSenderGroup{"发件箱设置", "Sender Settings"};
inline constexpr TextPair kSenderServer{"服务器", "Server"};
inline constexpr TextPair kSenderPort{"端口", "Port"};
inline constexpr TextPair kSenderAddress{"邮件地址", "Email Address"};
inline constexpr TextPair kSenderAccount{"帐号", "Account"};
inline constexpr TextPair kSenderPassword{"密码", "Password"};

inline constexpr TextPair kNextPage{"下一页", "Next Page"};

// Language index 0 is Chinese; any other value selects English (as Tr does).
constexpr int LanguageBlock(int language) { return language == 0 ? 0 : 1; }

// Entry k (0 or 1) of a two-entry list block.
constexpr const char* ListEntry(const char* const (&block)[4], int language, int k) {
    return block[LanguageBlock(language) * 2 + k];
}

// Entry of the five-entry send channel block at position (0..4, bySendBy).
constexpr const char* SendChannelEntry(int language, int position) {
    return kSendChannelBlocks[LanguageBlock(language) * 5 + position];
}

// The Parameter page's channel list: positions 0, 2, 3, 4 of the block.
std::vector<std::string> ParamChannelList(int language);

}  // namespace txt
