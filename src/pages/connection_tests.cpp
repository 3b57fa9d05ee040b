/*
 * Runs each registered button's check off the UI thread. A button holds a shared Run while its
 * check is in progress, and start passes that Run to the port's background work along with a
 * completion that reaches this object only through self_. The destructor nulls self_, so
 * completions and timer ticks that arrive later do nothing. finish accepts a result only if the
 * button still holds the same Run; cancel drops that pointer, so a cancelled check's result is
 * ignored. The one-second timer runs while any button has a Run.
 */
#include "pages/connection_tests.h"

#include <chrono>
#include <string>

#include "net/check_text.h"
#include "text/common_texts.h"
#include "text/language.h"
#include "text/net_texts.h"
#include "ui/interface_language.h"

namespace {

// The whole seconds the bound allows, shown first and counted down.
int SecondsLeft(std::chrono::milliseconds bound) {
    // Rounds up to whole seconds: 30000 ms gives 30, 1500 ms gives 2, 1 ms gives 1 and 0 gives 0.
    return static_cast<int>((bound.count() + 999) / 1000);
}

}  // namespace

ConnectionTests::ConnectionTests(ui::Port& port, ui::Dialog& dialog)
    : port_(port), dialog_(dialog), self_(std::make_shared<ConnectionTests*>(this)) {}

// Nulling self_ first makes any queued completion or tick find no object. The Runs stay alive
// while the background work holds them, so their cancel flags can still be read.
ConnectionTests::~ConnectionTests() {
    *self_ = nullptr;
    for (Button& button : buttons_) {
        if (button.run) button.run->cancel = true;
    }
    if (timerRunning_) port_.stopClockTimer();
}

void ConnectionTests::add(int buttonId, net::Service service) {
    buttons_.push_back(Button{buttonId, service, nullptr, 0});
    // Visibility depends only on whether the build has the checks. A repeated id is not rejected,
    // and find returns the first match.
    dialog_.setVisible(buttonId, net::ChecksAvailable());
}

ConnectionTests::Button* ConnectionTests::find(int buttonId) {
    for (Button& button : buttons_) {
        if (button.id == buttonId) return &button;
    }
    return nullptr;
}

const ConnectionTests::Button* ConnectionTests::find(int buttonId) const {
    // Delegates to the non-const search so both overloads share one loop.
    return const_cast<ConnectionTests*>(this)->find(buttonId);
}

void ConnectionTests::applyTexts() {
    for (const Button& button : buttons_) showCaption(button);
}

void ConnectionTests::setShown(int buttonId, bool on) {
    // Cancelling first drops the check's result, so no result box appears for a hidden or disabled
    // button.
    if (!on) cancel(buttonId);
    dialog_.setVisible(buttonId, on && net::ChecksAvailable());
}

void ConnectionTests::setEnabled(int buttonId, bool on) {
    if (!on) cancel(buttonId);
    dialog_.setEnabled(buttonId, on);
}

bool ConnectionTests::running(int buttonId) const {
    const Button* button = find(buttonId);
    return button != nullptr && button->run != nullptr;
}

void ConnectionTests::press(int buttonId, const TextPair* rejection, Check check) {
    // A running check takes precedence: pressing the button cancels it even when a rejection is
    // given.
    if (running(buttonId)) {
        cancel(buttonId);
    } else if (rejection != nullptr) {
        port_.messageBox(dialog_, net::RejectionMessage(*rejection, g_iLanguage), Tr(txt::kWarning),
                         ui::Icon::Warning);
    } else {
        start(buttonId, std::move(check));
    }
}

void ConnectionTests::start(int buttonId, Check check) {
    Button* button = find(buttonId);
    // Unknown ids are ignored, and so is a second start while a check already runs.
    if (button == nullptr || button->run) return;
    auto run = std::make_shared<Run>();
    button->run = run;
    // With a 30000 ms timeout the caption starts at 30 seconds.
    button->seconds = SecondsLeft(baseOptions.timeout);
    showCaption(*button);
    updateTimer();
    // The work owns what it uses; the completion reaches the page only
    // while it exists and only for the run it started.
    port_.runInBackground(
        dialog_,
        [run, check = std::move(check), options = baseOptions]() mutable {
            // The options are copied at start, so later changes to baseOptions do not reach a
            // running check. The cancel pointer stays valid because the lambda owns run.
            options.cancel = &run->cancel;
            run->result = check(options);
        },
        [self = self_, buttonId, run] {
            // self is a shared copy that the destructor nulls; a completion arriving after
            // destruction finds null and does nothing.
            if (ConnectionTests* tests = *self) tests->finish(buttonId, run);
        });
}

void ConnectionTests::cancel(int buttonId) {
    Button* button = find(buttonId);
    if (button == nullptr || !button->run) return;
    // The work keeps its own reference to the Run, so the check may go on until it reads the flag.
    // finish then drops its result, since the button no longer holds that Run.
    button->run->cancel = true;
    button->run.reset();
    showCaption(*button);
    updateTimer();
}

void ConnectionTests::cancelAll() {
    for (Button& button : buttons_) cancel(button.id);
}

void ConnectionTests::finish(int buttonId, const std::shared_ptr<Run>& run) {
    Button* button = find(buttonId);
    if (button == nullptr || button->run != run) return;  // cancelled meanwhile
    button->run.reset();
    showCaption(*button);
    updateTimer();
    const net::CheckResult& result = run->result;
    // No box appears for a cancelled result or once the dialog has ended.
    if (result.kind == net::CheckKind::Cancelled || dialog_.ended()) return;
    const bool passed = result.kind == net::CheckKind::Success;
    port_.messageBox(dialog_, net::ResultMessage(button->service, result, g_iLanguage),
                     Tr(passed ? txt::kNotice : txt::kWarning),
                     passed ? ui::Icon::Information : ui::Icon::Warning);
}

void ConnectionTests::showCaption(const Button& button) {
    if (!button.run) {
        dialog_.setText(button.id, Tr(txt::kNetTest));
        return;
    }
    std::string caption = Tr(txt::kNetCancelProgress);
    // The first "%d" in the translated text becomes the seconds left.
    caption.replace(caption.find("%d"), 2, std::to_string(button.seconds));
    dialog_.setText(button.id, caption);
}

void ConnectionTests::tick() {
    for (Button& button : buttons_) {
        if (!button.run) continue;
        // The count stops at 0, so a check that runs past its bound keeps showing 0.
        if (button.seconds > 0) --button.seconds;
        showCaption(button);
    }
}

// The one-second timer runs while any check does, to count down its seconds.
void ConnectionTests::updateTimer() {
    bool anyRunning = false;
    for (const Button& button : buttons_) anyRunning = anyRunning || button.run != nullptr;
    // Acting only on a change keeps repeated calls from restarting the timer.
    if (anyRunning == timerRunning_) return;
    timerRunning_ = anyRunning;
    if (anyRunning) {
        port_.startClockTimer(dialog_, [self = self_] {
            if (ConnectionTests* tests = *self) tests->tick();
        });
    } else {
        port_.stopClockTimer();
    }
}
