// Reading the tool's JSON input and the card folders it is given.
#pragma once

#include <string>
#include <utility>

#include "base/result.h"
#include "profile/record_fields.h"
#include "base/diag.h"
#include "tool/tool_error.h"

namespace tool {

using profile::Json;

// Reads a JSON file named on the command line; throws a bad-input error
// naming the file.
Json ReadSettingsDocument(const std::string& path);

// A refused document or field becomes a bad-input error that names source.
inline void RefuseNamingSource(const std::string& source, const Result& result) {
    if (!result) BadInput(source + ": " + result.message);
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
