// The memory card picker beside "Browse" and the check before writing, as
// the Camera setup page and the Send page share them. Choosing a card makes
// its root folder the save directory; the list is filled afresh whenever it
// is about to open. Before a write, a save directory where the camera would
// not find the file (not the root of a FAT or exFAT card) is asked about once.
#pragma once

#include <string>
#include <vector>

#include "text/language.h"
#include "ui/dialog.h"
#include "system/system.h"
#include "ui/port.h"
#include "volumes/volume.h"

class CardPicker {
public:
    // labelId names listId (its visible caption is the list's spoken name);
    // pathId is the edit that shows the save directory.
    CardPicker(ui::Dialog& dialog, ui::Port& port, sys::System& system, int labelId, int listId, int pathId);

    // Adds the caption at (row, 0) of group and the list beside it.
    void build(int group, int row, int listColumnSpan);
    // The caption in the interface language, and the cards listed.
    void open();
    // Lists the cards again and selects the one whose root is the save
    // directory (none when the save directory is elsewhere).
    void refresh();
    // The list's notifications; false for every other control's.
    bool handle(const ui::Event& event);

    // Before writing into the save directory: true to go on. Asks once when
    // the camera would not find the file there; No gives false.
    bool confirmWrite();
    // A success text, followed by the safe-removal line when the last
    // confirmWrite found the save directory on a card.
    std::string successText(const TextPair& success) const;

private:
    ui::Dialog& dialog_;
    ui::Port& port_;
    sys::System& system_;
    int labelId_;
    int listId_;
    int pathId_;
    std::vector<volumes::Volume> cards_;  // as listed, in the list's order
    bool savedOnCard_ = false;
};
