// Errors inside the tool. A bad argument, or an input the command line names
// that is refused before any work starts, is thrown as a ToolError; a
// command's work returns its failures. Both end as one line on stderr in the
// same form (ToolLine) and an exit code; nothing of it leaves the tool.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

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

// Writes "trailcfg-tool: <message>" to err on one line, its control
// characters escaped: the form of every error and warning of the tool.
void ToolLine(std::ostream& err, std::string_view message);

// A failure: its line on err, then its exit code.
inline int Fail(std::ostream& err, int exitCode, std::string_view message) {
    ToolLine(err, message);
    return exitCode;
}

// A step of the work whose failure line its caller may still add to (which
// card file was put back): the exit code, and the line Fail is to write.
// An empty line: the step has said all it had to (done, or a rejection
// already on stderr).
struct StepResult {
    int exitCode = kExitOk;
    std::string failure{};
};

inline StepResult Failed(std::string message) { return {kExitFailed, std::move(message)}; }

inline int Finish(const StepResult& step, std::ostream& err) {
    return step.failure.empty() ? step.exitCode : Fail(err, step.exitCode, step.failure);
}

using profile::Quoted;

}  // namespace tool
