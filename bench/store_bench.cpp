// Cost of the CFG.BIN store: the byte transform, the decode and dump step,
// and a full safe save plus verified read of a real file next to the same
// safe replacement in plain C (the anchor). Prints the ratio of the two
// medians at the end. The folder is $TRAILCFG_BENCH_DIR, else the system's
// temporary folder: point it at the medium that matters (a card, an image).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "plain_safe_replace.h"

#include "cfg_bin/byte_transform.h"
#include "cfg_bin/cfg_bin_store.h"
#include "base/diag.h"
#include "base/save_dir.h"
#include "cfg_bin/send_settings.h"

namespace {

void BenchEncodeDecode(benchmark::State& state) {
    uint8_t image[kSendSetSize];
    std::memset(image, 0x42, sizeof image);
    for (auto _ : state) {
        EncodeBytes(image);
        DecodeBytes(image);
        benchmark::DoNotOptimize(image);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 2 * kSendSetSize);
}
BENCHMARK(BenchEncodeDecode);

void BenchDecodeCfgImage(benchmark::State& state) {
    SetDiagSink([](std::string_view) {});
    SendSet rec;
    SetDefaultSendSet(rec);
    uint8_t image[kSendSetSize];
    std::memcpy(image, &rec, sizeof image);
    EncodeBytes(image);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeCfgImage(image, rec));
    }
    SetDiagSink({});
}
BENCHMARK(BenchDecodeCfgImage);

std::filesystem::path BenchFolder() {
    const char* chosen = std::getenv("TRAILCFG_BENCH_DIR");
    const std::filesystem::path base =
        chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path();
    return base / "trailcfg-bench";
}

constexpr const char* kStoreRoundTrip = "BenchWriteAndReadCfgBin";
constexpr const char* kPlainRoundTrip = "BenchPlainSafeReplace";

// Write (temporary file, fsync, rename, folder sync) and read back: the
// sync dominates and depends on the medium. Timed by the wall clock, as the
// user waits for it (the processor mostly waits for the medium).
void BenchWriteAndReadCfgBin(benchmark::State& state) {
    SetDiagSink([](std::string_view) {});
    const auto folder = BenchFolder();
    std::filesystem::create_directories(folder);
    SendSet record{};
    SetDefaultSendSet(record);
    for (auto _ : state) {
        if (!WriteCfgBin(record, folder) || ReadCfgBin(folder, record) != 1) {
            state.SkipWithError("the round trip failed");
        }
    }
    std::filesystem::remove_all(folder);
    SetDiagSink({});
}
BENCHMARK(BenchWriteAndReadCfgBin)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same file image through the plain-C safe replacement.
void BenchPlainSafeReplace(benchmark::State& state) {
    const auto folder = BenchFolder();
    std::filesystem::create_directories(folder);
    SendSet rec;
    SetDefaultSendSet(rec);
    uint8_t image[kSendSetSize];
    EncodeCfgImage(rec, image);
    const std::string folderText = folder.string();
    for (auto _ : state) {
        if (PlainSafeReplace(folderText.c_str(), "CFG.BIN", image, sizeof image) != 1) {
            state.SkipWithError("the plain round trip failed");
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BenchPlainSafeReplace)->Unit(benchmark::kMicrosecond)->UseRealTime();

struct Medians {
    double wall = 0;
    double cpu = 0;
};

// The console report, keeping the medians of every benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            }
        }
    }

    // The wall time is what the user waits for (the medium's syncs weigh in);
    // the processor time is the code's own cost, less shaken by other load.
    void printRatio() const {
        const auto store = medians_.find(kStoreRoundTrip);
        const auto plain = medians_.find(kPlainRoundTrip);
        if (store == medians_.end() || plain == medians_.end() || plain->second.wall <= 0 ||
            plain->second.cpu <= 0) {
            return;
        }
        const Medians& s = store->second;
        const Medians& p = plain->second;
        std::printf("\nstore save-and-read / plain-C safe replace, medians in %s:\n",
                    BenchFolder().parent_path().string().c_str());
        std::printf("  wall time:      %.1f us / %.1f us = %.2fx\n", s.wall, p.wall, s.wall / p.wall);
        std::printf("  processor time: %.1f us / %.1f us = %.2fx\n", s.cpu, p.cpu, s.cpu / p.cpu);
    }

private:
    std::map<std::string, Medians> medians_;
};

}  // namespace

// Defaults that the command line can override: medians of repetitions run
// in random interleaved order, so that a change of load hits both alike.
int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, interleaving, aggregatesOnly});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
