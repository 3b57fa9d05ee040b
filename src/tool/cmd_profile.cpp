// export-profile and generate-all: a card's two files as one profile, and
// a profile written back as both files.
#include <filesystem>
#include <string>

#include "menu_dat/menu_record.h"
#include "profile/profile.h"
#include "base/local_time.h"
#include "base/save_dir.h"
#include "cfg_bin/cfg_bin_store.h"
#include "cfg_bin/send_settings.h"
#include "menu_dat/menu_store.h"
#include "tool/card_backup.h"
#include "tool/commands.h"
#include "tool/tool_args.h"
#include "tool/tool_error.h"
#include "tool/tool_input.h"

namespace tool {

namespace {

// Both files as one change: every check has passed before the first write
// (the card, both records, the Send page's checks); the present files are
// kept beside them first, so a failure after CFG.BIN was replaced puts it
// back and the card never holds a new CFG.BIN with an old menu.dat.
StepResult WriteBoth(const profile::Profile& read, int zone, const LocalTime& time,
                     const GenerateOptions& options, std::ostream& err) {
    const std::filesystem::path dir = Utf8Path(options.dir);
    CardFilesBackup backup({{dir / kCfgBinName, FileAccess::OwnerOnly}, {dir / kMenuDatName, FileAccess::Default}});
    Result backupResult;
    const auto keepFiles = [&] {
        backupResult = backup.prepare();
        return static_cast<bool>(backupResult);
    };
    StepResult step = Generate4g(read.sendSet, read.commandBox, time, options, err, keepFiles);
    // One clock for both files.
    if (step.exitCode == kExitOk) step = WriteMenu(read.menu, zone, time, options.dir);
    if (step.failure.empty()) return step;  // both written, or a rejection already on err
    if (!backupResult) {
        return Failed("nothing was written to " + Quoted(options.dir) + ": " + backup.failedName() +
                      " could not be kept first: " + SaveProblemText(backupResult.problem));
    }
    step.failure += backup.putBack();
    return step;
}

}  // namespace

int RunExportProfile(const ProfileOptions& options, std::ostream& err) {
    CheckSaveDir(options.dir);
    profile::Profile read;
    profile::CardFiles found;
    Result outcome;
    {
        DiagMute mute;
        outcome = profile::ReadCardFolder(options.dir, read, found);
    }
    if (!outcome) return Fail(err, kExitFailed, Quoted(options.dir) + ": " + outcome.message);
    // A profile holds both records; the pages would show defaults for a
    // missing file, which is not what was asked for here.
    if (!found.cfgBin) return Fail(err, kExitFailed, Quoted(options.dir) + " holds no CFG.BIN");
    if (!found.menuDat) return Fail(err, kExitFailed, Quoted(options.dir) + " holds no menu.dat");

    const Result written = profile::WriteProfileFile(Utf8Path(options.file), read, options.withPasswords);
    if (!written) return Fail(err, kExitFailed, Quoted(options.file) + ": " + written.message);
    // Read back as any reader would: the same profile, or a failure.
    profile::Profile back;
    profile::Json backJson;
    profile::Json readJson;
    const bool same = profile::ReadProfileFile(Utf8Path(options.file), back) &&
                      profile::ProfileToJson(back, options.withPasswords, backJson) &&
                      profile::ProfileToJson(read, options.withPasswords, readJson) && backJson == readJson;
    if (!same) return Fail(err, kExitFailed, Quoted(options.file) + " did not read back as it was written");
    return kExitOk;
}

int RunGenerateAll(const ProfileOptions& options, std::ostream& err) {
    // Everything is checked before the save directory is touched.
    CheckSaveDir(options.dir);
    const GenerateOptions& generate = options.generate;
    const LocalTime time = generate.time.empty() ? PcLocalTime() : ParseTimeArg(generate.time);
    const std::string source = Quoted(options.file);
    const profile::Json document = ReadSettingsDocument(options.file);
    if (!profile::IsProfileDocument(document)) BadInput(source + " is not a profile: it has no key \"version\"");

    profile::Profile read;
    SetDefaultSendSet(read.sendSet);
    read.menu = MenuDefaults(generate.cameraModel);
    profile::CutKeys cuts;
    RefuseNamingSource(source, profile::ApplyProfileJson(document, read, &cuts));
    CheckSendSettings(read.sendSet, source);
    const int zone = CheckMenuInput(read.menu, read.timeZoneIndex, source);
    ReportCuts(cuts, source, err);
    if (generate.checkCard && !CardCheckPasses(options.dir, generate.language, err)) return kExitBadInput;

    GenerateOptions into = generate;
    into.dir = options.dir;
    return Finish(WriteBoth(read, zone, time, into, err), err);
}

}  // namespace tool
