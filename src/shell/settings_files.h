// "Save settings…" and "Open settings…" of the Main window: both records as
// one profile file, or a card's CFG.BIN and menu.dat as the template for the
// next camera.
#pragma once

#include <string>

#include "profile/profile.h"
#include "ui/dialog.h"
#include "system/system.h"
#include "ui/port.h"

// What the pages hold now. A page that has not opened yet in this run holds
// what its first opening would load: the save directory's file, else the
// defaults.
profile::Profile HeldSettings();

// Replaces what the pages hold, as if each page had first opened from a file
// with the profile's record, so that the next Generate writes it.
void TakeSettings(const profile::Profile& settings, bool sendSettings, bool cameraMenu);

// Why a file was refused (naming the field) or could not be written, in
// the interface language.
std::string ProblemText(const Result& result);

// File chooser, the save (passwords only withPasswords: "Include
// passwords") and its message.
void SaveSettings(ui::Port& port, sys::System& system, ui::Dialog& owner, bool withPasswords);
// File chooser, then a profile, a card folder, or a card's CFG.BIN or
// menu.dat (both files of its folder are read); a message either way.
void OpenSettings(ui::Port& port, ui::Dialog& owner);
// The same without the chooser (path as chosen).
void OpenSettingsFrom(ui::Port& port, ui::Dialog& owner, const std::string& path);
