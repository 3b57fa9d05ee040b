// Errors inside the tool: thrown by the commands, turned into one line on
// stderr and an exit code by RunTool. They never leave the tool.
#pragma once

#include <stdexcept>
#include <string>

#include "profile/record_fields.h"
#include "tool/tool.h"

namespace tool {

class ToolError : public std::runtime_error {
public:
    ToolError(int exitCode, const std::string& message) : std::runtime_error(message), exitCode_(exitCode) {}
    int exitCode() const { return exitCode_; }

private:
    int exitCode_;
};

// Bad arguments, folder, file or JSON (exit 3).
[[noreturn]] inline void BadInput(const std::string& message) { throw ToolError(kExitBadInput, message); }

using profile::Quoted;

}  // namespace tool
