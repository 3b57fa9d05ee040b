// Texts of setting up several cameras from a camera list, card after card.
#pragma once

#include "text/language.h"

namespace txt {

// Where a problem of the camera list is. %s: line, column, the problem.
inline constexpr TextPair kListAtColumn{"第%s行，%s列：%s", "Line %s, column %s: %s"};
// %s: line, the problem.
inline constexpr TextPair kListAtLine{"第%s行：%s", "Line %s: %s"};

inline constexpr TextPair kListUnreadable{"无法读取相机列表。", "The camera list could not be read."};
inline constexpr TextPair kListNotUtf8{"相机列表不是UTF-8文本。", "The camera list is not UTF-8 text."};
inline constexpr TextPair kListNoCameras{"相机列表中没有相机。", "The camera list holds no camera."};
// %s: the line of the opening quote.
inline constexpr TextPair kListUnclosedQuote{"第%s行的引号没有结束。", "The quote on line %s is never closed."};
inline constexpr TextPair kListUnknownColumn{
    "未知的列；列名为name、serial、longitude、latitude、sim",
    "unknown column; the columns are name, serial, longitude, latitude, sim"};
inline constexpr TextPair kListRepeatedColumn{"此列出现了两次", "this column is there twice"};
inline constexpr TextPair kListMissingColumn{"缺少此列（name和serial是必需的）",
                                             "the column is missing (name and serial are needed)"};
// %s: the row's fields, the header's.
inline constexpr TextPair kListFieldCount{"此行有%s个字段，标题行有%s个", "the row has %s fields, the header %s"};
inline constexpr TextPair kListEmptyName{"每台相机都需要一个名称", "every camera needs a name"};
inline constexpr TextPair kListBadSerial{"编号为4个字符，每个为0–9或A–Z",
                                         "the serial number is 4 characters, each 0-9 or A-Z"};
inline constexpr TextPair kListBadLongitude{
    "经度写作方向、度、分、秒（E 120 05 06，W为西），或写作十进制度数（-120.085）；最大180度",
    "a longitude is a direction, degrees, minutes and seconds (E 120 05 06, W for west) or decimal "
    "degrees (-120.085); at most 180 degrees"};
inline constexpr TextPair kListBadLatitude{
    "纬度写作方向、度、分、秒（N 30 15 00，S为南），或写作十进制度数（-30.25）；最大90度",
    "a latitude is a direction, degrees, minutes and seconds (N 30 15 00, S for south) or decimal "
    "degrees (-30.25); at most 90 degrees"};
// %s: the most digits.
inline constexpr TextPair kListBadSim{"SIM卡号最多%s位数字", "the SIM number is at most %s digits"};
// %s: the line of the first use.
inline constexpr TextPair kListRepeatedName{"此名称已在第%s行使用", "the name is already used on line %s"};
inline constexpr TextPair kListRepeatedSerial{"此编号已在第%s行使用", "the serial number is already used on line %s"};

// The card run. %s: the camera's number, the count, its name.
inline constexpr TextPair kRunWaiting{"请插入第%s台相机（共%s台，%s）的存储卡。",
                                      "Insert the card for camera %s of %s (%s)."};
inline constexpr TextPair kRunPresentCards{"运行开始前已插入的存储卡不会被写入：请取出后重新插入。",
                                           "A card that was in before the run started is not written: remove it and "
                                           "insert it again."};
// ... then the card.
inline constexpr TextPair kRunWriting{"正在将第%s台相机（共%s台，%s）的设置写入%s……",
                                      "Writing camera %s of %s (%s) onto %s..."};
inline constexpr TextPair kRunReady{"第%s台相机（共%s台，%s）已设置好：请取出存储卡并插入下一张。",
                                    "Camera %s of %s (%s) is ready: remove the card and insert the next."};
// ... then the card and the cause.
inline constexpr TextPair kRunFailed{"第%s台相机（共%s台，%s）未能写入%s：%s。请再插入一张存储卡。",
                                     "Camera %s of %s (%s) could not be written onto %s: %s. Insert a card again."};
// %s: the camera's number and name.
inline constexpr TextPair kRunAlreadyWritten{"这张存储卡在本次运行中已写入（第%s台相机，%s），不会再次写入：请插入下一张。",
                                             "This card was written in this run (camera %s, %s) and is not written "
                                             "again: insert the next card."};
inline constexpr TextPair kRunHoldsCamera{"这张存储卡上有第%s台相机（%s）的文件，将被替换。",
                                          "This card holds the files of camera %s (%s); they are replaced."};
// %s: the volume.
inline constexpr TextPair kRunNotCard{"%s不是相机能读取的FAT或exFAT存储卡，不会写入。",
                                      "%s is not a FAT or exFAT memory card the camera reads; nothing is written on it."};
// %s: cameras set up, the count, the report file.
inline constexpr TextPair kRunFinished{"完成：已设置%s台相机（共%s台）。报告：%s",
                                       "Finished: %s of %s cameras are set up. Report: %s"};
inline constexpr TextPair kRunStopped{"已停止：已设置%s台相机（共%s台）。用同一列表和报告再次运行即可继续。",
                                      "Stopped: %s of %s cameras are set up. Run again with the same list and report "
                                      "to continue."};

// The window "Set up several cameras…" of the Main window.
inline constexpr TextPair kFleetButton{"设置多台相机…", "Set up several cameras…"};
inline constexpr TextPair kFleetTitle{"设置多台相机", "Set up several cameras"};
inline constexpr TextPair kFleetSettingsLabel{"设置：", "Settings:"};
inline constexpr TextPair kFleetPagesSettings{"各页面当前的设置", "The settings the pages hold"};
inline constexpr TextPair kFleetOpenProfile{"打开配置文件…", "Open profile…"};
inline constexpr TextPair kFleetUsePages{"使用页面的设置", "Use the pages' settings"};
inline constexpr TextPair kFleetProfileTitle{"打开配置文件", "Open profile"};
inline constexpr TextPair kFleetListLabel{"相机列表：", "Camera list:"};
inline constexpr TextPair kFleetOpenList{"打开相机列表…", "Open camera list…"};
inline constexpr TextPair kFleetListTitle{"打开相机列表", "Open camera list"};
inline constexpr TextPair kFleetListFilter{"相机列表", "Camera lists"};
inline constexpr TextPair kFleetCamerasLabel{"相机：", "Cameras:"};
inline constexpr TextPair kFleetSaveList{"保存列表…", "Save list…"};
inline constexpr TextPair kFleetSaveListTitle{"保存相机列表", "Save camera list"};
inline constexpr const char* kFleetListFileName = "cameras.csv";
inline constexpr TextPair kFleetAddCamera{"添加相机", "Add camera"};
inline constexpr TextPair kFleetRemoveCamera{"删除相机", "Remove camera"};
// %s: the file, the reason.
inline constexpr TextPair kFleetListNotSaved{"无法保存相机列表%s：%s", "The camera list %s could not be saved: %s"};
// %s: the list file. The report is kept next to the list, so a run starts
// from a saved list.
inline constexpr TextPair kFleetSaveBeforeStart{
    "相机列表有未保存的更改，而报告保存在列表旁边。要将列表保存到%s并开始吗？",
    "The camera list has changes that are not saved, and the report is kept next to it. Save the list to %s "
    "and start?"};
// Before a list is opened over the table, or the window closes.
inline constexpr TextPair kFleetDropChanges{"相机列表有未保存的更改。要放弃这些更改吗？",
                                            "The camera list has changes that are not saved. Drop them?"};
inline constexpr TextPair kFleetSaveNewBeforeStart{
    "相机列表尚未保存，而报告保存在列表旁边。要保存列表并开始吗？",
    "The camera list is not saved yet, and the report is kept next to it. Save the list and start?"};
inline constexpr TextPair kFleetStart{"开始", "Start"};
inline constexpr TextPair kFleetSkip{"跳过", "Skip"};
inline constexpr TextPair kFleetBack{"上一台", "Back"};
inline constexpr TextPair kFleetStop{"停止", "Stop"};
inline constexpr TextPair kFleetClose{"关闭", "Close"};
inline constexpr TextPair kFleetIdle{"请选择设置和相机列表，然后按“开始”。",
                                     "Choose the settings and the camera list, then press Start."};
// %s: the file, the reason.
inline constexpr TextPair kFleetListNotOpened{"无法打开相机列表%s：%s", "The camera list %s could not be opened: %s"};
// %s: the report file.
inline constexpr TextPair kFleetNotReport{"%s不是本程序的报告：运行没有开始。",
                                          "%s is not a report of this program: the run has not started."};
// %s: the camera on the card and its name, the next camera and its name.
inline constexpr TextPair kFleetWriteAgain{
    "这张存储卡在本次运行中已写入（第%s台相机，%s）。要将第%s台相机（%s）写入这张存储卡吗？",
    "This card was written in this run (camera %s, %s). Write camera %s (%s) onto it?"};
// Why a card failed. %s: the file, the cause.
inline constexpr TextPair kFleetFileNotWritten{"%s无法写入：%s", "%s could not be written: %s"};
// %s: the file.
inline constexpr TextPair kFleetFileNotReadBack{"%s读回的内容与写入的不同", "%s did not read back as it was written"};
inline constexpr TextPair kFleetReport{"报告：%s", "Report: %s"};
// %s: why (a save problem). The card itself was written (or failed) as said.
inline constexpr TextPair kFleetReportNotSaved{"报告无法保存：%s", "The report could not be saved: %s"};
// %s: cameras set up, the count, the report file.
inline constexpr TextPair kFleetContinued{"继续运行：已设置%s台相机（共%s台）。报告：%s",
                                          "The run goes on: %s of %s cameras are set up. Report: %s"};

}  // namespace txt
