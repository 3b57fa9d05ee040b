// Texts that more than one page shows.
#pragma once

#include "text/language.h"

namespace txt {

// Title of the boxes for a refusal, a failure or a risky question; kNotice is the title after
// success.
inline constexpr TextPair kWarning{"警告", "Warning"};
inline constexpr TextPair kNotice{"通知", "Notice"};
inline constexpr TextPair kGenerateSuccess{"成功生成配置文件!", "Generate Success!"};
// "\r\n" splits each language's message into the same two lines: the outcome, then the cause.
inline constexpr TextPair kGenerateWriteFailed{"未生成配置文件！\r\n无法写入保存路径。",
                                               "Generate failed!\r\nThe file could not be written to the save path."};
inline constexpr TextPair kInputOutOfRange{"输入内容超出范围！", "The input is out of range!"};
inline constexpr TextPair kSavePath{"保存路径", "Save Path"};
inline constexpr TextPair kBrowse{"浏览", "Browse"};
inline constexpr TextPair kGenerate{"生成配置", "Generate"};
// The same two entries in both languages.
inline constexpr const char* kLanguageNames[2] = {"中文", "English"};
// Shared by the Camera page's switch lists, where Time Stamp and Time Lapse put On at position 0.
inline constexpr TextPair kOff{"关", "Off"};
inline constexpr TextPair kOn{"开", "On"};

}  // namespace txt
