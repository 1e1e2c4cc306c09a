// Container holders: the containers that carry a component type, gathered
// at edit time (presets and ignored ones left out) and found by index.
#include "support/BridgeTestKit.h"

#include <vector>

#include "ZEMTGenerated/BluePrints/DrawRuleTagComponentBluePrint.h"
#include "ZEMTGenerated/BluePrints/IgnoreReferenceContainerTagComponentBluePrint.h"
#include "ui/assets/BaseContainerHolderComponent.h"
#include "ui/flights/ResourceRewardComponents.h"

namespace BridgeTest {
namespace {

using Engine::EntityContainer;
using Engine::EntityContainerAssets;

class ContainerHolderTest : public BridgeFixture {
protected:
    void TearDown() override {
        EntityContainerAssets::SetSource({});
        BridgeFixture::TearDown();
    }
};

TEST_F(ContainerHolderTest, GatheringKeepsTheContainersWithTheComponentAndAnIndexFindsThem) {
    auto* tag = Asset<Engine::DrawRuleTagComponentBluePrint>();
    auto* ignore = Asset<Engine::IgnoreReferenceContainerTagComponentBluePrint>();
    EntityContainer* coins = Container<EntityContainer>("CoinsRule", {tag});
    EntityContainer* gems = Container<EntityContainer>("GemsRule", {tag});
    EntityContainer* preset = Container<Engine::PresetContainer>("RulePreset", {tag});
    EntityContainer* ignored = Container<EntityContainer>("IgnoredRule", {tag, ignore});
    EntityContainer* other = Container<EntityContainer>("Other", {ignore});

    Components::DrawRuleEntitiesHolderComponent holder;
    // The running game has no list of container assets.
    EXPECT_TRUE(holder.IsValid());
    EXPECT_TRUE(holder.containers.empty());
    EXPECT_EQ(holder.GetFirstOrDefault(), nullptr);
    EXPECT_GE(LogIndex("dont use soProvider runtime"), 0);

    EntityContainerAssets::SetSource([&] {
        return std::vector<EntityContainer*>{coins, preset, ignored, other, gems};
    });
    EXPECT_TRUE(holder.IsValid());
    EXPECT_EQ(holder.containers, (std::vector<EntityContainer*>{coins, gems}));
    EXPECT_EQ(holder.GetFirstOrDefault(), coins);
    EntityContainer* found = nullptr;
    EXPECT_TRUE(holder.TryGetContainerByID(gems->ContainerIndex(), found));
    EXPECT_EQ(found, gems);
    EXPECT_FALSE(holder.TryGetContainerByID(gems->ContainerIndex() + 1, found));
    EXPECT_EQ(found, nullptr);
    // A destroyed container in the stored list is not found.
    holder.containers.insert(holder.containers.begin(), nullptr);
    EXPECT_TRUE(holder.TryGetContainerByID(coins->ContainerIndex(), found));
    EXPECT_EQ(found, coins);
}

}  // namespace
}  // namespace BridgeTest
