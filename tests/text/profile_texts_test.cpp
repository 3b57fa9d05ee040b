/*
 * Pins every message of saving and opening settings, and every reason those messages carry, to its
 * exact bytes in both languages. Most kProblem and kSave reasons start in lower case, and none
 * ends in a full stop in either language. That shape fits them after the colon of
 * kSettingsNotSaved or kSettingsNotOpened.
 */
#include "text/profile_texts.h"

#include <gtest/gtest.h>

#include "text/message_table.h"

namespace {

using text_test::MessageCase;

// Every message of saving and opening settings, and every reason in them, byte for byte.
const MessageCase kMessages[] = {
    {&txt::kSettingsSaved, "设置已保存到（不含密码）：\n%s",
     "The settings were saved (without passwords) to:\n%s"},
    {&txt::kSettingsSavedWithPasswords,
     "设置连同密码已保存到：\n%s\n\n只有您的用户帐户可以读取该文件，请妥善保管。",
     "The settings were saved with their passwords to:\n%s\n\nOnly your user account can read this file; "
     "keep it private."},
    {&txt::kAskPasswordsOntoCard,
     "“%s”位于存储卡、可移动磁盘或FAT分区上。\n\n该文件将包含密码。存储卡离开电脑后无法保护其中的文件：任何拿到这张卡的人"
     "都能读取这些密码。\n\n仍要将含密码的设置保存到这里吗？",
     "\"%s\" is on a memory card, a removable disk or a FAT volume.\n\nThe file will hold the passwords. Nothing "
     "protects a file there once the card leaves this PC: anyone holding the card can read them.\n\nSave the "
     "settings with their passwords there anyway?"},
    {&txt::kSettingsSavedWithPasswordsOnCard, "设置连同密码已保存到：\n%s\n\n任何拿到这张卡的人都能读取这些密码。",
     "The settings were saved with their passwords to:\n%s\n\nAnyone holding the card can read the passwords."},
    {&txt::kSettingsNotSaved, "设置未保存：%s", "The settings were not saved: %s"},
    {&txt::kSettingsOpened, "设置已打开：\n%s\n\n点击“生成”即可将其写入存储卡。",
     "The settings were opened:\n%s\n\nGenerate writes them to the card."},
    {&txt::kCardFilesOpened, "已从存储卡读取 %s。\n\n点击“生成”即可将其写入另一张存储卡。",
     "%s read from the card.\n\nGenerate writes them to the next card."},
    {&txt::kSettingsNotOpened, "设置未打开，程序中的设置保持不变：%s",
     "The settings were not opened and nothing was changed: %s"},
    {&txt::kProblemUnreadable, "无法读取该文件", "the file cannot be read"},
    {&txt::kProblemTooLarge, "该文件太大，不是设置文件", "the file is too large for a settings file"},
    {&txt::kProblemNotJson, "该文件不是设置文件（不是有效的 JSON）",
     "the file is not a settings file (not valid JSON)"},
    {&txt::kProblemNotObject, "“%s”的内容不是设置文件应有的格式",
     "\"%s\" does not hold what a settings file holds there"},
    {&txt::kProblemUnknownVersion, "该文件的版本（“version”）不是本程序可读取的版本",
     "the file's \"version\" is not one this program reads"},
    {&txt::kProblemMissingKey, "缺少“%s”部分", "the part \"%s\" is missing"},
    {&txt::kProblemUnknownKey, "未知的字段“%s”", "the field \"%s\" is unknown"},
    {&txt::kProblemWrongType, "字段“%s”的值类型不正确", "the field \"%s\" has the wrong kind of value"},
    {&txt::kProblemOutOfRange, "字段“%s”的值超出范围", "the value of \"%s\" is out of range"},
    {&txt::kProblemTooLong, "字段“%s”的文字太长", "the text of \"%s\" is too long for its field"},
    {&txt::kProblemNulCharacter, "字段“%s”的文字含有空字符", "the text of \"%s\" contains a NUL character"},
    {&txt::kProblemNotText, "字段“%s”含有无法保存的字符", "\"%s\" holds characters that cannot be saved"},
    {&txt::kProblemBadCardFile, "存储卡上的 %s 无法读取（大小不对或不是本相机的文件）",
     "%s on the card cannot be read (wrong size or not this camera's file)"},
    {&txt::kProblemNoCardFiles, "该文件夹中既没有 CFG.BIN 也没有 menu.dat",
     "the folder holds neither CFG.BIN nor menu.dat"},
    {&txt::kSaveFolderMissing, "文件夹不存在", "the folder does not exist"},
    {&txt::kSaveReadOnly, "该位置为只读", "the place is read-only"},
    {&txt::kSaveAccessDenied, "没有写入权限", "access is denied"},
    {&txt::kSaveNoSpace, "磁盘已满", "the disk is full"},
    {&txt::kSaveNameTooLong, "文件名太长", "the name is too long"},
    {&txt::kSaveTargetIsFolder, "已有同名的文件夹", "a folder has the file's name"},
    {&txt::kSaveNamesTaken, "其他文件占用了临时文件的名称", "other files take the temporary file's names"},
    {&txt::kSaveTempRemoved, "临时文件被其他程序删除", "another program removed the temporary file"},
    {&txt::kSaveIoError, "无法写入文件", "the file could not be written"},
};

// These texts break lines with \n alone, unlike the \r\n of the generation and connection texts.
// Each text that takes an argument holds exactly one %s in both languages, so a single format
// argument serves either language. The three password messages and the card question also keep
// their \n\n paragraph breaks in both languages.
TEST(ProfileTexts, EachMatchesItsTextInBothLanguages) { text_test::ExpectTexts(kMessages); }

}  // namespace
