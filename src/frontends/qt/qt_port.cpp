/*
 * Provides the Qt side of the port: modal boxes, the Yes/No question and folder and file choosers,
 * a one-second clock timer, and background work. Each box and chooser is parented to the owner
 * dialog's view, or to the active window, and first switches Qt's own texts to the interface
 * language. A static registry of live ports lets a closing view stop any timer it owns. Background
 * work gets a thread of its own and posts its completion to completions_ as a queued call, so done
 * runs in that object's thread and the owner's view is then redrawn.
 */
#include "frontends/qt/qt_port.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <memory>

#include "text/box_texts.h"
#include "text/language.h"
#include "frontends/qt/qt_dialog_view.h"
#include "frontends/qt/qt_translations.h"
#include "frontends/qt/window_placement.h"
#include "ui/interface_language.h"

namespace ui {

namespace {

// Every live QtPort: the constructor adds it and the destructor removes it, so the static
// dialogViewClosed can reach each port's timer.
std::vector<QtPort*>& LivePorts() {
    static std::vector<QtPort*> ports;
    return ports;
}

// The dialog's own view when it has one, else the active window, which is null when no window of
// the application is active.
QWidget* OwnerWidget(const Dialog& owner) {
    if (QtDialogView* view = QtDialogView::viewOf(&owner)) return view;
    return QApplication::activeWindow();
}

// A settings file chooser; nothing on cancel.
std::optional<std::string> ChooseFile(QWidget* parent, const FileChoice& choice, bool save) {
    UseQtTranslations(g_iLanguage);
    QStringList patterns;
    for (const std::string& pattern : choice.patterns) patterns << ToQt(pattern);
    // The named patterns first, then a catch-all entry: filterName "Settings" with patterns
    // {"*.json"} gives "Settings (*.json);;*".
    const QString filter = ToQt(choice.filterName) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                           QStringLiteral(");;*");
    QString start = ToQt(choice.startFolder);
    // A file name is joined to the start folder, so the chooser opens in that folder with the name
    // preselected.
    if (!choice.fileName.empty()) start = QDir(start).filePath(ToQt(choice.fileName));
    Placed<QFileDialog> chooser(parent, ToQt(choice.title), start, filter);
    chooser.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    chooser.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) chooser.setDefaultSuffix(QStringLiteral("json"));
    // Cancel, no selection or an empty path all give nullopt.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return std::nullopt;
    const QString file = chooser.selectedFiles().constFirst();
    if (file.isEmpty()) return std::nullopt;
    return FromQt(QDir::toNativeSeparators(file));
}

}  // namespace

std::optional<std::string> QtPort::chooseSaveFile(Dialog& owner, const FileChoice& choice) {
    return ChooseFile(OwnerWidget(owner), choice, true);
}

std::optional<std::string> QtPort::chooseOpenFile(Dialog& owner, const FileChoice& choice) {
    return ChooseFile(OwnerWidget(owner), choice, false);
}

// Each timeout runs one tick, so the callback fires about once a second while the timer is active.
QtPort::QtPort() {
    LivePorts().push_back(this);
    timer_.setInterval(1000);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tickClockTimer(); });
}

QtPort::~QtPort() {
    // The work is bounded (the pages cancel theirs when they go away).
    for (Worker& worker : workers_) worker.thread.join();
    auto& ports = LivePorts();
    ports.erase(std::remove(ports.begin(), ports.end(), this), ports.end());
}

void QtPort::messageBox(Dialog& owner, const std::string& text, const std::string& caption, Icon icon) {
    QWidget* parent = OwnerWidget(owner);
    // What the page changed before its box shows behind it (a completion
    // from background work has no user action that would redraw it).
    if (QtDialogView* view = QtDialogView::viewOf(&owner); view != nullptr && !owner.ended()) view->refresh();
    QString body = ToQt(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    UseQtTranslations(g_iLanguage);
    Placed<QMessageBox> box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information, ToQt(caption),
                            body, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(ToQt(Tr(txt::kOkButton)));
    box.exec();
}

bool QtPort::askYesNo(Dialog& owner, const std::string& text, const std::string& caption) {
    QWidget* parent = OwnerWidget(owner);
    QString body = ToQt(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    UseQtTranslations(g_iLanguage);
    Placed<QMessageBox> box(QMessageBox::Warning, ToQt(caption), body, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(ToQt(Tr(txt::kYes)));
    box.button(QMessageBox::No)->setText(ToQt(Tr(txt::kNo)));
    // No is both the default and the Escape answer, so Enter or Escape alone never confirms.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    // Closing the box any way other than clicking Yes counts as No.
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

std::optional<std::string> QtPort::chooseFolder(Dialog& owner, const std::string& start) {
    UseQtTranslations(g_iLanguage);
    Placed<QFileDialog> chooser(OwnerWidget(owner), QString(), ToQt(start));
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return std::nullopt;
    const QString folder = chooser.selectedFiles().constFirst();
    if (folder.isEmpty()) return std::nullopt;
    return FromQt(QDir::toNativeSeparators(folder));
}

// Replaces the callback and owner of an earlier start; starting a QTimer that is already active
// restarts its interval.
void QtPort::startClockTimer(Dialog& owner, std::function<void()> tick) {
    tick_ = std::move(tick);
    timerOwner_ = &owner;
    timer_.start();
}

// With tick_ cleared, a timeout already queued returns at once, and dialogViewClosed no longer
// matches this port.
void QtPort::stopClockTimer() {
    timer_.stop();
    tick_ = nullptr;
    timerOwner_ = nullptr;
}

void QtPort::tickClockTimer() {
    if (!tick_) return;
    // Not yet on screen: the page is still being set up.
    QtDialogView* view = QtDialogView::viewOf(timerOwner_);
    if (view == nullptr) return;
    // Calling a copy keeps the function object alive even if stopClockTimer clears tick_ inside
    // it.
    const auto tick = tick_;  // the callback may stop the timer
    tick();
    // Looked up again, since the callback may have closed the page.
    if ((view = QtDialogView::viewOf(timerOwner_)) != nullptr) view->refresh();
}

void QtPort::dialogViewClosed(const Dialog* dialog) {
    for (QtPort* port : LivePorts()) {
        if (port->timerOwner_ == dialog && port->tick_) port->stopClockTimer();
    }
}

void QtPort::runInBackground(Dialog& owner, std::function<void()> work, std::function<void()> done) {
    // Workers that have finished are joined as new work arrives.
    std::erase_if(workers_, [](Worker& worker) {
        // A running worker is kept; a finished one has already posted its completion, so its join
        // returns promptly.
        if (!*worker.finished) return false;
        worker.thread.join();
        return true;
    });
    auto finished = std::make_shared<std::atomic<bool>>(false);
    const Dialog* ownerDialog = &owner;
    // The dialog is reached only through viewOf and never dereferenced, so a page closed meanwhile
    // just skips the redraw.
    auto completion = [ownerDialog, done = std::move(done)] {
        done();
        if (QtDialogView* view = QtDialogView::viewOf(ownerDialog)) view->refresh();
    };
    std::thread thread([this, finished, work = std::move(work), completion = std::move(completion)] {
        work();
        // The flag is set only after the completion is posted, so a thread is joined only once it
        // has nothing left but to exit.
        QMetaObject::invokeMethod(&completions_, completion, Qt::QueuedConnection);
        *finished = true;
    });
    workers_.push_back(Worker{std::move(thread), std::move(finished)});
}

// Falls back to the home folder when Qt reports no documents folder or it does not exist.
std::string QtPort::documentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return FromQt(QDir::toNativeSeparators(folder));
}

}  // namespace ui
