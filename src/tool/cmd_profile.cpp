// export-profile and generate-all: a card's two files as one profile, and
// a profile written back as both files.
#include <filesystem>
#include <string>

#include "menu_dat/menu_record.h"
#include "profile/profile.h"
#include "base/local_time.h"
#include "base/save_dir.h"
#include "cfg_bin/send_settings.h"
#include "tool/commands.h"
#include "tool/tool_args.h"
#include "tool/tool_error.h"
#include "tool/tool_input.h"

namespace tool {

int RunExportProfile(const ProfileOptions& options) {
    CheckSaveDir(options.dir);
    profile::Profile read;
    profile::CardFiles found;
    profile::Outcome outcome;
    {
        DiagMute mute;
        outcome = profile::ReadCardFolder(options.dir, read, found);
    }
    if (!outcome) throw ToolError(kExitFailed, Quoted(options.dir) + ": " + outcome.message);
    // A profile holds both records; the pages would show defaults for a
    // missing file, which is not what was asked for here.
    if (!found.cfgBin) throw ToolError(kExitFailed, Quoted(options.dir) + " holds no CFG.BIN");
    if (!found.menuDat) throw ToolError(kExitFailed, Quoted(options.dir) + " holds no menu.dat");

    const profile::Outcome written = profile::WriteProfileFile(Utf8Path(options.file), read, options.withPasswords);
    if (!written) throw ToolError(kExitFailed, Quoted(options.file) + ": " + written.message);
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
    NamingSource(source, [&] { profile::ApplyProfileJson(document, read); });
    CheckSendSettings(read.sendSet, source);
    const int zone = CheckMenuInput(read.menu, read.timeZoneIndex, source);
    if (generate.checkCard && !CardCheckPasses(options.dir, generate.language, err)) return kExitBadInput;

    GenerateOptions into = generate;
    into.dir = options.dir;
    const int code = Generate4g(read.sendSet, read.commandBox, time, into, err);
    if (code != kExitOk) return code;
    // One clock for both files.
    return WriteMenu(read.menu, zone, time, options.dir);
}

}  // namespace tool
