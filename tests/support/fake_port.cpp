/*
 * Each call records what it was asked, then answers from the front of a queue the test filled; an
 * empty queue means a cancel, or Yes for questions. Background work runs at once or waits for
 * finishBackground, and the timer keeps only its latest callback for tick. The runner gives each
 * modal dialog the next queued script and forces the dialog shut when the script leaves it open.
 */
#include "support/fake_port.h"

#include <gtest/gtest.h>

namespace testing_support {

void FakePort::messageBox(ui::Dialog& owner, const std::string& text, const std::string& caption, ui::Icon icon) {
    messages.push_back({text, caption, icon, &owner});
    // The callback runs after recording, so it already finds this message at the back of messages.
    if (onMessage) onMessage(messages.back());
}

std::optional<std::string> FakePort::chooseFolder(ui::Dialog&, const std::string& start) {
    folderStarts.push_back(start);
    if (folderAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(folderAnswers.front());
    folderAnswers.pop_front();
    return answer;
}

namespace {

std::optional<std::string> NextAnswer(std::deque<std::optional<std::string>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

std::optional<std::string> FakePort::chooseSaveFile(ui::Dialog&, const ui::FileChoice& choice) {
    fileChoices.push_back(choice);
    return NextAnswer(saveFileAnswers);
}

std::optional<std::string> FakePort::chooseOpenFile(ui::Dialog&, const ui::FileChoice& choice) {
    fileChoices.push_back(choice);
    return NextAnswer(openFileAnswers);
}

bool FakePort::askYesNo(ui::Dialog& owner, const std::string& text, const std::string& caption) {
    questions.push_back({text, caption, ui::Icon::Warning, &owner});
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakePort::startClockTimer(ui::Dialog& owner, std::function<void()> tick) {
    ++timerStarts;
    timerTick_ = std::move(tick);
    timerOwner_ = &owner;
}

void FakePort::stopClockTimer() {
    ++timerStops;
    timerTick_ = nullptr;
    timerOwner_ = nullptr;
}

void FakePort::runInBackground(ui::Dialog&, std::function<void()> work, std::function<void()> done) {
    ++backgroundRuns;
    if (deferBackground) {
        pending_.emplace_back(std::move(work), std::move(done));
        return;
    }
    work();
    done();
}

void FakePort::finishBackground() {
    // The list is moved out first, so background work queued by a work or done goes into a fresh
    // list that only a later finishBackground runs.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [work, done] : pending) {
        work();
        done();
    }
}

bool FakePort::tick() {
    if (!timerTick_) return false;
    const auto callback = timerTick_;  // the callback may stop the timer
    callback();
    return true;
}

void FakeRunner::runModal(ui::Dialog& dialog) {
    titles.push_back(dialog.title());
    // The count includes this dialog: with maxDialogs 100, the 101st dialog is ended at once.
    if (static_cast<int>(titles.size()) > maxDialogs) {
        ADD_FAILURE() << "more than " << maxDialogs << " dialogs run; ending \"" << dialog.title() << "\"";
        dialog.end(-1);
        return;
    }
    // A queued script is used once and dropped; the default script stays for later dialogs.
    Script current = script;
    if (!scripts.empty()) {
        current = std::move(scripts.front());
        scripts.pop_front();
    }
    if (current) current(dialog);
    if (dialog.ended()) return;
    ADD_FAILURE() << "the script left the dialog \"" << dialog.title() << "\" open";
    dialog.close();
    // The page may ignore the window close; end(-1) then ends the dialog if it is still open.
    if (!dialog.ended()) dialog.end(-1);
}

}  // namespace testing_support
