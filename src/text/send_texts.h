// Texts of the Send page ("4G Send Settings"). "Save Path", "Browse" and
// "Generate" are in common_texts.h.
#pragma once

#include <string>
#include <vector>

#include "text/language.h"

namespace txt {

inline constexpr TextPair kSendTitle{"4G发送设置", "4G Send Settings"};
inline constexpr TextPair kPreviousPage{"上一页", "Previous Page"};

// Recipients.
inline constexpr TextPair kToDestination{"发往目的地", "To Destination"};
inline constexpr TextPair kPhoneNumber1{"手机号码1", "Phone Number 1"};
inline constexpr TextPair kPhoneNumber2{"手机号码2", "Phone Number 2"};
inline constexpr TextPair kEmailAddress1{"邮件地址1", "Email Address1"};
inline constexpr TextPair kEmailAddress2{"邮件地址2", "Email Address2"};

// Coordinates.
inline constexpr TextPair kCoordinate{"坐标", "Coordinate"};
inline constexpr TextPair kLongitude{"经度", "Longitude"};
inline constexpr TextPair kLatitude{"纬度", "Latitude"};
inline constexpr TextPair kDirection{"方向", "Direction"};
inline constexpr TextPair kDegree{"度", "Degree"};
inline constexpr TextPair kMinute{"分", "Minute"};
inline constexpr TextPair kSecond{"秒", "Second"};
// Two-entry list blocks (entry k at language * 2 + k, see ListEntry).
inline constexpr const char* kLongitudeDirList[4] = {"东", "西", "E", "W"};
inline constexpr const char* kLatitudeDirList[4] = {"北", "南", "N", "S"};

// Image size and send mode.
inline constexpr TextPair kSendImageSize{"发送图片大小", "Send Image Size"};
inline constexpr const char* kImageSizeList[4] = {"大图", "小图", "Full Image", "Thumbnail"};
inline constexpr TextPair kMaxSentNum{"最大发送数量", "Max Sent Num"};
inline constexpr TextPair kPerDay{"/天", "/Day"};
inline constexpr TextPair kSendModeGroup{"发送方式", "Send Mode"};
inline constexpr TextPair kSendModeLabel{"4G发送方式", "4G Send Mode"};
inline constexpr const char* kSendModeList[4] = {"立即发送", "每天集中发送", "Send Immediately",
                                                 "Daily Send"};
inline constexpr TextPair kDailySendTime{"集中发送时间", "Daily Send Time"};

// Remote control.
inline constexpr TextPair kRemoteControl{"遥控", "Remote Control"};
inline constexpr TextPair kRemoteInterval{"遥控间隔时间", "Remote Interval"};
inline constexpr TextPair kRemoteOff{"关闭遥控", "Remote Off"};
inline constexpr TextPair kCommandBox{"不使用22,60,61命令", "Do not use 22,60,61 command"};
inline constexpr TextPair kRemotePhoneNumber{"遥控手机号码", "Remote Phone Number"};
inline constexpr TextPair kRemoteReceiverEmail{"遥控接收邮箱", "Remote Receiver Email"};
inline constexpr TextPair kRemotePhoneHint{"^ 发遥控命令", "^ Send remote commands"};
inline constexpr TextPair kRemoteEmailHint{"^ 接收遥控请求/拍摄的图像",
                                           "^ Receive remote control request/shot image"};

// "00 o'clock" .. "23 o'clock" / "00点钟" .. "23点钟" (24 entries).
std::vector<std::string> DailySendTimeList(int language);
// "Remote Off", "01 Hours" .. "24 Hours" / "关闭遥控", "01小时" .. "24小时"
// (25 entries; position n is n hours).
std::vector<std::string> RemoteIntervalList(int language);

}  // namespace txt
