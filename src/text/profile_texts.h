// Texts of the Main window's "Save settings…" and "Open settings…" (Chinese
// first, English second). "%s" stands for a file or field name.
#pragma once

#include "text/language.h"

namespace txt {

// The '…' is one Unicode character stored as UTF-8, in both languages.
inline constexpr TextPair kSaveSettingsButton{"保存设置…", "Save settings…"};
inline constexpr TextPair kOpenSettingsButton{"打开设置…", "Open settings…"};

inline constexpr TextPair kSaveSettingsTitle{"保存设置", "Save settings"};
inline constexpr TextPair kOpenSettingsTitle{"打开设置或存储卡上的文件", "Open settings or a card's files"};
inline constexpr TextPair kSettingsFilter{"设置文件", "Settings files"};
// One name for both languages, so a plain string rather than a TextPair.
inline constexpr const char* kSettingsFileName = "trailcfg-settings.json";

// The save step's choice, off whenever the Main window opens.
inline constexpr TextPair kIncludePasswords{"包含密码", "Include passwords"};

// Line breaks in these texts are a bare \n, where the Generate and test texts use \r\n; %s takes
// the file name.
inline constexpr TextPair kSettingsSaved{"设置已保存到（不含密码）：\n%s",
                                         "The settings were saved (without passwords) to:\n%s"};
// Has the same single %s as the no-password text; the paragraph after the blank line is the
// privacy note.
inline constexpr TextPair kSettingsSavedWithPasswords{
    "设置连同密码已保存到：\n%s\n\n只有您的用户帐户可以读取该文件，请妥善保管。",
    "The settings were saved with their passwords to:\n%s\n\nOnly your user account can read this file; keep it "
    "private."};
// Asked before passwords go onto a card, a removable disk or a FAT volume
// (No is the default).
inline constexpr TextPair kAskPasswordsOntoCard{
    "“%s”位于存储卡、可移动磁盘或FAT分区上。\n\n该文件将包含密码。存储卡离开电脑后无法保护其中的文件：任何拿到这张卡"
    "的人都能读取这些密码。\n\n仍要将含密码的设置保存到这里吗？",
    "\"%s\" is on a memory card, a removable disk or a FAT volume.\n\nThe file will hold the passwords. Nothing "
    "protects a file there once the card leaves this PC: anyone holding the card can read them.\n\nSave the "
    "settings with their passwords there anyway?"};
// Drops the line about the user account and keeps only the warning that whoever holds the card can
// read the passwords.
inline constexpr TextPair kSettingsSavedWithPasswordsOnCard{
    "设置连同密码已保存到：\n%s\n\n任何拿到这张卡的人都能读取这些密码。",
    "The settings were saved with their passwords to:\n%s\n\nAnyone holding the card can read the passwords."};
// %s takes a reason from the lists below; those start in lower case with no closing stop, so they
// read as the end of this sentence.
inline constexpr TextPair kSettingsNotSaved{"设置未保存：%s", "The settings were not saved: %s"};
inline constexpr TextPair kSettingsOpened{"设置已打开：\n%s\n\n点击“生成”即可将其写入存储卡。",
                                          "The settings were opened:\n%s\n\nGenerate writes them to the card."};
// %s opens the English text but follows the verb in Chinese; a bare file name reads right in both
// positions.
inline constexpr TextPair kCardFilesOpened{"已从存储卡读取 %s。\n\n点击“生成”即可将其写入另一张存储卡。",
                                           "%s read from the card.\n\nGenerate writes them to the next card."};
// Says the program's settings stayed unchanged; %s takes the reason.
inline constexpr TextPair kSettingsNotOpened{"设置未打开，程序中的设置保持不变：%s",
                                            "The settings were not opened and nothing was changed: %s"};

// Why a settings file was refused or not saved.
inline constexpr TextPair kProblemUnreadable{"无法读取该文件", "the file cannot be read"};
inline constexpr TextPair kProblemTooLarge{"该文件太大，不是设置文件", "the file is too large for a settings file"};
// Neither this text nor the version text has a %s; the field-level reasons that follow each take
// the field's name as %s.
inline constexpr TextPair kProblemNotJson{"该文件不是设置文件（不是有效的 JSON）",
                                          "the file is not a settings file (not valid JSON)"};
// The Chinese wraps %s in the full-width quotes “”, the English in escaped ASCII quotes.
inline constexpr TextPair kProblemNotObject{"“%s”的内容不是设置文件应有的格式",
                                            "\"%s\" does not hold what a settings file holds there"};
inline constexpr TextPair kProblemUnknownVersion{"该文件的版本（“version”）不是本程序可读取的版本",
                                                 "the file's \"version\" is not one this program reads"};
inline constexpr TextPair kProblemMissingKey{"缺少“%s”部分", "the part \"%s\" is missing"};
inline constexpr TextPair kProblemUnknownKey{"未知的字段“%s”", "the field \"%s\" is unknown"};
inline constexpr TextPair kProblemWrongType{"字段“%s”的值类型不正确", "the field \"%s\" has the wrong kind of value"};
inline constexpr TextPair kProblemOutOfRange{"字段“%s”的值超出范围", "the value of \"%s\" is out of range"};
inline constexpr TextPair kProblemTooLong{"字段“%s”的文字太长", "the text of \"%s\" is too long for its field"};
inline constexpr TextPair kProblemNulCharacter{"字段“%s”的文字含有空字符", "the text of \"%s\" contains a NUL character"};
inline constexpr TextPair kProblemNotText{"字段“%s”含有无法保存的字符", "\"%s\" holds characters that cannot be saved"};
// %s names a file on the card, with no quotes around it, unlike the field texts.
inline constexpr TextPair kProblemBadCardFile{"存储卡上的 %s 无法读取（大小不对或不是本相机的文件）",
                                              "%s on the card cannot be read (wrong size or not this camera's file)"};
inline constexpr TextPair kProblemNoCardFiles{"该文件夹中既没有 CFG.BIN 也没有 menu.dat",
                                              "the folder holds neither CFG.BIN nor menu.dat"};

// Why a save failed.
inline constexpr TextPair kSaveFolderMissing{"文件夹不存在", "the folder does not exist"};
// None of the save reasons takes a %s.
inline constexpr TextPair kSaveReadOnly{"该位置为只读", "the place is read-only"};
inline constexpr TextPair kSaveAccessDenied{"没有写入权限", "access is denied"};
inline constexpr TextPair kSaveNoSpace{"磁盘已满", "the disk is full"};
inline constexpr TextPair kSaveNameTooLong{"文件名太长", "the name is too long"};
inline constexpr TextPair kSaveTargetIsFolder{"已有同名的文件夹", "a folder has the file's name"};
inline constexpr TextPair kSaveNamesTaken{"其他文件占用了临时文件的名称", "other files take the temporary file's names"};
inline constexpr TextPair kSaveTempRemoved{"临时文件被其他程序删除", "another program removed the temporary file"};
inline constexpr TextPair kSaveIoError{"无法写入文件", "the file could not be written"};

}  // namespace txt
