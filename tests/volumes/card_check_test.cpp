/*
 * Tests CheckCardPath and CardFindingText. CheckCardPath matches a path against a list of card
 * volumes and reports a finding, the matching volume and whether the path is that volume's root.
 * CardFindingText turns such a check into a message. The table covers nested mounts, trailing
 * separators, "..", names that merely start like a card's root, and file systems flagged as not
 * read. The message tests build the expected text from the same text pairs the code uses.
 */
#include "volumes/card_check.h"

#include <gtest/gtest.h>

#include <string>

#include "support/filled_text.h"
#include "text/card_texts.h"

namespace {

using volumes::CardFinding;
using volumes::CheckCardPath;
using volumes::FileSystem;
using volumes::Volume;

// fileSystemName falls back to FileSystemText(fs) when none is given, so only volumes with a
// mount's own name pass one.
Volume Card(const std::string& root, FileSystem fs, const std::string& fsName = "") {
    Volume v;
    v.root = root;
    v.fileSystem = fs;
    v.fileSystemName = fsName.empty() ? volumes::FileSystemText(fs) : fsName;
    return v;
}

TEST(CardCheck, FindingsTable) {
    // The inner card's paths map to the inner volume, not to the one it is mounted in.
    const std::vector<Volume> cards = {
        Card("/media/anna/CARD", FileSystem::Fat32),
        Card("/media/anna/CARD/inner", FileSystem::ExFat),  // a card mounted inside another one
        Card("/media/anna/NTFS", FileSystem::Other, "ntfs3"),
        Card("/media/anna/FUSE", FileSystem::Unknown, "fuseblk"),
    };
    const struct {
        const char* path;
        CardFinding finding;
        const char* root;
    } cases[] = {
        {"/media/anna/CARD", CardFinding::Ok, "/media/anna/CARD"},
        {"/media/anna/CARD/", CardFinding::Ok, "/media/anna/CARD"},
        {"/media/anna/CARD/DCIM/..", CardFinding::Ok, "/media/anna/CARD"},
        {"/media/anna/CARD/DCIM", CardFinding::NotCardRoot, "/media/anna/CARD"},
        {"/media/anna/CARD/inner", CardFinding::Ok, "/media/anna/CARD/inner"},
        {"/media/anna/CARD/inner/x", CardFinding::NotCardRoot, "/media/anna/CARD/inner"},
        {"/media/anna/CARD2", CardFinding::NotOnCard, ""},  // a name that only starts like the card's
        {"/media/anna", CardFinding::NotOnCard, ""},
        {"/home/anna", CardFinding::NotOnCard, ""},
        {"/media/anna/NTFS", CardFinding::FileSystemNotRead, "/media/anna/NTFS"},
        {"/media/anna/NTFS/sub", CardFinding::FileSystemNotRead, "/media/anna/NTFS"},
        {"/media/anna/FUSE", CardFinding::Ok,
         "/media/anna/FUSE"},  // unknown file system: no warning about it
        {"", CardFinding::NotOnCard, ""},
    };
    for (const auto& c : cases) {
        const auto check = CheckCardPath(c.path, cards);
        EXPECT_EQ(check.finding, c.finding) << c.path;
        EXPECT_EQ(check.volume.root, c.root) << c.path;
        // atRoot is true for every Ok and for the NTFS root, but false for NTFS/sub even though
        // its finding is the same, so atRoot does not follow from the finding.
        EXPECT_EQ(check.atRoot, c.finding == CardFinding::Ok || std::string(c.path) == "/media/anna/NTFS") << c.path;
    }
    // With no cards listed, even a card-like path is NotOnCard.
    EXPECT_EQ(CheckCardPath("/media/anna/CARD", {}).finding, CardFinding::NotOnCard);
}

#ifdef _WIN32
// Drive roots as Windows names them; letters and separators in any case and
// either direction.
TEST(CardCheck, DriveRootsOnWindows) {
    const std::vector<Volume> cards = {Card("E:\\", FileSystem::Fat32)};
    const struct {
        const char* path;
        CardFinding finding;
    } cases[] = {
        {"E:\\", CardFinding::Ok},       {"e:\\", CardFinding::Ok},           {"E:/", CardFinding::Ok},
        {"E:", CardFinding::Ok},         {"E:\\DCIM", CardFinding::NotCardRoot}, {"e:/dcim/", CardFinding::NotCardRoot},
        {"F:\\", CardFinding::NotOnCard}, {"C:\\Users", CardFinding::NotOnCard},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckCardPath(c.path, cards).finding, c.finding) << c.path;
}
#endif

TEST(CardCheck, MessagesNameTheFaultAndTheRuleInBothLanguages) {
    const std::vector<Volume> cards = {Card("/c", FileSystem::Fat16), Card("/n", FileSystem::Other, "ntfs3")};
    // An Ok finding yields no message.
    EXPECT_EQ(CardFindingText(CheckCardPath("/c", cards), 1), "");
    // The finding, then the rule on a line of its own.
    const auto expected = [](const TextPair& finding, int language, const std::string& fileSystem = "") {
        // The finding's text filled with the file system name, then CRLF, then the rule in the
        // same language.
        return testing_support::FilledText(finding, language, fileSystem) + "\r\n" +
               Tr(txt::kCardRule, language);
    };
    EXPECT_EQ(CardFindingText(CheckCardPath("/c/sub", cards), 1), expected(txt::kCardNotRoot, 1));
    EXPECT_EQ(CardFindingText(CheckCardPath("/elsewhere", cards), 1), expected(txt::kCardNotOnCard, 1));
    EXPECT_EQ(CardFindingText(CheckCardPath("/n", cards), 1), expected(txt::kCardFileSystem, 1, "ntfs3"));
    // The same check in language 0 gives that language's message.
    EXPECT_EQ(CardFindingText(CheckCardPath("/c/sub", cards), 0), expected(txt::kCardNotRoot, 0));
}

}  // namespace
