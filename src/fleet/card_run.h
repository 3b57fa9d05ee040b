// A card run: the cameras of a list written one after another, each onto
// the next memory card that appears. The caller looks at the card volumes
// about once a second and hands them to poll(); the run tells what happened
// through its listener and keeps the report.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fleet/camera_files.h"
#include "fleet/camera_list.h"
#include "fleet/report.h"
#include "profile/profile.h"
#include "base/local_time.h"
#include "volumes/volume.h"

namespace fleet {

enum class CardEventKind {
    Writing,         // a new card: the current camera's files are being written onto it
    Written,         // written and verified; the camera is done
    Failed,          // the write or its check failed (card pulled, full, read-only): the camera stays
    AlreadyWritten,  // a card this run wrote before: left alone
    HoldsCamera,     // a card with another camera of the list on it: said before it is overwritten
    NotCard,         // a volume the camera cannot read (not FAT or exFAT): left alone
    Finished,        // every camera is done
};

struct CardEvent {
    CardEventKind kind = CardEventKind::Writing;
    int camera = -1;      // the list row concerned (for HoldsCamera and AlreadyWritten: the one on the card)
    volumes::Volume card;
    std::string message;  // Failed: the cause (English); Written: a report that could not be saved
    // Failed: the cause for a translation: generation's refusal, or the
    // file (result.field) and its save problem or NotVerified.
    const TextPair* rejection = nullptr;
    Result result{};
    // Written or Failed: why the report line could not be saved (None: it was).
    Result report{};
};

struct RunSettings {
    profile::Profile shared;         // the settings every camera shares
    std::vector<CameraRow> cameras;  // checked rows of the camera list
    CameraSetup setup;
    std::filesystem::path reportPath;
};

// The first camera whose settings generation refuses, with the reason;
// nothing when every camera passes. Nothing is written.
struct CameraRejection {
    int index = -1;
    const TextPair* reason = nullptr;
};
std::optional<CameraRejection> FirstRejectedCamera(const RunSettings& settings, const LocalTime& time);

class CardRun {
public:
    using Listener = std::function<void(const CardEvent&)>;
    using Clock = std::function<LocalTime()>;

    CardRun(RunSettings settings, Clock clock, Listener listener);

    // Reads an earlier report, when there is one, and goes on after the
    // cameras it has written or skipped. False when the file is there but
    // is not a report.
    bool continueFromReport();
    // The volumes already in when the run starts are not written: a card
    // counts when it appears.
    void start(const std::vector<volumes::Volume>& present);
    // One look at the card volumes: a card that appeared since the last look
    // is written with the current camera's files (at most one per call).
    void poll(const std::vector<volumes::Volume>& cards);
    // poll() in two steps, for a caller that writes off its UI thread: the
    // cards that appeared since the last look (remembered as seen), then
    // each of them handled as poll() does.
    std::vector<volumes::Volume> appeared(const std::vector<volumes::Volume>& cards);
    void handleCard(const volumes::Volume& card);

    void skip();  // the current camera is left out (a report line says so)
    void back();  // the camera before the current one is next again
    // The next card written in this run before is written again.
    void allowRewrite() { rewriteNext_ = true; }

    int current() const { return current_; }  // the next camera's row; count() when finished
    int count() const { return static_cast<int>(settings_.cameras.size()); }
    bool finished() const { return current_ >= count(); }
    const CameraRow& camera(int index) const { return settings_.cameras[static_cast<std::size_t>(index)]; }
    const Report& report() const { return report_; }
    // The cameras of the list that the report says were written.
    int camerasWritten() const;

private:
    int cameraOnCard(const volumes::Volume& card, bool& writtenThisRun) const;
    void write(const volumes::Volume& card);
    void advance();
    std::string cardKey(const volumes::Volume& card) const;

    RunSettings settings_;
    Clock clock_;
    Listener listener_;
    Report report_;
    std::vector<bool> done_;
    int current_ = 0;
    std::set<std::string> present_;  // roots seen at the last look
    std::set<std::string> written_;  // volume serials (or file digests) of cards this run wrote
    bool rewriteNext_ = false;
};

}  // namespace fleet
