/*
 * Times how long GetIndexForType takes to turn one fixed 21-character type name into its index.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/base/IndexGenerator.h"

static void BM_HashTypeName(benchmark::State& state) {
    const std::string name = "NavMeshAgentComponent";
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZEMTFramework::Core::IndexGenerator::GetIndexForType(name));
    }
}
BENCHMARK(BM_HashTypeName);
