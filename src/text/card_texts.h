// Texts of the memory card: the card picker and the check before writing.
#pragma once

#include "text/language.h"

namespace txt {

inline constexpr TextPair kCardPicker{"存储卡", "Memory Card"};
inline constexpr TextPair kCardNoneFound{"未找到存储卡", "No memory card found"};
// A card without a label.
inline constexpr TextPair kCardUnnamed{"存储卡", "Memory card"};

inline constexpr TextPair kCardNotOnCard{"保存路径不在存储卡上。", "The save path is not on a memory card."};
inline constexpr TextPair kCardNotRoot{
    "保存路径是存储卡上的一个文件夹，不是存储卡的根目录。",
    "The save path is a folder on the memory card, not the card's root folder."};
// %s: the file system's name ("NTFS", "ext4").
inline constexpr TextPair kCardFileSystem{
    "存储卡的文件系统（%s）不是相机能读取的FAT或exFAT。",
    "The memory card's file system (%s) is not FAT or exFAT, which the camera "
    "reads."};
inline constexpr TextPair kCardRule{
    "相机只从FAT或exFAT存储卡的根目录读取CFG.BIN和menu.dat。",
    "The camera reads CFG.BIN and menu.dat only from the root folder of a FAT or exFAT "
    "memory card."};
inline constexpr TextPair kCardWriteAnyway{"仍然写入这里吗？", "Write the file here anyway?"};
inline constexpr TextPair kCardSafeToRemove{"现在可以安全地取出存储卡。",
                                            "The memory card can now be removed safely."};

}  // namespace txt
