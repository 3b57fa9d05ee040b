// Reading the tool's JSON input and the card folders it is given.
#pragma once

#include <string>
#include <utility>

#include "profile/profile_error.h"
#include "profile/record_fields.h"
#include "base/diag.h"
#include "tool/tool_error.h"

namespace tool {

using profile::Json;

// Reads a JSON file named on the command line; throws a bad-input error
// naming the file.
Json ReadSettingsDocument(const std::string& path);

// Runs step; a refused field becomes a bad-input error that names source.
template <class Step>
auto NamingSource(const std::string& source, Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (const profile::ProfileError& e) {
        BadInput(source + ": " + e.what());
    }
}

// Silences the stores' diagnostic lines while it lives (show and
// export-profile print only their own output).
class DiagMute {
public:
    DiagMute() : previous_(SetDiagSink([](std::string_view) {})) {}
    ~DiagMute() { SetDiagSink(std::move(previous_)); }
    DiagMute(const DiagMute&) = delete;
    DiagMute& operator=(const DiagMute&) = delete;

private:
    DiagSink previous_;
};

}  // namespace tool
