/*
 * Keeps a list of card volumes in step with the shared save directory g_strSaveDir. refresh
 * rebuilds cards_ and the list entries in the same order, and handle maps a selected position back
 * through cards_, writing that root into g_strSaveDir and the path edit. confirmWrite checks the
 * save directory against the cards present now and records whether it lies on a card. successText
 * reads that record, so its line reflects the latest confirmWrite.
 */
#include "pages/card_picker.h"

#include "base/save_dir.h"
#include "text/card_texts.h"
#include "text/common_texts.h"
#include "volumes/card_check.h"
#include "pages/save_path.h"
#include "ui/interface_language.h"

CardPicker::CardPicker(ui::Dialog& dialog, ui::Port& port, sys::System& system, int labelId, int listId,
                       int pathId)
    : dialog_(dialog), port_(port), system_(system), labelId_(labelId), listId_(listId), pathId_(pathId) {}

void CardPicker::build(int group, int row, int listColumnSpan) {
    dialog_.addLabelled(labelId_, listId_, ui::ControlKind::List, ui::Place{group, row, 0}, listColumnSpan);
}

void CardPicker::open() {
    dialog_.setText(labelId_, Tr(txt::kCardPicker));
    refresh();
}

void CardPicker::refresh() {
    cards_ = system_.cardVolumes();
    // cards_ stays empty here, so handle's range check ignores a selection of the placeholder.
    if (cards_.empty()) {
        dialog_.setEntries(listId_, {Tr(txt::kCardNoneFound)});
        dialog_.select(listId_, 0);
        return;
    }
    const volumes::CardCheck shown = volumes::CheckCardPath(g_strSaveDir, cards_);
    std::vector<std::string> entries;
    int selected = -1;
    for (const volumes::Volume& card : cards_) {
        // The index is taken before the push, so it matches this entry's position. It stays -1
        // when the save directory is not a listed card's root.
        if (shown.atRoot && card.root == shown.volume.root) selected = static_cast<int>(entries.size());
        entries.push_back(volumes::VolumeDescription(card, g_iLanguage));
    }
    dialog_.setEntries(listId_, std::move(entries));
    dialog_.select(listId_, selected);
}

bool CardPicker::handle(const ui::Event& event) {
    if (event.id != listId_) return false;
    // Filling the list as it drops down picks up cards inserted or removed since the last refresh.
    // Every event for the list returns true, even kinds that are not acted on.
    if (event.kind == ui::EventKind::DropDown) refresh();
    if (event.kind == ui::EventKind::Selected) {
        const int position = dialog_.selection(listId_);
        // "No memory card found" is the only entry then: nothing to choose.
        if (position >= 0 && position < static_cast<int>(cards_.size())) {
            g_strSaveDir = cards_[static_cast<std::size_t>(position)].root;
            dialog_.setText(pathId_, g_strSaveDir);
        }
    }
    return true;
}

bool CardPicker::confirmWrite() {
    const volumes::CardCheck check = volumes::CheckCardPath(g_strSaveDir, system_.cardVolumes());
    // This is set before the early return, so any finding but NotOnCard counts as on a card,
    // including Ok and a write the user then declines.
    savedOnCard_ = check.finding != volumes::CardFinding::NotOnCard;
    if (check.finding == volumes::CardFinding::Ok) return true;
    const std::string question =
        volumes::CardFindingText(check, g_iLanguage) + "\r\n\r\n" + Tr(txt::kCardWriteAnyway);
    // The user's Yes or No becomes the result.
    return port_.askYesNo(dialog_, question, Tr(txt::kWarning));
}

std::string CardPicker::successText(const TextPair& success) const {
    std::string text = Tr(success);
    if (savedOnCard_) text += std::string("\r\n") + Tr(txt::kCardSafeToRemove);
    return text;
}
