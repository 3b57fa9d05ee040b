// fleet: the cameras of a list set up one after another from one profile,
// each camera's files into a folder (--camera) or onto each new memory card
// (--watch), with a report line per card.
#include <algorithm>

#include "fleet/camera_files.h"
#include "fleet/card_run.h"
#include "profile/profile.h"
#include "base/save_dir.h"
#include "text/fleet_texts.h"
#include "tool/commands.h"
#include "tool/tool_args.h"
#include "tool/tool_error.h"
#include "tool/tool_input.h"
#include "volumes/card_check.h"
#include "volumes/volume_list.h"

namespace tool {

namespace {

// Everything fleet reads and checks before it writes anything. The shared profile is copied for
// each camera and is never changed itself. The time is taken once, so the rejection check and a
// --camera write use the same clock.
struct FleetInput {
    profile::Profile shared;
    std::vector<fleet::CameraRow> cameras;
    fleet::CameraSetup setup;
    LocalTime time;  // --time, or the PC clock at the start
};

// The profile as generate-all reads and checks it.
profile::Profile ReadSharedProfile(const FleetOptions& options) {
    const std::string source = Quoted(options.from);
    const profile::Json document = ReadSettingsDocument(options.from);
    if (!profile::IsProfileDocument(document)) BadInput(source + " is not a profile: it has no key \"version\"");
    profile::Profile read;
    // The records start from defaults, with the menu chosen by camera model, and the JSON is
    // applied over them, so a key the profile leaves out keeps its default value.
    SetDefaultSendSet(read.sendSet);
    read.menu = MenuDefaults(options.cameraModel);
    RefuseNamingSource(source, profile::ApplyProfileJson(document, read));
    CheckSendSettings(read.sendSet, source);
    // CheckMenuInput returns the zone to write. Storing it back replaces -1 with the PC's zone, so
    // every camera gets a resolved index.
    read.timeZoneIndex = CheckMenuInput(read.menu, read.timeZoneIndex, source);
    return read;
}

FleetInput ReadFleetInput(const FleetOptions& options) {
    FleetInput input;
    input.time = options.time.empty() ? PcLocalTime() : ParseTimeArg(options.time);
    input.setup = fleet::CameraSetup{options.cameraModel, options.language};
    // Both files must be regular files before either is parsed, so a wrong --cameras path fails
    // even when the profile itself is fine.
    CheckRegularFile(options.from);
    CheckRegularFile(options.cameras);
    input.shared = ReadSharedProfile(options);
    fleet::CameraList list = fleet::ReadCameraList(Utf8Path(options.cameras));
    // A problem in the list stops the command with the list's path and the problem in the chosen
    // language; its rows are taken only when there is no problem.
    if (list.problem) BadInput(Quoted(options.cameras) + ": " + list.problem->text(options.language));
    input.cameras = std::move(list.rows);
    return input;
}

// The --camera path: writes the files of the one named camera into dir, and returns the exit code.
int WriteOneCamera(const FleetInput& input, const FleetOptions& options, std::ostream& err) {
    CheckSaveDir(options.dir);
    // find_if returns the first row with the name, so a later row that repeats the name is never
    // written here.
    const auto row = std::find_if(input.cameras.begin(), input.cameras.end(),
                                  [&](const fleet::CameraRow& r) { return r.name == options.camera; });
    if (row == input.cameras.end()) BadInput(Quoted(options.cameras) + " has no camera named " + Quoted(options.camera));
    // The card check comes after the name lookup, so an unknown camera is reported before the card
    // is examined.
    if (options.checkCard && !CardCheckPasses(options.dir, options.language, err)) return kExitBadInput;
    // The camera's own values go onto a copy, which keeps input.shared the same for any other use.
    profile::Profile records = input.shared;
    fleet::ApplyCamera(*row, records);
    const fleet::FilesOutcome written = fleet::WriteCameraFiles(records, input.setup, Utf8Path(options.dir), input.time);
    // A rejection prints its translated reason and exits as rejected, while any other write
    // failure goes through Fail as a failed run.
    if (written.result.problem == Problem::Rejected) {
        err << ConsoleText(Tr(*written.rejection, options.language)) << '\n';
        return kExitRejected;
    }
    if (!written.result) return Fail(err, kExitFailed, Quoted(options.dir) + ": " + written.result.message);
    return kExitOk;
}

}  // namespace

// Reads and checks all input, builds the run settings, and by default puts the report next to the
// list. It refuses the whole list if any camera fails generation's checks, and only then writes,
// either one camera or card after card.
int RunFleet(const FleetOptions& options, std::ostream& out, std::ostream& err) {
    const FleetInput input = ReadFleetInput(options);
    fleet::RunSettings settings{input.shared, input.cameras, input.setup,
                                options.report.empty() ? fleet::ReportPathFor(Utf8Path(options.cameras))
                                                       : Utf8Path(options.report)};
    // Every camera's settings pass generation's checks before anything is written.
    if (const auto rejected = fleet::FirstRejectedCamera(settings, input.time)) {
        // The rejected camera's index selects its row, so the message can give the line of the
        // list file where that camera is written.
        const fleet::CameraRow& row = input.cameras[static_cast<std::size_t>(rejected->index)];
        err << Quoted(options.cameras) << ": "
            << fleet::FillText(Tr(txt::kListAtLine, options.language),
                               {std::to_string(row.line), ConsoleText(Tr(*rejected->reason, options.language))})
            << '\n';
        return kExitRejected;
    }
    if (!options.watch) return WriteOneCamera(input, options, err);
    return WatchCards(std::move(settings), options, out, err);
}

}  // namespace tool
