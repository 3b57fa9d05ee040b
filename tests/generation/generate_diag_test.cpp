// A generation's diagnostic lines (its own, the write's and the read-back's)
// reach the output in one piece, whatever the outcome.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "generation/generate_support.h"

namespace generate_test {
namespace {

// One outcome to trace: the channel, whether to empty the FTP password so FTP rejects, the
// expected result and the last diagnostic line.
struct Outcome {
    const char* name;
    int channel;
    bool dropFtpPassword;
    Problem result;
    const char* last;  // the final line of the piece
};

void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

class GenerateDiagTest : public GenerateTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(GenerateDiagTest, OnePieceFromTheFirstLineToTheLast) {
    const Outcome& o = GetParam();
    if (o.dropFtpPassword) rec_.sFtpSet.szPassword[0] = '\0';
    std::vector<std::string> pieces;
    // SetDiagSink returns the sink it replaces; restoring it right after generate keeps this
    // capture from outliving the test.
    const DiagSink previous = SetDiagSink([&pieces](std::string_view text) { pieces.emplace_back(text); });
    const Problem result = generate(ValidInput(o.channel)).result.problem;
    SetDiagSink(previous);

    EXPECT_EQ(result, o.result);
    // Exactly one call to the sink: the lines are gathered and handed over together, not line by
    // line.
    ASSERT_EQ(pieces.size(), 1u);
    // rfind from position 0 only matches at the start, so this is a prefix test.
    EXPECT_EQ(pieces[0].rfind("Sytem time: 2026-3-4, 5:6:7\n", 0), 0u) << pieces[0];
    const std::string last = std::string(o.last) + "\n";
    ASSERT_GE(pieces[0].size(), last.size());
    EXPECT_EQ(pieces[0].substr(pieces[0].size() - last.size()), last) << pieces[0];
}

// A written Close 4G run ends with the latitude line. A rejected FTP run ends at the "** **" line,
// the last printed before the rejection.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, GenerateDiagTest,
    ::testing::Values(Outcome{"Written", kClose4G, false, Problem::None,
                              "g_sSendSet.sLatitude:\t(0)0\241\2430'0\""},
                      Outcome{"Rejected", kFtp, true, Problem::Rejected, "** **"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace generate_test
