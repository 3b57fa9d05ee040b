// Diagnostic output: a batch hands its lines to the sink in one piece, on
// every way out of the operation, and a store operation is one batch.
#include "base/diag.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "cfg_bin/cfg_bin_store.h"
#include "cfg_bin/send_settings.h"
#include "support/test_support.h"

namespace {

// Records every piece the sink receives.
class PieceSink {
public:
    PieceSink() : previous_(SetDiagSink([this](std::string_view text) { pieces_.emplace_back(text); })) {}
    ~PieceSink() { SetDiagSink(std::move(previous_)); }
    PieceSink(const PieceSink&) = delete;
    PieceSink& operator=(const PieceSink&) = delete;
    const std::vector<std::string>& pieces() const { return pieces_; }

private:
    std::vector<std::string> pieces_;
    DiagSink previous_;
};

TEST(DiagBatchTest, LinesOutsideABatchGoOutOneByOne) {
    PieceSink sink;
    Diag("a=%d\n", 1);
    DiagPuts("b");
    EXPECT_EQ(sink.pieces(), (std::vector<std::string>{"a=1\n", "b\n"}));
}

TEST(DiagBatchTest, TheOutermostBatchHandsOverEverythingInOrderOnce) {
    PieceSink sink;
    {
        const DiagBatch outer;
        Diag("one %s\n", "1");
        {
            const DiagBatch inner;
            DiagPuts("two");
        }
        EXPECT_TRUE(sink.pieces().empty()) << "an inner batch must not flush";
        Diag("%s\n", std::string(300, 'x').c_str());  // longer than the formatting buffer
    }
    EXPECT_EQ(sink.pieces(), (std::vector<std::string>{"one 1\ntwo\n" + std::string(300, 'x') + "\n"}));
    DiagPuts("after");
    EXPECT_EQ(sink.pieces().back(), "after\n");
}

TEST(DiagBatchTest, AnExceptionLeavingTheOperationStillFlushes) {
    PieceSink sink;
    EXPECT_THROW(
        {
            const DiagBatch batch;
            DiagPuts("before the failure");
            throw std::runtime_error("failed");
        },
        std::runtime_error);
    EXPECT_EQ(sink.pieces(), (std::vector<std::string>{"before the failure\n"}));
}

// A sink swapped inside an operation (the tool mutes a store read this way)
// gets exactly the lines printed while it was current.
TEST(DiagBatchTest, HeldLinesGoToTheSinkThatWasCurrentWhenPrinted) {
    std::string first;
    std::string second;
    const DiagSink previous = SetDiagSink([&first](std::string_view text) { first.append(text); });
    {
        const DiagBatch batch;
        DiagPuts("x");
        SetDiagSink([&second](std::string_view text) { second.append(text); });
        EXPECT_EQ(first, "x\n");
        DiagPuts("y");
        EXPECT_EQ(second, "") << "still held by the batch";
        SetDiagSink(previous);
        EXPECT_EQ(second, "y\n");
    }
    EXPECT_EQ(first, "x\n");
}

TEST(DiagBatchTest, AnExitInsideABatchStillWritesItsLines) {
    EXPECT_EXIT(
        {
            SetDiagSink([](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); });
            const DiagBatch batch;
            DiagPuts("held at exit");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "held at exit");
}

using StoreDiagTest = testing_support::GlobalsTest;

TEST_F(StoreDiagTest, EachCfgBinOperationIsOnePiece) {
    SetDefaultSendSet();
    PieceSink sink;
    ASSERT_TRUE(WriteCfgBin());
    ASSERT_EQ(ReadCfgBin(0), 1);
    ASSERT_EQ(sink.pieces().size(), 2u);
    EXPECT_EQ(sink.pieces()[0].rfind("Open file - ", 0), 0u) << sink.pieces()[0];
    EXPECT_EQ(sink.pieces()[1].rfind("sizeof = 1320\niGetFileSize = 1320\n", 0), 0u) << sink.pieces()[1];
    EXPECT_NE(sink.pieces()[1].find("g_sSendSet.byDailySendTime="), std::string::npos);
}

}  // namespace
