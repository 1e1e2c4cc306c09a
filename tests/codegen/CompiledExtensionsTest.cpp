// The generated entity shortcuts and blueprints, compiled against the
// system's own types.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "ZEMTGenerated/BluePrints/PlayerPointsComponentBluePrint.h"
#include "ZEMTGenerated/EntityGenericExtentions.h"
#include "core/blueprints/BluePrintCatalogue.h"
#include "core/blueprints/BluePrintsProvider.h"
#include "core/ecs/EntityManager.h"
#include "support/OneWorldFixture.h"

namespace {

using namespace ZEMTFramework::Core;
using namespace ZEMTFramework::Engine;

class CompiledExtensions : public TestSupport::OneWorldFixture {};

TEST_F(CompiledExtensions, AddGetAndRemoveReachTheEntitysStore) {
    Entity* e = Entity::Get(world, "Shortcuts");
    auto points = std::make_shared<Components::PlayerPointsComponent>();
    EXPECT_EQ(EntityGenericExtentions::AddPlayerPointsComponent(e, points), points.get());
    EXPECT_EQ(EntityGenericExtentions::GetPlayerPointsComponent(e), points.get());
    EXPECT_EQ(EntityComponentExtentions::GetPlayerPointsComponent(e), points.get());
    EntityGenericExtentions::RemovePlayerPointsComponent(e);
    EXPECT_EQ(EntityGenericExtentions::GetPlayerPointsComponent(e), nullptr);
}

// Every table entry makes a blueprint of its own class holding its own type,
// and content can name each by its class name.
TEST_F(CompiledExtensions, EveryEntryMakesItsBluePrint) {
    const BluePrintsProvider provider;
    ASSERT_FALSE(provider.Components.empty());
    ASSERT_FALSE(provider.Systems.empty());
    std::set<std::string> names;
    for (const auto& e : provider.Components) {
        EXPECT_TRUE(names.insert(e.BluePrintName).second) << e.BluePrintName;
        EXPECT_EQ(e.BluePrintName, e.TypeName + "BluePrint");
        const auto bp = BluePrintCatalogue::MakeComponentBluePrint(e.BluePrintName);
        ASSERT_NE(bp, nullptr) << e.BluePrintName;
        // Named first: typeid of a call's result makes clang warn.
        const ComponentBluePrint* blueprint = bp.get();
        const IComponent* component = bp->GetZEMTComponent();
        EXPECT_EQ(std::type_index(typeid(*blueprint)), e.BluePrint) << e.BluePrintName;
        EXPECT_EQ(std::type_index(typeid(*component)), e.Type) << e.BluePrintName;
        EXPECT_EQ(bp->GetZEMTComponent()->GetTypeHashCode(), e.TypeHash) << e.BluePrintName;
    }
    for (const auto& e : provider.Systems) {
        EXPECT_TRUE(names.insert(e.BluePrintName).second) << e.BluePrintName;
        const auto bp = BluePrintCatalogue::MakeSystemBluePrint(e.BluePrintName);
        ASSERT_NE(bp, nullptr) << e.BluePrintName;
        const ISystem* system = bp->GetSystem();
        EXPECT_EQ(std::type_index(typeid(*system)), e.Type) << e.BluePrintName;
        EXPECT_EQ(bp->GetTypeIndex(), e.TypeHash) << e.BluePrintName;
    }
    EXPECT_EQ(provider.FindComponent(IndexGenerator::GetIndexForType("PlayerPointsComponent"))->BluePrint,
              std::type_index(typeid(PlayerPointsComponentBluePrint)));
}

// A generated blueprint configures its component from content and puts it on
// an entity with the configured values.
TEST_F(CompiledExtensions, AGeneratedBluePrintCarriesItsStoredFields) {
    PlayerPointsComponentBluePrint bp;
    bp.ConfigureFromContent(nlohmann::json{{"value", 12}});
    Entity* e = Entity::Get(world, "Configured");
    auto* added = bp.GetOrAddComponent(e);
    bp.LoadFromData(added);
    EXPECT_EQ(EntityComponentExtentions::GetPlayerPointsComponent(e)->GetValue(), 12);
}

}  // namespace
