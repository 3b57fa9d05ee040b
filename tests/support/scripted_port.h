// A real platform port with a user scripted in: every message box and
// question is recorded, the choosers and questions can be answered in place
// of the user, and a box can be closed as soon as it is on screen. The boxes
// themselves are still the port's own, shown by its production code.
//
// `Boxes` is the platform's part: `Boxes::Box` (what a test sees of a box on
// screen), `Boxes::Owner` (its owner window), `Boxes::whenShown(action)`
// (runs action with the next box once it is on screen), `Boxes::forget()`
// (the box is gone: an action not yet run never runs), `Boxes::ownerOf(box)`
// and `Boxes::press(box, button)`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/port.h"

namespace test_port {

enum class Button { Ok, Yes, No };

template <class RealPort, class Boxes>
class ScriptedPort : public RealPort {
public:
    using Box = typename Boxes::Box;
    struct ShownMessage {
        std::string text;
        std::string caption;
        ui::Icon icon = ui::Icon::Information;
        typename Boxes::Owner owner{};  // filled in once the box is on screen
    };
    // Every message box shown, in order.
    std::vector<ShownMessage> shownMessages;
    // Every Yes/No question shown, in order (icon: Warning).
    std::vector<ShownMessage> shownQuestions;
    // When set, a box presses OK as soon as it is on screen, after
    // onMessageBoxShown has seen it (a question presses Yes, so that writes
    // go on as they would without the question).
    bool autoCloseMessageBoxes = false;
    // When set, answers the questions in place of the user.
    std::function<bool(const std::string& text)> questionAnswer;
    std::function<void(Box box)> onMessageBoxShown;
    // When set, answers in place of the folder chooser.
    std::function<std::optional<std::string>(const std::string& start)> folderChooser;
    // When set, answers in place of the settings file choosers.
    std::function<std::optional<std::string>(const ui::FileChoice& choice, bool save)> fileChooser;

    void messageBox(ui::Dialog& owner, const std::string& text, const std::string& caption,
                    ui::Icon icon) override {
        const std::size_t index = shownMessages.size();
        shownMessages.push_back({text, caption, icon, {}});
        if (autoCloseMessageBoxes || onMessageBoxShown) {
            Boxes::whenShown([this, index](Box box) {
                shownMessages[index].owner = Boxes::ownerOf(box);
                if (onMessageBoxShown) onMessageBoxShown(box);
                if (autoCloseMessageBoxes) Boxes::press(box, Button::Ok);
            });
        }
        RealPort::messageBox(owner, text, caption, icon);
        Boxes::forget();
    }

    bool askYesNo(ui::Dialog& owner, const std::string& text, const std::string& caption) override {
        const std::size_t index = shownQuestions.size();
        shownQuestions.push_back({text, caption, ui::Icon::Warning, {}});
        if (questionAnswer || autoCloseMessageBoxes || onMessageBoxShown) {
            Boxes::whenShown([this, index, text](Box box) {
                shownQuestions[index].owner = Boxes::ownerOf(box);
                if (onMessageBoxShown) onMessageBoxShown(box);
                if (questionAnswer) Boxes::press(box, questionAnswer(text) ? Button::Yes : Button::No);
                else if (autoCloseMessageBoxes) Boxes::press(box, Button::Yes);
            });
        }
        const bool yes = RealPort::askYesNo(owner, text, caption);
        Boxes::forget();
        return yes;
    }

    std::optional<std::string> chooseFolder(ui::Dialog& owner, const std::string& start) override {
        if (folderChooser) return folderChooser(start);
        return RealPort::chooseFolder(owner, start);
    }
    std::optional<std::string> chooseSaveFile(ui::Dialog& owner, const ui::FileChoice& choice) override {
        if (fileChooser) return fileChooser(choice, true);
        return RealPort::chooseSaveFile(owner, choice);
    }
    std::optional<std::string> chooseOpenFile(ui::Dialog& owner, const ui::FileChoice& choice) override {
        if (fileChooser) return fileChooser(choice, false);
        return RealPort::chooseOpenFile(owner, choice);
    }
};

}  // namespace test_port
