// "Generate" when it must not write, or when the write does not land.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "generation/generate_support.h"
#include "base/safe_file.h"
#include "base/save_dir.h"
#include "text/common_texts.h"
#include "text/generate_texts.h"

namespace generate_test {
namespace {

TEST_F(GenerateTest, RejectionLeavesAnExistingFileUntouched) {
    const std::vector<uint8_t> old(1320, 0x5A);
    testing_support::WriteAll(cfgPath(), old);
    GenerationInput in = ValidInput(kFtp);
    rec_.sFtpSet.szPassword[0] = '\0';

    EXPECT_EQ(generate(in).result.problem, Problem::Rejected);
    EXPECT_EQ(fileBytes(), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

TEST_F(GenerateTest, RejectionKeepsTheFieldsSetBeforeTheCheck) {
    GenerationInput in = ValidInput(kEmail);
    in.recipients[3] = "bad";
    EXPECT_EQ(generate(in).message, &txt::kGenEmail2);
    EXPECT_EQ(rec_.sTime.byYear, 26);
    EXPECT_EQ(rec_.bySendBy, kSendEmail);
    EXPECT_STREQ(rec_.szRecp[3], "bad");
    EXPECT_STREQ(rec_.szRemoteEmail, "rc@example.com");
}

// Regression: a failed write used to be reported as nothing at all, and the
// read-back then replaced the entries with an older file's record.
TEST_F(GenerateTest, UnwritableSaveFolderFailsVisiblyWithoutReadBack) {
    folder_ = dir_.path() / "missing";
    const GenerationOutcome outcome = generate(ValidInput(kEmail));

    EXPECT_EQ(outcome.result.problem, Problem::FolderMissing);
    EXPECT_EQ(outcome.result.osError, ENOENT);
    EXPECT_EQ(outcome.message, &txt::kGenerateWriteFailed);
    EXPECT_EQ(outcome.caption, &txt::kWarning);
    EXPECT_NE(diag_.text().find("Generate fail!\n"), std::string::npos);
    EXPECT_EQ(diag_.text().find("sizeof = "), std::string::npos);  // no read-back
    // The record still holds the entries, plain (not encoded).
    EXPECT_EQ(rec_.bySendBy, kSendEmail);
    EXPECT_STREQ(rec_.szRecp[2], "to@example.com");
    EXPECT_EQ(rec_.byDailySendTime, 24);
}

// Lets every step through to the real file layer except what a test breaks.
class FaultyLayer : public FileLayer {
public:
    bool skipRename = false;   // the rename "succeeds" but never happens
    bool corruptLast = false;  // the last byte reaches the card altered

    FaultyLayer() : real_(RealFileLayer()) { previous_ = SetFileLayer(this); }
    ~FaultyLayer() override { SetFileLayer(previous_ == &real_ ? nullptr : previous_); }

    int create(const std::filesystem::path& path, FileAccess access, void** handle) override {
        return real_.create(path, access, handle);
    }
    int write(void* handle, const uint8_t* data, std::size_t size) override {
        if (!corruptLast || size == 0) return real_.write(handle, data, size);
        std::vector<uint8_t> altered(data, data + size);
        altered.back() ^= 0x01;
        return real_.write(handle, altered.data(), altered.size());
    }
    int flush(void* handle) override { return real_.flush(handle); }
    int sync(void* handle) override { return real_.sync(handle); }
    int close(void* handle) override { return real_.close(handle); }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (skipRename) return real_.remove(from);
        return real_.rename(from, to);
    }
    int remove(const std::filesystem::path& path) override { return real_.remove(path); }
    int syncFolder(const std::filesystem::path& folder) override { return real_.syncFolder(folder); }

private:
    FileLayer& real_;
    FileLayer* previous_ = nullptr;
};

// Regression: a write that never reached the file left an older CFG.BIN in
// place, and only the stamp check tells.
TEST_F(GenerateTest, OlderFileReadBackIsAFailureShownToTheUser) {
    GenerationInput in = ValidInput(kEmail);
    ASSERT_EQ(generate(in).result.problem, Problem::None);
    const auto older = fileBytes();

    FaultyLayer layer;
    layer.skipRename = true;
    in.time.second = 8;
    diag_.clear();
    const GenerationOutcome outcome = generate(in);

    EXPECT_EQ(outcome.result.problem, Problem::NotVerified);
    EXPECT_EQ(outcome.message, &txt::kGenerateWriteFailed);
    EXPECT_EQ(outcome.caption, &txt::kWarning);
    EXPECT_NE(diag_.text().find("Generate fail!\n"), std::string::npos);
    EXPECT_EQ(fileBytes(), older);
}

// Regression: a file that passes size, flag and stamp but differs elsewhere
// from the image meant to be written must not count as success.
TEST_F(GenerateTest, FileDifferingFromTheImageIsAFailure) {
    FaultyLayer layer;
    layer.corruptLast = true;
    const GenerationOutcome outcome = generate(ValidInput(kEmail));

    EXPECT_EQ(outcome.result.problem, Problem::NotVerified);
    EXPECT_EQ(outcome.message, &txt::kGenerateWriteFailed);
    EXPECT_EQ(outcome.caption, &txt::kWarning);
    EXPECT_NE(diag_.text().find("Generate fail!\n"), std::string::npos);
}

}  // namespace
}  // namespace generate_test
