// Texts of the Camera setup page (Chinese first, English second). Lists are
// one pair per entry; lists that read the same in both languages are plain
// strings.
#pragma once

#include <string>

#include "text/language.h"

namespace txt {

inline constexpr TextPair kCameraTitle{"相机设置", "Camera Setup"};

// Item captions, in the page's order.
inline constexpr TextPair kMode{"模式", "Mode"};
inline constexpr TextPair kImageSize{"图像尺寸", "Image Size"};
inline constexpr TextPair kVideoSize{"录像尺寸", "Video Size"};
inline constexpr TextPair kPictureNumber{"拍摄张数", "Picture Number"};
inline constexpr TextPair kTimeStamp{"时间戳", "Time Stamp"};
inline constexpr TextPair kSenseLevel{"灵敏度", "Sense Level"};
inline constexpr TextPair kSidePir{"侧面PIR", "Side PIR"};
inline constexpr TextPair kVideoLength{"录像长度", "Video Length"};
inline constexpr TextPair kInterval{"间隔时间", "Interval"};
inline constexpr TextPair kDateFormat{"日期格式", "Date Format"};
inline constexpr TextPair kBeepSound{"按键音", "Beep Sound"};
inline constexpr TextPair kSdCycle{"循环存储", "SD Cycle"};
inline constexpr TextPair kMenuLanguage{"语言", "Language"};
inline constexpr TextPair kTimeZone{"时区", "Time Zone"};
inline constexpr TextPair kSetClock{"设置时间", "Set Clock"};
inline constexpr TextPair kTimer1{"定时设置1", "Timer1"};
inline constexpr TextPair kTimer2{"定时设置2", "Timer2"};
inline constexpr TextPair kSerialNumber{"序列号", "Serial Number"};
inline constexpr TextPair kTimeLapse{"定时拍摄", "Time Lapse"};
inline constexpr TextPair kStart{"开始", "Start"};
inline constexpr TextPair kEnd{"结束", "End"};
inline constexpr TextPair kDefault{"出厂设置", "Default"};

// Unit texts (Video Length, Interval, timers, time lapse).
inline constexpr TextPair kUnitHour{"小时", "Hour"};
inline constexpr TextPair kUnitMin{"分钟", "Min"};
inline constexpr TextPair kUnitSec{"秒钟", "Sec"};

// The "Time Zone" caption's own colour: red 34, green 96, blue 217.
inline constexpr unsigned kTimeZoneColor = 0x2260D9;

// Lists.
inline constexpr TextPair kModeList[3] = {
    {"拍照", "Camera"}, {"录像", "Video"}, {"拍照+录像", "Camera+Video"}};
inline constexpr const char* kCameraImageSizeList[3] = {"12 MP", "5 MP", "2 MP"};
inline constexpr const char* kVideoSizeList[3] = {"1440x1080", "720P", "VGA"};
inline constexpr TextPair kPictureNumberList[3] = {
    {"01 张", "01 Photo"}, {"02 张", "02 Photos"}, {"03 张", "03 Photos"}};
// Time Stamp, Side PIR, Beep Sound, SD Cycle, the timers, the serial number
// and the time lapse use kOff / kOn (common_texts.h); Time Stamp and Time
// Lapse list "On" first (position 0 means on there).
inline constexpr TextPair kSenseLevelList[4] = {
    {"正常", "Normal"}, {"高", "High"}, {"低", "Low"}, {"关闭", "Off"}};
inline constexpr TextPair kVideoLengthAuto{"自动", "Auto"};
inline constexpr TextPair kIntervalUnitList[2] = {{"秒钟", "Sec"}, {"分钟", "Min"}};
inline constexpr TextPair kDateFormatList[3] = {
    {"年月日", "YYMMDD"}, {"日月年", "DDMMYY"}, {"月日年", "MMDDYY"}};
inline constexpr TextPair kMenuLanguageList[14] = {
    {"简体中文", "Chinese"}, {"英语", "English"},  {"德语", "German"},        {"芬兰语", "Finnish"},
    {"意大利语", "Italian"}, {"法语", "French"},   {"匈牙利语", "Hungarian"}, {"斯洛文尼亚语", "Slovenian"},
    {"捷克语", "Czech"},     {"日语", "Japanese"}, {"丹麦语", "Danish"},      {"荷兰语", "Dutch"},
    {"俄语", "Russian"},     {"波兰语", "Polish"}};
inline constexpr TextPair kSetClockList[3] = {{"自动获取", "Auto"}, {"手动输入", "Input"}, {"关闭", "Off"}};
// Time-zone entries: "UTC-%02d" with the negated offset below zero,
// "UTC+%02d" from zero up.
inline constexpr const char* kTimeZoneNegativeFormat = "UTC-%02d";
inline constexpr const char* kTimeZonePositiveFormat = "UTC+%02d";
// The time-zone list: index 0..24 is the UTC offset + 12 hours.
inline constexpr int kTimeZoneCount = 25;
// The caption of time-zone index 0..24 ("UTC-12" .. "UTC+12"); "" for an
// index the list does not have.
std::string TimeZoneCaption(int index);
// Separators between the clock fields.
inline constexpr const char* kDateSeparator = "/";
inline constexpr const char* kTimeSeparator = ":";

// Message after Default.
inline constexpr TextPair kDefaultSuccess{"出厂设置完成，成功生成配置文件!",
                                          "Default setting and generate success!"};

}  // namespace txt
