// Cost of the CFG.BIN store: the byte transform, the decode and dump step,
// and a full safe save plus verified read of a real file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string_view>

#include "settings/byte_transform.h"
#include "settings/cfg_bin_store.h"
#include "settings/diag.h"
#include "settings/save_dir.h"
#include "settings/send_settings.h"

namespace {

void BM_EncodeDecode(benchmark::State& state) {
    uint8_t image[kSendSetSize];
    std::memset(image, 0x42, sizeof image);
    for (auto _ : state) {
        EncodeBytes(image);
        DecodeBytes(image);
        benchmark::DoNotOptimize(image);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 2 * kSendSetSize);
}
BENCHMARK(BM_EncodeDecode);

void BM_DecodeCfgImage(benchmark::State& state) {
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
BENCHMARK(BM_DecodeCfgImage);

// Write (temporary file, fsync, rename, folder sync) and read back: the
// sync dominates and depends on the medium.
void BM_WriteAndReadCfgBin(benchmark::State& state) {
    SetDiagSink([](std::string_view) {});
    const auto folder = std::filesystem::temp_directory_path() / "trailcfg-bench";
    std::filesystem::create_directories(folder);
    g_strSaveDir = folder.string();
    SetDefaultSendSet();
    for (auto _ : state) {
        if (!WriteCfgBin() || ReadCfgBin(0) != 1) state.SkipWithError("the round trip failed");
    }
    std::filesystem::remove_all(folder);
    SetDiagSink({});
}
BENCHMARK(BM_WriteAndReadCfgBin)->Unit(benchmark::kMicrosecond);

}  // namespace
