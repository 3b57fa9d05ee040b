// Start-up probe: shows one window, waits until it is painted, and quits.
//   startup_probe main   the Main window as trailcfg shows it
//   startup_probe bare   a bare Qt dialog with one button (the yardstick)
// startup_ratio.sh runs both side by side and compares peak memory and
// start-up time.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <functional>

#include "frontends/qt/qt_dialog_runner.h"
#include "frontends/qt/qt_port.h"
#include "shell/navigation.h"
#include "system/system.h"

namespace {

// Calls done once the window is exposed and has painted.
void WhenPainted(QWidget& window, const std::function<void()>& done) {
    auto* poll = new QTimer(&window);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll, done] {
        if (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) return;
        poll->stop();
        window.repaint();
        done();
    });
    poll->start();
}

int RunMain() {
    ui::QtPort port;
    sys::HostSystem system;
    ui::QtDialogRunner runner;
    runner.onShown = [](ui::QtDialogView& view) {
        WhenPainted(view, [&view] {
            view.model().close();
            view.refresh();
        });
    };
    RunApplication(port, system, runner);
    return 0;
}

int RunBare() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    QTimer::singleShot(0, &dialog, [&dialog] { WhenPainted(dialog, [&dialog] { dialog.accept(); }); });
    dialog.exec();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const bool main = argc > 1 && std::strcmp(argv[1], "main") == 0;
    if (!bare && !main) {
        std::fputs("usage: startup_probe main|bare\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    return main ? RunMain() : RunBare();
}
