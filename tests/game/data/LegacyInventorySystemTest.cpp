// The legacy inventory's system: the factory makes it by its name, it runs
// on its entity without state, and an entity snapshot leaves it out.
#include <gtest/gtest.h>

#include <memory>

#include "components/base/DestroyEntityWorldSystem.h"
#include "core/base/IndexGenerator.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityManager.h"
#include "core/types/INotCore.h"
#include "core/types/TypesMap.h"
#include "game/data/LegacyInventorySystem.h"
#include "serialization/containers/EntityResolver.h"
#include "serialization/entities/ResolversMap.h"
#include "support/SerializationTestSupport.h"

namespace {

using namespace ZEMTFramework::Core;

// Creates the system through the type factory, runs it on an entity in the default world, and
// takes a snapshot of that entity beside a second system, which shows what the snapshot keeps.
class LegacyInventorySystemTest : public SerializationTest::WithWorld {};

TEST_F(LegacyInventorySystemTest, TheFactoryMakesItAndASnapshotKeepsOnlyTheEntitysCoreSystems) {
    const int hash = IndexGenerator::GetIndexForType("LegacyInventorySystem");
    // The index derived from the name must equal the one derived from the type, or a lookup by
    // name would not find the registered factory.
    EXPECT_EQ(hash, IndexGenerator::GetIndexForType<Systems::LegacyInventorySystem>());
    std::shared_ptr<ISystem> made = TypesMap::GetSystemFromFactory(hash);
    ASSERT_NE(std::dynamic_pointer_cast<Systems::LegacyInventorySystem>(made), nullptr);
    // INotCore is the mark that sets it apart from the core systems a snapshot stores.
    EXPECT_NE(dynamic_cast<INotCore*>(made.get()), nullptr);
    EXPECT_NE(TypesMap::GetSystemFromFactory(hash), made) << "every call makes a new one";

    Entity* inventory = Entity::Get(EntityManager::Default(), "LegacyInventory");
    inventory->AddZemtSystem(made);
    // A core system is added as well, so the snapshot has something to keep and an empty list
    // cannot pass.
    inventory->AddZemtSystem(std::make_shared<DestroyEntityWorldSystem>());
    inventory->Init();
    EXPECT_TRUE(inventory->IsInited());

    const EntityResolver snapshot = EntityResolver{}.GetEntityResolver(*inventory);
    ASSERT_TRUE(snapshot.Systems);
    // Two systems were added and one is left.
    ASSERT_EQ(snapshot.Systems->size(), 1u);
    EXPECT_EQ((*snapshot.Systems)[0].TypeHashCode, IndexGenerator::GetIndexForType<DestroyEntityWorldSystem>());
}

}  // namespace
