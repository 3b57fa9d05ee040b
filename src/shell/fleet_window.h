// "Set up several cameras…": one set of settings (what the pages hold, or a
// profile file) and a camera list, then a card run (fleet/card_run.h): the
// card volumes are looked at once a second, each new card gets the next
// camera's files, written off the UI thread, and the state is shown large:
// waiting, writing, ready, failed, finished. Skip, Back and Stop act on the
// run; Start after a Stop (or on a list whose report exists) goes on after
// the cameras the report holds. A card this run wrote before is written
// again only when the user says so. On Windows a device arrival looks at once.
//
// The camera list is a table edited in the window, opened from and saved
// to a list file. Start and Save check its rows by the rules of a list file
// (a bad row named by its line as the saved file has it). The report is
// kept next to the list file, so Start on a table that is not saved as it
// stands asks to save it first (to the file it came from, or to one chosen).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fleet/card_run.h"
#include "system/system.h"
#include "ui/dialog.h"
#include "ui/port.h"

class FleetWindow {
public:
    enum Id : int {
        kSettingsLabel = 1,
        kSettingsPath,  // read-only: the pages' settings, or the profile's path
        kOpenProfile,
        kUsePages,
        kListLabel,
        kListPath,  // read-only: the camera list's path
        kOpenList,
        kCamerasLabel,
        kCameras,  // table: the list's cells, edited; read-only in a run, the next camera's row current
        kState,    // large: waiting, writing, ready, failed, finished
        kDetail,   // what else the last card or step said
        kStart,    // default button
        kSkip,
        kBack,
        kStop,
        kClose,
        kSaveList,
        kAddCamera,
        kRemoveCamera,  // the current row
    };

    FleetWindow(ui::Port& port, sys::System& system);
    ~FleetWindow();
    FleetWindow(const FleetWindow&) = delete;
    FleetWindow& operator=(const FleetWindow&) = delete;

    ui::Dialog& dialog() { return dialog_; }
    // Texts in the interface language; idle, nothing chosen.
    void open();
    // Opens a camera list or a profile as the choosers would (path as chosen).
    void openList(const std::string& path);
    // Saves the table as a camera list (as Save list… would, path as
    // chosen); false, with a warning, when refused or not saved.
    bool saveList(const std::string& path);
    void openProfile(const std::string& path);
    // One look at the cards, as the timer does.
    void poll();
    bool running() const { return session_ != nullptr && !stopped_; }

private:
    // The run and the events it sent; shared with the write off the UI thread.
    struct Session {
        std::unique_ptr<fleet::CardRun> run;
        std::vector<fleet::CardEvent> events;
        LocalTime now;  // the run's clock: set on the UI thread before each step
    };

    void onEvent(const ui::Event& event);
    void start();
    void startLooking();
    void stopLooking();
    bool checkCameras(const fleet::RunSettings& settings);
    std::optional<std::vector<fleet::CameraRow>> tableCameras();
    bool listChanged() const;
    bool saveBeforeStart();
    bool dropChanges();
    bool chooseAndSaveList();
    void onClicked(int id);
    void stop();
    void skip();
    void back();
    void writeCards(std::vector<volumes::Volume> cards);
    void finishWrite();
    void showEvents();
    void showEvent(const fleet::CardEvent& event);
    std::string causeOf(const fleet::CardEvent& event) const;
    std::string reportTrouble(const fleet::CardEvent& event) const;
    void showWaiting();
    void showFinished();
    void showCameras();
    void updateButtons();
    std::vector<std::string> camera(int index) const;
    std::string filled(const TextPair& text, const std::vector<std::string>& args) const;
    void warn(const std::string& text);

    ui::Port& port_;
    sys::System& system_;
    ui::Dialog dialog_;
    std::optional<std::string> profilePath_;  // none: the pages' settings
    std::optional<profile::Profile> profile_;
    std::string listPath_;                              // opened or saved; empty: none
    std::string savedText_;                             // the list file's bytes
    std::vector<std::vector<std::string>> savedCells_;  // the table as that file holds it
    std::vector<fleet::CameraRow> cameras_;             // the run's, from the table at Start
    std::shared_ptr<Session> session_;
    std::optional<volumes::Volume> writtenBefore_;  // the last card this run wrote before, and its camera
    std::vector<std::string> beforeCamera_;
    bool stopped_ = false;
    bool writing_ = false;
    bool looking_ = false;  // the timer runs and device arrivals are watched
    // Completions check this before touching the window: null once it is gone.
    std::shared_ptr<FleetWindow*> self_;
};
