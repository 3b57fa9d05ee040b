/*
 * Decides whether a folder is the root of a card volume the camera reads, and turns cards and
 * findings into display text. CheckCardPath resolves the path and every card root into normalized
 * element lists, then picks the card whose root is the longest prefix of the path. The file system
 * is judged before the position in the folder tree. CheckCard supplies this machine's card list,
 * while VolumeDescription and CardFindingText format a volume or a check in the given language.
 */
#include "volumes/card_check.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>

#include "text/card_texts.h"
#include "volumes/volume_list.h"

namespace volumes {

namespace {

namespace fs = std::filesystem;

// The bytes are taken as UTF-8 through u8string, so non-ASCII names are not read in the platform's
// narrow encoding.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// The path's elements with "." and ".." resolved and no empty last element.
std::vector<std::string> ElementsOf(const fs::path& path) {
    std::vector<std::string> elements;
    for (const fs::path& element : path.lexically_normal()) {
        const std::u8string bytes = element.u8string();
        std::string text(bytes.begin(), bytes.end());
#ifdef _WIN32
        // Drive letters and folder names compare without case on Windows;
        // "/" and "\" name the same root.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return c == '/' ? '\\' : static_cast<char>(std::tolower(c)); });
#endif
        // lexically_normal leaves an empty last element for a trailing separator; skipping it
        // makes "/media/card/" and "/media/card" compare equal.
        if (!text.empty()) elements.push_back(std::move(text));
    }
    return elements;
}

fs::path Resolved(const std::string& path) {
#ifdef _WIN32
    // "E:" alone means the current folder of drive E; a card is its root.
    if (path.size() == 2 && path[1] == ':') return Resolved(path + '\\');
#endif
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(PathOf(path), ec);
    // On failure the unresolved path is still compared lexically, so a path that cannot be
    // resolved is checked as written.
    return ec ? PathOf(path) : real;
}

}  // namespace

CardCheck CheckCardPath(const std::string& path, const std::vector<Volume>& cards) {
    const std::vector<std::string> target = ElementsOf(Resolved(path));
    // The innermost card volume that holds the path.
    const Volume* holder = nullptr;
    std::size_t holderDepth = 0;
    for (const Volume& card : cards) {
        const std::vector<std::string> root = ElementsOf(Resolved(card.root));
        // Root ["/","media","card"] against target ["/","media","card","DCIM"] is inside with
        // depth 3 of 4, so atRoot becomes false.
        const bool inside = !root.empty() && root.size() <= target.size() &&
                            std::equal(root.begin(), root.end(), target.begin());
        // The deepest matching root wins, so a card mounted inside another card's folder is
        // chosen; with >=, the later of two equal roots wins.
        if (inside && root.size() >= holderDepth) {
            holder = &card;
            holderDepth = root.size();
        }
    }
    CardCheck check;
    if (holder == nullptr) return check;
    check.volume = *holder;
    check.atRoot = holderDepth == target.size();
    // An Unknown file system is not counted as unreadable, and an unreadable one outranks
    // NotCardRoot.
    if (holder->fileSystem != FileSystem::Unknown && !CameraReads(holder->fileSystem))
        check.finding = CardFinding::FileSystemNotRead;
    else if (!check.atRoot)
        check.finding = CardFinding::NotCardRoot;
    else
        check.finding = CardFinding::Ok;
    return check;
}

CardCheck CheckCard(const std::string& path) { return CheckCardPath(path, ListCardVolumes()); }

std::string VolumeDescription(const Volume& volume, int language) {
    std::string text = volume.label.empty() ? Tr(txt::kCardUnnamed, language) : volume.label;
    if (volume.sizeBytes > 0) {
        // Binary units, one decimal below 10, as file managers show them.
        const char* unit = "MB";
        double size = static_cast<double>(volume.sizeBytes) / (1024.0 * 1024.0);
        // 7.4 GiB is 7577.6 MB, which is at least 1000, so it becomes 7.4 and prints as "7.4 GB";
        // 999 MB stays "999 MB".
        if (size >= 1000.0) {
            size /= 1024.0;
            unit = "GB";
        }
        char number[32];
        std::snprintf(number, sizeof number, size < 10.0 ? "%.1f %s" : "%.0f %s", size, unit);
        text += std::string(", ") + number;
    }
    if (!volume.fileSystemName.empty()) text += ", " + volume.fileSystemName;
    return text + ", " + volume.root;
}

std::string CardFindingText(const CardCheck& check, int language) {
    const TextPair* finding = nullptr;
    switch (check.finding) {
        case CardFinding::Ok:
            return {};
        case CardFinding::NotOnCard:
            finding = &txt::kCardNotOnCard;
            break;
        case CardFinding::NotCardRoot:
            finding = &txt::kCardNotRoot;
            break;
        case CardFinding::FileSystemNotRead:
            finding = &txt::kCardFileSystem;
            break;
    }
    std::string text = Tr(*finding, language);
    // Only the first "%s" is replaced, for example by "NTFS".
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, check.volume.fileSystemName);
    return text + "\r\n" + Tr(txt::kCardRule, language);
}

}  // namespace volumes
