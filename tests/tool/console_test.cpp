// What a Windows console is given for the tool's output bytes.
#include <gtest/gtest.h>

#ifdef _WIN32
#include "tool/console.h"

namespace tool_test {
namespace {

TEST(ConsoleWideText, Utf8AndTheDiagnosticLinesGbkBytesBothShowAsChinese) {
    EXPECT_EQ(tool::ConsoleWideText("trailcfg-tool: \xE7\x9B\xB8\xE6\x9C\xBA\n"), L"trailcfg-tool: \u76F8\u673A\n");
    // The longitude line carries 0xA1 0xA3 (GBK), which is not UTF-8.
    EXPECT_EQ(tool::ConsoleWideText("(1)123\xA1\xA3" "45'6\"\n"), L"(1)123\u300245'6\"\n");
    EXPECT_EQ(tool::ConsoleWideText(""), L"");
}

}  // namespace
}  // namespace tool_test
#endif
