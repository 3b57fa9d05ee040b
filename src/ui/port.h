// Everything the pages need from the windowing side: message boxes, the
// folder and file choosers, the one-second clock timer, work off the UI
// thread and the Yes/No question. What they need from the computer itself
// (clock, system language, working directory, cards) is sys::System.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>


namespace ui {

class Dialog;

enum class Icon { Warning, Information };

// What a file chooser offers: its title, the folder and file name it starts
// with, and one filter (its name and patterns such as "*.json").
struct FileChoice {
    std::string title;
    std::string startFolder;
    std::string fileName;
    std::string filterName;
    std::vector<std::string> patterns;
};

class Port {
public:
    virtual ~Port() = default;
    // A modal message box owned by the dialog, single OK button.
    virtual void messageBox(Dialog& owner, const std::string& text, const std::string& caption, Icon icon) = 0;
    // The folder chooser; nothing when the user cancels.
    virtual std::optional<std::string> chooseFolder(Dialog& owner, const std::string& start) = 0;
    // Starts (or restarts) the one-second timer; tick runs on the UI thread.
    virtual void startClockTimer(Dialog& owner, std::function<void()> tick) = 0;
    virtual void stopClockTimer() = 0;
    // Calls arrived on the UI thread (then redraws owner) when the system
    // says a device was added, such as a memory card put in, so a look at
    // the cards need not wait for the next tick; null stops. A port whose
    // system says nothing of the kind (Qt) leaves it to the timer.
    virtual void watchDeviceArrival(Dialog& owner, std::function<void()> arrived) = 0;
    // The user's documents folder (where "Save settings…" starts, away from
    // the card); the home folder when there is none, empty when neither is
    // known.
    virtual std::string documentsFolder() = 0;
    // The file choosers of the settings files ("Save settings…", "Open
    // settings…"); the chosen path, or nothing when the user cancels. The
    // save chooser asks before replacing an existing file.
    virtual std::optional<std::string> chooseSaveFile(Dialog& owner, const FileChoice& choice) = 0;
    virtual std::optional<std::string> chooseOpenFile(Dialog& owner, const FileChoice& choice) = 0;
    // Runs work off the UI thread while the dialogs stay usable, then done on
    // the UI thread, after which the owner's controls are redrawn. done never
    // runs once the port is gone; whatever else done touches, its creator
    // must keep alive or check. (The test port runs both at once.)
    virtual void runInBackground(Dialog& owner, std::function<void()> work, std::function<void()> done) = 0;
    // A modal question owned by the dialog, warning icon, buttons "Yes" and
    // "No" in the interface language (No is the default); true for Yes.
    virtual bool askYesNo(Dialog& owner, const std::string& text, const std::string& caption) = 0;
};

// Shows dialogs one at a time: returns when the dialog has ended. A runner
// whose window goes away some other way closes the dialog as the user would
// (so the page's closing steps run) and ends it if the page did not.
class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    virtual void runModal(Dialog& dialog) = 0;
};

}  // namespace ui
