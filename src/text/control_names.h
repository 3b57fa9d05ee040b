// What a screen reader announces for the controls whose caption does not
// say what they hold (a field named only by its group, a list followed by
// its unit, a list without a caption). Controls with a caption of their own
// (a label naming them, a button) are announced by it.
#pragma once

#include "text/language.h"

namespace txt {

// Main window.
inline constexpr TextPair kNameInterfaceLanguage{"界面语言", "Interface Language"};
// Spoken for the camera model list, which has no label naming it.
inline constexpr TextPair kNameCameraModel{"相机型号", "Camera Model"};

// Camera setup page.
inline constexpr TextPair kNameIntervalUnit{"间隔时间单位", "Interval unit"};
// Names the list of how the clock is set (Auto, Input, Off), which follows the Set Clock caption.
inline constexpr TextPair kNameClockMode{"设置时间方式", "Clock mode"};
// One name per clock field, in the order year, month, day, hour, minute, second; index i names the
// i-th field.
inline constexpr TextPair kNameClockFields[6] = {{"年", "Year"}, {"月", "Month"},  {"日", "Day"},
                                                 {"时", "Hour"}, {"分", "Minute"}, {"秒", "Second"}};
// Element 0 is the on/off list; elements 1 to 4 are the start hour, start minute, end hour and end
// minute fields, in that order.
inline constexpr TextPair kNameTimer1[5] = {{"定时设置1开关", "Timer1 switch"},
                                            {"定时设置1开始小时", "Timer1 start hour"},
                                            {"定时设置1开始分钟", "Timer1 start minute"},
                                            {"定时设置1结束小时", "Timer1 end hour"},
                                            {"定时设置1结束分钟", "Timer1 end minute"}};
// Same shape and order as kNameTimer1, for the second timer.
inline constexpr TextPair kNameTimer2[5] = {{"定时设置2开关", "Timer2 switch"},
                                            {"定时设置2开始小时", "Timer2 start hour"},
                                            {"定时设置2开始分钟", "Timer2 start minute"},
                                            {"定时设置2结束小时", "Timer2 end hour"},
                                            {"定时设置2结束分钟", "Timer2 end minute"}};
// Names the on/off list in front of the serial digits.
inline constexpr TextPair kNameSerialSwitch{"序列号开关", "Serial number switch"};
// Four entries, one per character of the four-character serial number, first to last.
inline constexpr TextPair kNameSerialDigits[4] = {{"序列号第1位", "Serial number digit 1"},
                                                  {"序列号第2位", "Serial number digit 2"},
                                                  {"序列号第3位", "Serial number digit 3"},
                                                  {"序列号第4位", "Serial number digit 4"}};
// The switch first, then the hour, minute and second of the time-lapse period.
inline constexpr TextPair kNameTimeLapse[4] = {{"定时拍摄开关", "Time lapse switch"},
                                               {"定时拍摄小时", "Time lapse hour"},
                                               {"定时拍摄分钟", "Time lapse minute"},
                                               {"定时拍摄秒钟", "Time lapse second"}};
// Same words as kSavePath in common_texts.h, spoken for the path field itself.
inline constexpr TextPair kNameSavePath{"保存路径", "Save Path"};

// Parameter page.
inline constexpr TextPair kName4gApn[3] = {{"4G APN", "4G APN"}, {"4G帐号", "4G account"}, {"4G密码", "4G password"}};
// Server, port, address, account and password, in the order the mail fields stand.
inline constexpr TextPair kNameSender[5] = {{"邮件服务器", "Mail server"},
                                            {"邮件端口", "Mail port"},
                                            {"邮件地址", "Email address"},
                                            {"邮件帐号", "Mail account"},
                                            {"邮件密码", "Mail password"}};
// Seven names, one for each MMS field, from URL to password.
inline constexpr TextPair kNameMms[7] = {{"彩信网址", "MMS URL"},         {"彩信承载方式", "MMS bearer"},
                                         {"彩信APN", "MMS APN"},          {"彩信网关", "MMS gateway"},
                                         {"彩信端口", "MMS port"},        {"彩信帐号", "MMS account"},
                                         {"彩信密码", "MMS password"}};
// Names the Root/Specify list; kNameFtpDir names the directory field beside it.
inline constexpr TextPair kNameFtpDirType{"FTP目录类型", "FTP directory type"};
inline constexpr TextPair kNameFtpDir{"FTP目录", "FTP directory"};

// Send page.
inline constexpr TextPair kNameLongitude[4] = {{"经度方向", "Longitude direction"},
                                               {"经度度数", "Longitude degree"},
                                               {"经度分", "Longitude minute"},
                                               {"经度秒", "Longitude second"}};
// Same order as kNameLongitude: direction (N or S), then degrees, minutes and seconds.
inline constexpr TextPair kNameLatitude[4] = {{"纬度方向", "Latitude direction"},
                                              {"纬度度数", "Latitude degree"},
                                              {"纬度分", "Latitude minute"},
                                              {"纬度秒", "Latitude second"}};

}  // namespace txt
