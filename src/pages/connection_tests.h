// The "Test" buttons of a page. Each checks one account off the UI thread
// (through the port); while the check runs its button reads
// "Cancel (n s)", n the seconds left of the bound, and pressing it again
// cancels; the result appears in a
// message box. In a build without the checks the buttons stay hidden.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "net/connection_check.h"
#include "text/language.h"
#include "ui/dialog.h"
#include "ui/port.h"

class ConnectionTests {
public:
    using Check = std::function<net::CheckResult(const net::CheckOptions&)>;

    ConnectionTests(ui::Port& port, ui::Dialog& dialog);
    // Cancels the running checks; their results are dropped.
    ~ConnectionTests();
    ConnectionTests(const ConnectionTests&) = delete;
    ConnectionTests& operator=(const ConnectionTests&) = delete;

    // Registers a button (added to the dialog by the page's layout).
    void add(int buttonId, net::Service service);
    // Captions in the interface language.
    void applyTexts();
    // Shown (only where the build has the checks) and enabled, each with the
    // fields it tests; hiding or disabling a button cancels its check.
    void setShown(int buttonId, bool on);
    void setEnabled(int buttonId, bool on);

    bool running(int buttonId) const;
    // The button was pressed: cancels its running check; otherwise shows
    // rejection (the message of a check "Generate" makes on the same
    // fields, told as a failed test) in a warning box, or, without one,
    // starts check.
    void press(int buttonId, const TextPair* rejection, Check check);
    void start(int buttonId, Check check);
    // The button reads "Test" again at once; the check's result is dropped.
    void cancel(int buttonId);
    void cancelAll();

    // What every check starts from (tests only: a CA file, a shorter bound).
    net::CheckOptions baseOptions;

private:
    struct Run {
        std::atomic<bool> cancel{false};
        net::CheckResult result;
    };
    struct Button {
        int id = 0;
        net::Service service = net::Service::Mail;
        std::shared_ptr<Run> run;  // null while idle
        int seconds = 0;  // left of the bound
    };

    Button* find(int buttonId);
    const Button* find(int buttonId) const;
    void finish(int buttonId, const std::shared_ptr<Run>& run);
    void showCaption(const Button& button);
    void tick();
    void updateTimer();

    ui::Port& port_;
    ui::Dialog& dialog_;
    std::vector<Button> buttons_;
    bool timerRunning_ = false;
    // Completions check this before touching the page: null once it is gone.
    std::shared_ptr<ConnectionTests*> self_;
};
