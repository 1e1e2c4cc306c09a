// Warming assets up ahead of use: every location under the keys and labels,
// each loaded once, with the mean progress of the loads reported.
#include "support/AssetServiceKit.h"

#include <vector>

namespace BridgeTest {
namespace {

class AssetWarmUpTest : public AssetServiceFixture {
protected:
    void SetUp() override {
        AssetServiceFixture::SetUp();
        for (const char* key : {"Tree", "Rock"})
            engine->assets().AddAsset<engine::GameObject>(
                key, [key] { return engine::GameObject::CreateTemplate(key); }, {"Props"});
        engine->assets().SetLoadFrames(4);
    }
};

TEST_F(AssetWarmUpTest, ALabelAndAKeyLoadEachAssetOnceWithTheMeanProgress) {
    std::vector<float> reports;
    auto warm = service->WarmUpAssets<engine::GameObject>(std::vector<std::string>{"Props", "Rock"},
                                                          [&](float p) { reports.push_back(p); });
    RunUntil(warm);
    ASSERT_TRUE(warm.IsCompleted());
    EXPECT_NO_THROW(warm.Result());
    EXPECT_EQ(engine->assets().LoadsStarted("Tree"), 1);
    EXPECT_EQ(engine->assets().LoadsStarted("Rock"), 1);
    EXPECT_TRUE(engine->assets().IsLoaded("Tree"));
    EXPECT_TRUE(engine->assets().IsLoaded("Rock"));
    ASSERT_FALSE(reports.empty());
    for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i], reports[i - 1]);
    EXPECT_LE(reports.back(), 1.f);
    EXPECT_GT(reports.back(), 0.f);

    // Warmed: a later request is served without a new load.
    auto tree = service->GetAsset<engine::GameObject>("Tree");
    engine->RunFrame(kStep);
    ASSERT_TRUE(tree.IsCompleted());
    EXPECT_EQ(engine->assets().LoadsStarted("Tree"), 1);

    auto none = service->WarmUpAssets<engine::GameObject>("Nothing");
    EXPECT_TRUE(none.IsCompleted());
}

}  // namespace
}  // namespace BridgeTest
