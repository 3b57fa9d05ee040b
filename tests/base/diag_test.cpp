// Diagnostic output: a batch hands its lines to the sink in one piece, on
// every way out of the operation, and a store operation is one batch.
#include "base/diag.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <io.h>
#else
#include <pty.h>
#include <unistd.h>
#endif

#include "cfg_bin/cfg_bin_store.h"
#include "cfg_bin/send_settings.h"
#include "support/test_support.h"

namespace {

// Records every piece the sink receives.
class PieceSink {
public:
    // Installs a sink that records each piece and keeps the old sink for the destructor to put
    // back; copying is deleted because the lambda captures this, so a copy would still fill the
    // original's vector.
    PieceSink() : previous_(SetDiagSink([this](std::string_view text) { pieces_.emplace_back(text); })) {}
    ~PieceSink() { SetDiagSink(std::move(previous_)); }
    PieceSink(const PieceSink&) = delete;
    PieceSink& operator=(const PieceSink&) = delete;
    const std::vector<std::string>& pieces() const { return pieces_; }

private:
    // Declared before previous_, so the vector is built before the constructor installs the sink
    // that appends to it.
    std::vector<std::string> pieces_;
    DiagSink previous_;
};

TEST(DiagBatchTest, LinesOutsideABatchGoOutOneByOne) {
    PieceSink sink;
    Diag("a=%d\n", 1);
    DiagPuts("b");
    // Without a batch each call is its own piece, and DiagPuts adds the newline itself.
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
        // Nested batches only hold lines; handing them over is left to the outermost one.
        EXPECT_TRUE(sink.pieces().empty()) << "an inner batch must not flush";
        Diag("%s\n", std::string(300, 'x').c_str());  // longer than the formatting buffer
    }
    // All three lines arrive as one piece, in print order, even the one too long for a single
    // format pass.
    EXPECT_EQ(sink.pieces(), (std::vector<std::string>{"one 1\ntwo\n" + std::string(300, 'x') + "\n"}));
    DiagPuts("after");
    // Once the outer batch has closed, lines go straight to the sink again.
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
    // The batch's destructor runs during unwinding, so the held line still reaches the sink.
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
        // Swapping the sink hands the lines held so far to the outgoing sink before the new one
        // takes over.
        EXPECT_EQ(first, "x\n");
        DiagPuts("y");
        EXPECT_EQ(second, "") << "still held by the batch";
        SetDiagSink(previous);
        // Swapping away from second hands it "y", the line printed while it was current.
        EXPECT_EQ(second, "y\n");
    }
    // first gets nothing more when the batch ends, since "y" already went to second.
    EXPECT_EQ(first, "x\n");
}

TEST(DiagBatchTest, AnExitInsideABatchStillWritesItsLines) {
    // The block runs in a child process and its stderr is matched against "held at exit";
    // std::exit does not run the batch's destructor, so the held line can only appear if it is
    // also written when the process exits.
    EXPECT_EXIT(
        {
            SetDiagSink([](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); });
            const DiagBatch batch;
            DiagPuts("held at exit");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "held at exit");
}

#if defined(_WIN32)
// The Windows C runtime's names for the POSIX descriptor calls used below.
int FileNumber(FILE* file) { return _fileno(file); }
int Duplicate(int fd) { return _dup(fd); }
void DuplicateOnto(int fd, int onto) { _dup2(fd, onto); }
void CloseFile(int fd) { _close(fd); }
#else
int FileNumber(FILE* file) { return fileno(file); }
int Duplicate(int fd) { return dup(fd); }
void DuplicateOnto(int fd, int onto) { dup2(fd, onto); }
void CloseFile(int fd) { close(fd); }
#endif

// Runs body with standard output on fd, then puts standard output back.
template <typename Body>
void WithStdoutOn(int fd, Body body) {
    // Flushing first sends output already buffered to the real standard output rather than into
    // fd.
    std::fflush(stdout);
    const int standardOutput = FileNumber(stdout);
    const int saved = Duplicate(standardOutput);
    DuplicateOnto(fd, standardOutput);
    body();
    // The body's buffered lines must reach fd before the old descriptor is put back.
    std::fflush(stdout);
    DuplicateOnto(saved, standardOutput);
    CloseFile(saved);
}

// The GUI's lines carry passwords: with standard output a file (a desktop
// session's journal is one) they go nowhere.
TEST(DiagTerminalTest, LinesGoNowhereWhenStandardOutputIsNoTerminal) {
    const testing_support::TempDir dir;
    const std::string path = (dir.path() / "journal").string();
    FILE* journal = std::fopen(path.c_str(), "wb");
    ASSERT_NE(journal, nullptr);
    bool kept = true;
    WithStdoutOn(FileNumber(journal), [&] {
        kept = DiagOnlyToTerminal();
        Diag("** szPassword:%s\n", "s3cret");
        DiagPuts("FTP Password: s3cret");
    });
    std::fclose(journal);
    SetDiagSink({});
    EXPECT_FALSE(kept);
    // Both lines contain a password, and neither may reach the file.
    EXPECT_EQ(testing_support::ReadAll(path).size(), 0u);
}

#if !defined(_WIN32)
// Started from a shell, the lines are printed as before.
TEST(DiagTerminalTest, LinesReachATerminal) {
    int master = -1;
    int terminal = -1;
    // The terminal end becomes standard output; whatever is written there can be read back from
    // master.
    ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
    bool kept = false;
    WithStdoutOn(terminal, [&] {
        kept = DiagOnlyToTerminal();
        DiagPuts("CurDir:/media/card");
    });
    SetDiagSink({});
    char text[64] = {};
    // One read, at most 63 bytes, so text keeps a terminating zero.
    const ssize_t got = read(master, text, sizeof text - 1);
    close(terminal);
    close(master);
    EXPECT_TRUE(kept);
    ASSERT_GT(got, 0);
    // Only the start is compared, because the terminal's line discipline may turn the newline into
    // CR LF.
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(got)).rfind("CurDir:/media/card", 0), 0u);
}
#endif

using StoreDiagTest = testing_support::FolderTest;

TEST_F(StoreDiagTest, EachCfgBinOperationIsOnePiece) {
    SendSet rec{};
    SetDefaultSendSet(rec);
    PieceSink sink;
    ASSERT_TRUE(WriteCfgBin(rec, dir_.path()));
    ASSERT_EQ(ReadCfgBin(dir_.path(), rec), 1);
    // A write and a read, each one batch, give exactly two pieces.
    ASSERT_EQ(sink.pieces().size(), 2u);
    EXPECT_EQ(sink.pieces()[0].rfind("Open file - ", 0), 0u) << sink.pieces()[0];
    EXPECT_EQ(sink.pieces()[1].rfind("sizeof = 1320\niGetFileSize = 1320\n", 0), 0u) << sink.pieces()[1];
    EXPECT_NE(sink.pieces()[1].find("g_sSendSet.byDailySendTime="), std::string::npos);
}

}  // namespace
