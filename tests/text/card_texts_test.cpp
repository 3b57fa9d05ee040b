/*
 * Pins every text of the memory-card picker and the card check to its exact Chinese and English
 * bytes, using the shared ExpectTexts table.
 */
#include "text/card_texts.h"

#include <gtest/gtest.h>

#include "text/message_table.h"

namespace {

using text_test::MessageCase;

// Every text of the card picker and the card check, byte for byte.
const MessageCase kMessages[] = {
    {&txt::kCardPicker, "存储卡", "Memory Card"},
    {&txt::kCardNoneFound, "未找到存储卡", "No memory card found"},
    {&txt::kCardUnnamed, "存储卡", "Memory card"},
    {&txt::kCardNotOnCard, "保存路径不在存储卡上。", "The save path is not on a memory card."},
    {&txt::kCardNotRoot, "保存路径是存储卡上的一个文件夹，不是存储卡的根目录。",
     "The save path is a folder on the memory card, not the card's root folder."},
    {&txt::kCardFileSystem, "存储卡的文件系统（%s）不是相机能读取的FAT或exFAT。",
     "The memory card's file system (%s) is not FAT or exFAT, which the camera reads."},
    {&txt::kCardRule, "相机只从FAT或exFAT存储卡的根目录读取CFG.BIN和menu.dat。",
     "The camera reads CFG.BIN and menu.dat only from the root folder of a FAT or exFAT memory card."},
    {&txt::kCardWriteAnyway, "仍然写入这里吗？", "Write the file here anyway?"},
    {&txt::kCardSafeToRemove, "现在可以安全地取出存储卡。", "The memory card can now be removed safely."},
};

// kCardFileSystem keeps a single %s in both languages, so the caller passes one file-system name
// whichever language is shown.
TEST(CardTexts, EachMatchesItsTextInBothLanguages) { text_test::ExpectTexts(kMessages); }

}  // namespace
