/*
 * Gives each test its own temporary folder and whole-file byte I/O. TempDir draws random names
 * until it creates a new folder, and removes the whole tree when it is destroyed. ReadAll and
 * WriteAll move raw bytes in binary mode, with no newline translation.
 */
#include "support/test_support.h"

#include <fstream>
#include <iterator>
#include <random>

namespace testing_support {

TempDir::TempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name already exists, so the loop draws another
    // random number until it makes a folder no one else holds.
    for (;;) {
        path_ = base / ("trailcfg-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    // The error_code overload keeps remove_all from throwing inside a destructor, so a folder that
    // cannot be removed is simply left in place.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // If the file cannot be opened, the stream buffer reports end at once and the vector comes
    // back empty instead of throwing.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // trunc drops any earlier content, so a shorter write leaves no tail of old bytes behind it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
