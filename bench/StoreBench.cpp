// One save's worth of work: a transaction of 40 typed writes, on the SQLite store (in a temporary
// folder, or in $ORCHARDINE_BENCH_DIR to measure another disk) and on the memory store.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/MemoryStore.h"
#include "engine/io/SqliteStore.h"

namespace {

// Makes a new folder for each call, so a benchmark starts on an empty database.
std::filesystem::path MakeTempDir() {
    const char* base = std::getenv("ORCHARDINE_BENCH_DIR");
    std::string pattern =
        ((base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) / "orchardine-bench-XXXXXX")
            .string();
    // mkdtemp writes the real name over the six X's, so pattern holds the finished path
    // afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// 14 + 13 + 13 makes the 40 writes. The keys repeat while the values follow counter, so later
// saves overwrite existing entries with changed values.
void Save(engine::KeyValueStore& store, int counter) {
    store.RunTransaction([&] {
        for (int k = 0; k < 14; ++k) store.SetInt("int" + std::to_string(k), counter + k);
        for (int k = 0; k < 13; ++k) store.SetFloat("float" + std::to_string(k), counter * 0.5f + k);
        for (int k = 0; k < 13; ++k)
            store.SetString("text" + std::to_string(k), "AQAAAAUAAAAsAQAA" + std::to_string(counter));
    });
}

void BM_SqliteSave40(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto dir = MakeTempDir();
    {
        engine::SqliteStore store(dir);
        int counter = 0;
        for (auto _ : state) Save(store, ++counter);
        // Counted in writes, so the reported rate is per value and not per save.
        state.SetItemsProcessed(state.iterations() * 40);
    }
    // The store's scope has ended by now, so the database is closed before its folder goes.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqliteSave40)->Unit(benchmark::kMicrosecond);

void BM_MemorySave40(benchmark::State& state) {
    engine::MemoryStore store;
    int counter = 0;
    for (auto _ : state) Save(store, ++counter);
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_MemorySave40)->Unit(benchmark::kMicrosecond);

void BM_SqliteRead40(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto dir = MakeTempDir();
    {
        engine::SqliteStore store(dir);
        // Written once, outside the timed loop. With counter 1 a pass of reads sums to 105 from
        // the integers, 78 from the truncated floats and 221 from 13 texts of 17 characters: 404.
        Save(store, 1);
        for (auto _ : state) {
            int sum = 0;
            for (int k = 0; k < 14; ++k) sum += store.GetInt("int" + std::to_string(k));
            for (int k = 0; k < 13; ++k) sum += static_cast<int>(store.GetFloat("float" + std::to_string(k)));
            for (int k = 0; k < 13; ++k) sum += static_cast<int>(store.GetString("text" + std::to_string(k)).size());
            // Keeps the compiler from dropping reads whose sum is otherwise unused.
            benchmark::DoNotOptimize(sum);
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqliteRead40)->Unit(benchmark::kMicrosecond);

}  // namespace
