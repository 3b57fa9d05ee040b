/*
 * Loads a command's JSON input file after refusing a missing or non-regular path, and prefixes any
 * parse refusal with the quoted path.
 */
#include "tool/tool_input.h"

#include "profile/json_text.h"
#include "base/save_dir.h"
#include "tool/tool_args.h"

namespace tool {

Json ReadSettingsDocument(const std::string& path) {
    CheckRegularFile(path);
    Json document;
    RefuseNamingSource(Quoted(path), profile::ReadJsonFile(Utf8Path(path), document));
    return document;
}

}  // namespace tool
