// Standard output and error of trailcfg-tool. The tool's text is UTF-8 and
// the diagnostic lines carry the bytes the files hold (some GBK). Redirected
// output gets these bytes unchanged on every system; a Windows console gets
// them through its wide-character API, so Chinese shows whatever the
// console's code page.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace tool {

// The tool's standard output and error streams.
std::ostream& ConsoleOut();
std::ostream& ConsoleErr();
// Sends the stores' diagnostic lines through ConsoleOut() (they go to
// standard output through stdio otherwise).
void RouteDiagnosticsToConsole();

#ifdef _WIN32
// Text as a Windows console shows it: UTF-8 where the bytes are UTF-8,
// else read as GBK (code page 936), the diagnostic lines' other encoding.
std::wstring ConsoleWideText(std::string_view bytes);
#endif

}  // namespace tool
