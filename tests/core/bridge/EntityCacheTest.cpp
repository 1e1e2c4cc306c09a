// The world's cache of entities built from containers.
#include "support/BridgeTestKit.h"

#include "components/base/CachedEntitiesGlobalHolderComponent.h"
#include "core/base/IndexGenerator.h"
#include "core/types/ActorContainerID.h"

namespace BridgeTest {
namespace {

using Core::CachedEntitiesGlobalHolderComponent;
using Core::EntityManager;

class EntityCacheTest : public BridgeFixture {
protected:
    // The manager has to exist before the last line, because the cache is a single component
    // fetched through EntityManager::Default().
    void SetUp() override {
        BridgeFixture::SetUp();
        MakeManager();
        container = Container("Shopkeeper", {Asset<ProbeBluePrint>(4)});
        cache = EntityManager::Default()->GetSingleComponent<CachedEntitiesGlobalHolderComponent>();
    }
    Engine::ActorContainer* container = nullptr;
    CachedEntitiesGlobalHolderComponent* cache = nullptr;
};

TEST_F(EntityCacheTest, EveryWorldHasOneAndAContainerMakesOneInitialisedEntity) {
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->GetOwner()->GetID(), "WorldService");

    // The first call builds and fills the entity, the second finds it again and returns the same
    // pointer.
    Core::Entity* first = cache->GetOrAddEntityToCache(container);
    EXPECT_EQ(cache->GetOrAddEntityToCache(container), first);
    EXPECT_TRUE(first->IsInited());
    EXPECT_EQ(first->GetComponent<ProbeComponent>()->Value, 4);
    EXPECT_EQ(first->GetComponent<Core::ActorContainerID>()->GetID(), "Shopkeeper");

    Core::Entity* found = nullptr;
    // The key is the index generated from the container's name, so a lookup needs neither the
    // container nor the entity.
    EXPECT_TRUE(cache->TryGetEntity(Core::IndexGenerator::GetIndexForType("Shopkeeper"), found));
    EXPECT_EQ(found, first);
    EXPECT_THROW(cache->AddEntityToCache(first), Core::ArgumentException);  // index taken
    EXPECT_THROW(cache->AddEntityToCache(EntityManager::Default()->GetEntityFromPool("Plain")),
                 Core::ArgumentException);  // no container id
}

TEST_F(EntityCacheTest, ADestroyedEntityIsForgottenEvenWhenItsSlotServesAnother) {
    Core::Entity* first = cache->GetOrAddEntityToCache(container);
    first->Dispose();
    // Several passes let a deferred release finish, so the next entity taken from the pool has a
    // chance to reuse the slot.
    for (int i = 0; i < 3; ++i) EntityManager::Default()->ProcessDirtyEntities();
    EntityManager::Default()->GetEntityFromPool("Someone");  // may take the freed slot

    Core::Entity* found = nullptr;
    // A cache that trusted the slot alone could hand back "Someone" here.
    EXPECT_FALSE(cache->TryGetEntity(Core::IndexGenerator::GetIndexForType("Shopkeeper"), found));
    EXPECT_EQ(found, nullptr);
    // The new entity may sit at the old address, so the test compares no pointers and checks life
    // and filled value instead.
    Core::Entity* second = cache->GetOrAddEntityToCache(container);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(second->GetComponent<ProbeComponent>()->Value, 4);
}

}  // namespace
}  // namespace BridgeTest
