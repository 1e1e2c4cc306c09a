// libFuzzer target over the strategy content reader. The first byte picks
// the kind of graph (a strategy, a dilemma strategy or a state), the rest is
// its JSON text; two graphs it may name by key ("Other", a state, and
// "OtherDilemma") are loaded first. Reading must either succeed or throw a
// ContentError naming the file; a graph that reads has no flow that never
// returns and initialises or refuses with a graph error. Never a crash, a
// hang, a leak or another kind of failure.
//
// Built by tests/fuzz/system/CMakeLists.txt (ZEMT_FUZZ, clang); the
// extension keeps it out of the test build.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/base/Log.h"
#include "strategies/graph/GraphChecks.h"
#include "strategies/runners/StrategyLibrary.h"
#include "tests/fuzz/QuietDebug.h"

namespace {

const char* const kKinds[] = {"Strategy", "DilemmaStrategy", "State"};
constexpr const char* kFile = "Strategies/Fuzzed.json";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<FuzzSupport::QuietDebug>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const char* kind = kKinds[data[0] % 3];
    nlohmann::json json = nlohmann::json::parse(reinterpret_cast<const char*>(data + 1),
                                                reinterpret_cast<const char*>(data + size), nullptr, false);
    if (json.is_discarded()) return 0;
    Strategies::StrategyLibrary& library = Strategies::StrategyLibrary::Current();
    Strategies::StrategyLibrary::Reset();
    const auto start = nlohmann::json::parse(R"({"nodes": [{"id": "s", "type": "StartDecision"}]})");
    library.LoadGraph("Other", "State", start, "Strategies/Other.json");
    library.LoadGraph("OtherDilemma", "DilemmaStrategy", start, "Strategies/OtherDilemma.json");
    try {
        library.LoadGraph("Fuzzed", kind, json, kFile);
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        if (e.File.rfind("Strategies/", 0) != 0) __builtin_trap();  // an error names its file
        if (library.Find("Fuzzed")) __builtin_trap();               // and keeps no half-read graph
        Strategies::StrategyLibrary::Reset();
        return 0;
    }
    const auto graph = library.Find("Fuzzed");
    if (!graph || Strategies::FindRunawayFlow(*graph) || Strategies::FindBadValueLink(*graph)) __builtin_trap();
    try {
        graph->Init();
    } catch (const ZEMTFramework::Core::ZEMTException&) {
        // A graph error, named.
    }
    Strategies::StrategyLibrary::Reset();
    return 0;
}
