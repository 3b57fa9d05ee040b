// Shared fixtures: every test starts from the program-start state of the
// process-wide values, in a fresh temporary save directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// Puts every process-wide value of the core (settings, text, camera) back
// to its program-start state; support/ui_globals.h adds those of the dialog
// layer, the pages and the shell.
void ResetGlobals();

// A fresh folder under the system temp dir, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::vector<uint8_t> ReadAll(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Resets the globals and points the save directory at a fresh folder.
class GlobalsTest : public ::testing::Test {
protected:
    void SetUp() override;
    TempDir dir_;
};

}  // namespace testing_support
