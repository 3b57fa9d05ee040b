// trailcfg-tool's manual page (troff, man(7) macros), made from the same
// commands and options as --help, so that it lists every one of them, with
// sections of its own rather than the help text reflowed.
#pragma once

#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

namespace tool {

// The page of app: NAME (name and summary), SYNOPSIS, DESCRIPTION (the
// app's description), one COMMANDS subsection per subcommand with its
// arguments and options, then footer as further sections: a footer
// paragraph that starts "Heading:" becomes that section, indented lines
// keep their lines.
std::string ManualPage(const CLI::App& app, std::string_view summary, std::string_view version,
                       std::string_view footer);

}  // namespace tool
