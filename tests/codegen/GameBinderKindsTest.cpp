// The game's binders that mix kinds of registration make them in their
// table's order: which kinds come first is fixed per binder, not taken from
// the class's base list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/TreeGenerator.h"

namespace ZEMTFramework::Core::Generator {
namespace {

// The binder's kinds in order, a run of one kind written once: "LG" is
// local reactions, then global ones.
std::string KindRuns(const SystemBinding& b) {
    std::string runs;
    for (const auto& c : b.capabilities) {
        const char k = "GLPS"[c.kind];
        if (runs.empty() || runs.back() != k) runs += k;
    }
    return runs;
}

TEST(GameBinderKinds, MixedBindersFollowTheirTableOrder) {
    const CodeGenerator gen = TreeGenerator();
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"DrawResourceByPrefabFromEntityToUIEntitySystem", "LG"},
        {"DrawResourceByPrefabFromPointToCenterToEntitySystem", "LG"},
        {"DrawResourceByPrefabFromScreenCenterToUIEntitySystem", "LG"},
        {"LoadingScreenUISystem", "LG"},
        {"GlobalUICountersSystem", "GL"},
        {"AppLovinAdsGlobalSystem", "GP"},
        {"GameAnalyticsAnalyticSystem", "GP"},
        {"UISystem", "GP"},
        // Its two requests, the pair before the single form, then local, then global.
        {"StressTestReactsSystem", "PSLG"},
    };
    for (const auto& [system, runs] : rows) {
        const SystemBinding* found = nullptr;
        for (const auto& b : gen.bindings)
            if (b.system->name == system) found = &b;
        ASSERT_TRUE(found) << system;
        EXPECT_EQ(KindRuns(*found), runs) << system;
    }
    // Every other binder registers one kind only, so no order needs fixing.
    int mixed = 0;
    for (const auto& b : gen.bindings) mixed += KindRuns(b).size() > 1;
    EXPECT_EQ(mixed, static_cast<int>(rows.size()));
}

}  // namespace
}  // namespace ZEMTFramework::Core::Generator
