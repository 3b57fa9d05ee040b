// generate-4g: the Send page's "Generate" without the pages. The JSON gives
// the record as the Parameter page leaves it; the generation input is the
// Send page's entries that show it (SendEntriesOf).
#include <string_view>

#include "operators/operator_table.h"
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

// What the pages can hold; the record's format allows more.
void CheckRecord(const SendSet& record, const std::string& source) {
    if (record.bySendBy > kSendCloud) {
        BadInput(source + ": key \"bySendBy\" is " + std::to_string(record.bySendBy) +
                 "; the send channels are 0 (Close 4G), 1 (MMS), 2 (Email), 3 (FTP), 4 (Camera Cloud System)");
    }
    if (record.byOperatorCountry > kManualOperator) {
        BadInput(source + ": key \"byOperatorCountry\" is " + std::to_string(record.byOperatorCountry) +
                 "; the countries are 0..42, and 43 for manual input");
    }
    if (record.byOperatorCountry < kManualOperator) {
        const int count = OperatorCount(record.byOperatorCountry);
        if (record.byOperator >= count) {
            BadInput(source + ": key \"byOperator\" is " + std::to_string(record.byOperator) + "; country " +
                     std::to_string(record.byOperatorCountry) + " has operators 0.." + std::to_string(count - 1));
        }
    }
    if (record.sLongitude.byDir > 1) BadInput(source + ": key \"sLongitude.byDir\" must be 0 (E) or 1 (W)");
    if (record.sLatitude.byDir > 1) BadInput(source + ": key \"sLatitude.byDir\" must be 0 (N) or 1 (S)");
    if (FieldText(record.szRemotePhoneNum).find_first_not_of(kPhoneChars) != std::string::npos) {
        BadInput(source + ": key \"szRemotePhoneNum\" may hold only the characters " + std::string(kPhoneChars));
    }
}

GenerationInput InputFromRecord(const SendSet& record, bool commandBox, const LocalTime& time) {
    GenerationInput input;
    static_cast<SendEntries&>(input) = SendEntriesOf(record, commandBox);
    input.channelPosition = ChannelPositionFromSendBy(record.bySendBy);
    input.time = time;
    return input;
}

}  // namespace

SendSetInput ReadSendSetInput(const std::string& path) {
    const std::string source = Quoted(path);
    const Json document = ReadSettingsDocument(path);
    SendSetInput input;
    SetDefaultSendSet(input.record);
    NamingSource(source, [&] { profile::ApplySendSettingsJson(document, input.record, input.commandBox); });
    CheckRecord(input.record, source);
    return input;
}

void CheckSendSettings(const SendSet& record, const std::string& source) { CheckRecord(record, source); }

int RunGenerate4g(const GenerateOptions& options, std::ostream& err) {
    // Everything is checked before the save directory is touched.
    CheckSaveDir(options.dir);
    const LocalTime time = options.time.empty() ? PcLocalTime() : ParseTimeArg(options.time);
    const SendSetInput settings = ReadSendSetInput(options.from);
    if (options.checkCard && !CardCheckPasses(options.dir, options.language, err)) return kExitBadInput;
    return Generate4g(settings.record, settings.commandBox, time, options, err);
}

int Generate4g(const SendSet& record, bool commandBox, const LocalTime& time, const GenerateOptions& options,
               std::ostream& err, const std::function<bool()>& beforeWrite) {
    GenerationInput input = InputFromRecord(record, commandBox, time);
    input.confirmWrite = beforeWrite;
    SendSet generated = record;
    const GenerationOutcome outcome = Generate(generated, input, Utf8Path(options.dir), options.language);
    switch (outcome.result) {
    case GenerationResult::Success: return kExitOk;
    case GenerationResult::Rejected:
        err << (outcome.message != nullptr ? ConsoleText(outcome.text) : "Generate failed!") << '\n';
        return kExitRejected;
    case GenerationResult::Cancelled: throw ToolError(kExitFailed, "nothing was written to " + Quoted(options.dir));
    case GenerationResult::Failed: break;
    }
    if (outcome.writeError != SaveError::None) {
        throw ToolError(kExitFailed, std::string("CFG.BIN could not be written to ") + Quoted(options.dir) + ": " +
                                         SaveErrorText(outcome.writeError));
    }
    throw ToolError(kExitFailed, "CFG.BIN in " + Quoted(options.dir) + " did not read back as it was written");
}

}  // namespace tool
