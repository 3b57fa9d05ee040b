// generate-4g: the Send page's "Generate" without the pages. The JSON gives
// the record as the Parameter page leaves it; the generation input is the
// Send page's entries that show it (SendEntriesOf).
#include <string_view>

#include "cfg_bin/list_positions.h"
#include "base/save_dir.h"
#include "cfg_bin/send_settings.h"
#include "base/string_field.h"
#include "tool/commands.h"
#include "profile/profile.h"
#include "tool/tool_args.h"
#include "tool/tool_error.h"
#include "generation/generate.h"
#include "tool/tool_input.h"

namespace tool {

namespace {

// The Send page's phone field takes no other characters; the reader has
// checked every field's range already.
void CheckRecord(const SendSet& record, const std::string& source) {
    // An empty phone field passes, since find_first_not_of then finds nothing; any character
    // outside kPhoneChars stops the command with the allowed set.
    if (FieldText(record.szRemotePhoneNum).find_first_not_of(kPhoneChars) != std::string::npos) {
        BadInput(source + ": key \"szRemotePhoneNum\" may hold only the characters " + std::string(kPhoneChars));
    }
}

// GenerationInput's SendEntries base is filled from the Send page's view of the record. The
// channel position is derived from bySendBy, and the time is the clock to write.
GenerationInput InputFromRecord(const SendSet& record, bool commandBox, const LocalTime& time) {
    GenerationInput input;
    static_cast<SendEntries&>(input) = SendEntriesOf(record, commandBox);
    input.channelPosition = ChannelPositionFromSendBy(record.bySendBy);
    input.time = time;
    return input;
}

}  // namespace

// The defaults are set before the JSON is applied, so keys that are left out keep them. Strings
// cut to their stored length are collected in cuts for ReportCuts.
SendSetInput ReadSendSetInput(const std::string& path) {
    const std::string source = Quoted(path);
    const Json document = ReadSettingsDocument(path);
    SendSetInput input;
    SetDefaultSendSet(input.record);
    RefuseNamingSource(source, profile::ApplySendSettingsJson(document, input.record, input.commandBox, &input.cuts));
    CheckRecord(input.record, source);
    return input;
}

void CheckSendSettings(const SendSet& record, const std::string& source) { CheckRecord(record, source); }

void ReportCuts(const profile::CutKeys& cuts, const std::string& source, std::ostream& err) {
    // One line on err for each cut key, and nothing at all when there are no cuts.
    for (const std::string& key : cuts) {
        ToolLine(err, source + ": key " + Quoted(key) + " is longer than its page stores; only its first "
                                                        "characters are written, as the page writes them");
    }
}

// The --time argument is parsed before the JSON is read, so a bad time is reported first, and the
// card check comes last of all the checks.
int RunGenerate4g(const GenerateOptions& options, std::ostream& err) {
    // Everything is checked before the save directory is touched.
    CheckSaveDir(options.dir);
    const LocalTime time = options.time.empty() ? PcLocalTime() : ParseTimeArg(options.time);
    const SendSetInput settings = ReadSendSetInput(options.from);
    ReportCuts(settings.cuts, Quoted(options.from), err);
    if (options.checkCard && !CardCheckPasses(options.dir, options.language, err)) return kExitBadInput;
    return Finish(Generate4g(settings.record, settings.commandBox, time, options, err), err);
}

// Generates on a copy, so the caller's record is unchanged. beforeWrite runs as the confirmation
// just before the write, and false from it ends as Cancelled.
StepResult Generate4g(const SendSet& record, bool commandBox, const LocalTime& time,
                      const GenerateOptions& options, std::ostream& err, const std::function<bool()>& beforeWrite) {
    GenerationInput input = InputFromRecord(record, commandBox, time);
    input.confirmWrite = beforeWrite;
    SendSet generated = record;
    const GenerationOutcome outcome = Generate(generated, input, Utf8Path(options.dir), options.language);
    switch (outcome.result.problem) {
    // A rejection returns only an exit code with the reason already on err. Cancelled, NotVerified
    // and the other problems return failure text, which the caller writes.
    case Problem::None: return {};
    case Problem::Rejected:
        // When the outcome carries no message, a fixed text stands in for it.
        err << (outcome.message != nullptr ? ConsoleText(outcome.text) : "Generate failed!") << '\n';
        return {kExitRejected};
    case Problem::Cancelled: return Failed("nothing was written to " + Quoted(options.dir));
    case Problem::NotVerified:
        return Failed("CFG.BIN in " + Quoted(options.dir) + " did not read back as it was written");
    default:
        return Failed("CFG.BIN could not be written to " + Quoted(options.dir) + ": " +
                      SaveProblemText(outcome.result.problem));
    }
}

}  // namespace tool
