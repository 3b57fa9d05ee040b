#include "tool/tool_input.h"

#include "profile/json_text.h"
#include "base/save_dir.h"
#include "tool/tool_args.h"

namespace tool {

Json ReadSettingsDocument(const std::string& path) {
    CheckRegularFile(path);
    return NamingSource(Quoted(path), [&] { return profile::ReadJsonFile(Utf8Path(path)); });
}

}  // namespace tool
