// Packing components into containers and loading them back onto entities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMTGenerated/Resolvers/PlayerPointsComponentResolver.h"
#include "components/base/PlayerPointsComponent.h"
#include "components/base/SoundVolumeComponent.h"
#include "components/base/TestSerializationComponent.h"
#include "components/view/ViewReadyTagComponent.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "game/ads/AdPlacementComponents.h"
#include "serialization/entities/ResolversMap.h"
#include "serialization/wire/MessagePackSerializer.h"
#include "support/SerializationTestSupport.h"

using namespace ZEMTFramework::Core;
using namespace ZEMTFramework::Serialize;
using Components::PlayerPointsComponent;
using Components::SoundVolumeComponent;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Registered with the world like any component, but without a record.
struct UnrecordedMapTestComponent : BaseComponent {
    int value = 7;
};

// Builds the MessagePack form of a guid: a string header with a one-byte length, then the text.
// The length is fixed at 0x24, which is 36 characters, so an element takes 38 bytes in all.
Bytes GuidElement(const Guid& g) {
    Bytes b{0xD9, 0x24};
    const std::string text = g.ToString();
    b.insert(b.end(), text.begin(), text.end());
    return b;
}

class ResolversMapTest : public SerializationTest::WithWorld {
protected:
    ResolversMap& map() { return *EntityManager::GetResolversMap(); }
    // The id need not be unique: another call with the same id gives a fresh entity without
    // components, which the loops and the second entities below depend on.
    Entity* NewEntity(const std::string& id = "Test") { return Entity::Get(EntityManager::Default(), id); }
};

// The ad settings and cooldowns travel as empty records: their values come
// from content and the remote configuration. A save written while they still
// carried a field loads too, the field passed over.
TEST_F(ResolversMapTest, AdSettingsAndCooldownsPackEmptyAndStillReadTheirOldFields) {
    Entity* e = NewEntity();
    auto* settings = StandartEntitiesExtentions::AddComponent<Components::InterstitialAdSettingsComponent>(e);
    // The three values are set so that a record that still carried them would show up as more than
    // an empty array.
    settings->UseTimerToShowAds = true;
    auto* cooldown = StandartEntitiesExtentions::AddComponent<Components::CooldownComponent>(e);
    cooldown->value = 3.f;
    auto* running = StandartEntitiesExtentions::AddComponent<Components::OnCooldownTagComponent>(e);
    running->cooldown = 2.f;

    struct Case {
        IComponent* component;
        Bytes oldData;  // as the field-carrying record wrote it
    };
    // Each old record is an array of one element (0x91): a true for the settings, and floats for 3
    // and 2, the values set above.
    const Case cases[] = {
        {settings, {0x91, 0xC3}},
        {cooldown, {0x91, 0xCA, 0x40, 0x40, 0x00, 0x00}},
        {running, {0x91, 0xCA, 0x40, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        const int hash = c.component->GetTypeHashCode();
        const ResolverDataContainer packed = map().GetComponentContainer(*c.component);
        EXPECT_EQ(packed.TypeHashCode, hash);
        // 0x90 is an array of no elements: the type hash alone says which component to restore.
        EXPECT_EQ(packed.Data, Bytes{0x90}) << hash;

        ResolverDataContainer old = packed;
        old.Data = c.oldData;
        Entity* target = NewEntity("Old");
        // The array holds one element more than the record has fields. The reader has to skip it
        // instead of throwing, and the component must still be added.
        EXPECT_NO_THROW(map().LoadComponentFromContainer(old, *target, true)) << hash;
        EXPECT_TRUE(target->ContainsMask(hash)) << hash;
    }
    Entity* target = NewEntity("Defaults");
    map().LoadComponentFromContainer(map().GetComponentContainer(*cooldown), *target, true);
    // The source held 3, but nothing of it travels, so the loaded component shows its own default
    // of 0.7.
    EXPECT_EQ(StandartEntitiesExtentions::GetComponent<Components::CooldownComponent>(target)->value, 0.7f);
}

TEST_F(ResolversMapTest, PlayerPointsPackToTheGoldenContainer) {
    Entity* e = NewEntity();
    auto* points = StandartEntitiesExtentions::AddComponent<PlayerPointsComponent>(e);
    points->SetValue(1500);

    const ResolverDataContainer container = map().GetComponentContainer(*points);
    EXPECT_EQ(container.Type, 0);
    EXPECT_EQ(container.TypeHashCode, 442527377);
    // 1500 is 0x05DC, too large for one byte, so it is written as 0xCD and two bytes. With the
    // array header that makes four bytes of data.
    EXPECT_EQ(container.Data, (Bytes{0x91, 0xCD, 0x05, 0xDC}));
    EXPECT_EQ(container.EntityGuid, e->GetGUID());

    // An array of five: type 0, the hash 442527377 as 0x1A606E91, the four data bytes behind a
    // binary header, the owner's guid, and a closing false. That is 13 + 38 + 1 = 52 bytes.
    Bytes expected{0x95, 0x00, 0xCE, 0x1A, 0x60, 0x6E, 0x91, 0xC4, 0x04, 0x91, 0xCD, 0x05, 0xDC};
    const Bytes guid = GuidElement(e->GetGUID());
    expected.insert(expected.end(), guid.begin(), guid.end());
    expected.push_back(0xC2);
    const Bytes bytes = MessagePackSerializer::Serialize(container);
    EXPECT_EQ(bytes.size(), 52u);
    EXPECT_EQ(bytes, expected);

    // The snapshot of an entity without systems holding only it: 93 bytes.
    const EntityResolver snapshot = EntityResolver{}.GetEntityResolver(*e);
    // An array of three: no systems, one component and the entity's guid. The sum is 3 header
    // bytes, 52 for the component and 38 for the guid, 93 in all. A change in field order or
    // number widths breaks reading of existing saves.
    Bytes snapshotExpected{0x93, 0x90, 0x91};
    snapshotExpected.insert(snapshotExpected.end(), expected.begin(), expected.end());
    snapshotExpected.insert(snapshotExpected.end(), guid.begin(), guid.end());
    EXPECT_EQ(MessagePackSerializer::Serialize(snapshot), snapshotExpected);
    EXPECT_EQ(snapshotExpected.size(), 93u);
}

TEST_F(ResolversMapTest, TagUnownedAndUnrecordedComponentsPack) {
    Entity* e = NewEntity();
    auto* tag = StandartEntitiesExtentions::AddComponent<Components::ViewReadyTagComponent>(e);
    ResolverDataContainer container = map().GetComponentContainer(*tag);
    EXPECT_EQ(container.TypeHashCode, 14722297);
    EXPECT_EQ(container.Data, Bytes{0x90});
    EXPECT_EQ(container.EntityGuid, e->GetGUID());
    // The ten leading bytes are the array header, the type, five for the hash, two for the binary
    // header and the one data byte 0x90; the guid and the closing false follow.
    EXPECT_EQ(Bytes(MessagePackSerializer::Serialize(container)).size(), 10u + 38u + 1u);

    Components::ViewReadyTagComponent loose;
    // A component without an owner still packs, with an empty guid. Such a container cannot find
    // its entity by guid until one is filled in.
    EXPECT_TRUE(map().GetComponentContainer(loose).EntityGuid.IsEmpty());

    // A component type without a record: the inert all-zero container.
    auto* unrecorded = StandartEntitiesExtentions::AddComponent<UnrecordedMapTestComponent>(e);
    // Packing an unknown type does not throw. The calls below show the reading side: it answers
    // null or leaves the entity as it was.
    EXPECT_EQ(map().GetComponentContainer(*unrecorded), ResolverDataContainer{});
    EXPECT_EQ(map().GetComponentFromContainer(ResolverDataContainer{}), nullptr);
    Entity* other = NewEntity();
    map().LoadComponentFromContainer(ResolverDataContainer{}, *other, true);
    map().LoadDataFromContainer(ResolverDataContainer{});
    EXPECT_TRUE(other->GetComponents().Empty());
    EXPECT_EQ(map().GetSystemFromContainer(ResolverDataContainer{}), nullptr);
}

TEST_F(ResolversMapTest, GetComponentFromContainerMakesFreshUnattachedInstances) {
    Components::TestSerializationComponent source;
    // Every field gets a different value, so two fields swapped between packing and reading would
    // be noticed.
    source.SetPrivateField(11);
    source.SetPrivatePartialCheck(12);
    source.Array = {1, 2};
    source.Collection = {3};
    source.partialCheck = 4;
    source.publicResolverCheck = 5;
    const ResolverDataContainer container = map().GetComponentContainer(source);

    auto a = map().GetComponentFromContainer(container);
    auto b = map().GetComponentFromContainer(container);
    ASSERT_NE(a, nullptr);
    // Each call builds a new instance, with no owner until someone attaches it.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetOwner(), nullptr);
    auto* typed = dynamic_cast<Components::TestSerializationComponent*>(a.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetPrivateField(), 11);
    EXPECT_EQ(typed->GetPrivatePartialCheck(), 12);
    EXPECT_EQ(typed->Array, (std::vector<int>{1, 2}));
    EXPECT_EQ(typed->Collection, std::vector<int>{3});
    EXPECT_EQ(typed->partialCheck, 4);
    EXPECT_EQ(typed->publicResolverCheck, 5);
}

TEST_F(ResolversMapTest, LoadComponentFromContainerAddsOrOverwrites) {
    PlayerPointsComponent saved;
    saved.SetValue(99);
    const ResolverDataContainer container = map().GetComponentContainer(saved);

    struct Case {
        bool checkForAvailable;
        bool present;
    };
    // With or without the flag, and with or without the component present, the result is the same:
    // exactly one component, holding 99.
    for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.checkForAvailable) + std::to_string(c.present));
        Entity* e = NewEntity();
        PlayerPointsComponent* before = nullptr;
        if (c.present) before = StandartEntitiesExtentions::AddComponent<PlayerPointsComponent>(e);
        map().LoadComponentFromContainer(container, *e, c.checkForAvailable);
        auto* after = StandartEntitiesExtentions::GetComponent<PlayerPointsComponent>(e);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->GetValue(), 99);
        EXPECT_EQ(e->GetComponents().Count(), 1);
        if (c.present) {
            // An existing component is overwritten in place, so pointers to it taken before the
            // load stay valid.
            EXPECT_EQ(after, before);
        }
    }
}

TEST_F(ResolversMapTest, CorruptDataFailsBeforeTheEntityChanges) {
    // No bytes at all, an array header whose element is missing, a string where the number
    // belongs, and a nil in place of the array.
    for (const Bytes& data : {Bytes{}, Bytes{0x91}, Bytes{0x91, 0xA1, 0x78}, Bytes{0xC0}}) {
        Entity* e = NewEntity();
        ResolverDataContainer container{.Type = 0, .TypeHashCode = 442527377, .Data = data};
        EXPECT_THROW(map().LoadComponentFromContainer(container, *e, true), std::exception);
        EXPECT_THROW(map().LoadComponentFromContainer(container, *e, false), std::exception);
        EXPECT_THROW(map().GetComponentFromContainer(container), std::exception);
        // The data is decoded before the component is attached. In the opposite order a failed
        // load would leave a default component on the entity.
        EXPECT_FALSE(e->ContainsMask(442527377));
    }
}

TEST_F(ResolversMapTest, LoadDataFromContainerFindsTheOwnerByGuidInTheGivenWorld) {
    Entity* e = NewEntity();
    SoundVolumeComponent sound;
    sound.IsSoundOn = false;
    ResolverDataContainer container = map().GetComponentContainer(sound);
    // The sound component was packed without an owner, so the guid is set by hand; it is the only
    // link from the container to the entity.
    container.EntityGuid = e->GetGUID();

    map().LoadDataFromContainer(container, 1);  // not in world 1
    EXPECT_FALSE(e->HasComponent<SoundVolumeComponent>());
    ResolverDataContainer asSystem = container;
    // Type 1 sends the container down the system path. The hash belongs to a component, so nothing
    // is found and the entity stays unchanged.
    asSystem.Type = 1;
    map().LoadDataFromContainer(asSystem);
    EXPECT_FALSE(e->HasComponent<SoundVolumeComponent>());

    // The same container now loads, which shows that the two misses above came from the world
    // index and the type alone.
    map().LoadDataFromContainer(container);
    auto* loaded = StandartEntitiesExtentions::GetComponent<SoundVolumeComponent>(e);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->IsSoundOn);
}

TEST_F(ResolversMapTest, CopyGivesTheTargetItsOwnCopyOfTheSavedFields) {
    Entity* from = NewEntity("From");
    auto* source = StandartEntitiesExtentions::AddComponent<SoundVolumeComponent>(from);
    source->IsSoundOn = false;
    source->MusicVolume = 0.25f;
    Entity* to = NewEntity("To");
    auto* target = StandartEntitiesExtentions::AddComponent<SoundVolumeComponent>(to);
    // Differs from the source's 0.25, so a copy of the whole object would be seen. Only the fields
    // of the record are copied, and the target keeps its 0.5.
    target->MusicVolume = 0.5f;

    map().CopyFromComponentToEntityComponent(*source, *to);
    EXPECT_FALSE(target->IsSoundOn);
    EXPECT_EQ(target->MusicVolume, 0.5f);  // not carried
    // Changing the target afterwards must not reach the source: the two share no state.
    target->IsSoundOn = true;
    EXPECT_FALSE(source->IsSoundOn);
}

}  // namespace

#include "components/transform/SavePositionComponent.h"
#include "components/transform/TransformComponent.h"
#include "core/types/TypesMap.h"
#include "serialization/resolvers/MaskResolvers.h"

namespace {

TEST_F(ResolversMapTest, MasksTakeTheirIndexFromTheRegistry) {
    ComponentMaskAndIndex info;
    ASSERT_TRUE(TypesMap::GetComponentInfo(442527377, info));
    ZEMTMask mask{.Index = 999, .TypeHashCode = 0};
    // The record carries only the type hash, and Out looks up the index in the registry. The
    // starting values 999 and 0 are replaced by the registered mask, so saves do not depend on
    // index numbering.
    ZEMTMaskResolver{.TypeHashCode = 442527377}.Out(mask);
    EXPECT_EQ(mask, info.ComponentsMask);

    log->lines.clear();
    ZEMTMask kept{.Index = 3, .TypeHashCode = 4};
    // A hash the registry does not know leaves the mask as it was and writes one log line, instead
    // of storing half a mask.
    ZEMTMaskResolver{.TypeHashCode = 12345}.Out(kept);
    EXPECT_EQ(kept, (ZEMTMask{.Index = 3, .TypeHashCode = 4}));
    EXPECT_EQ(log->lines, std::vector<std::string>{"zemt mask resolver contains wrong mask 12345"});

    // A filter over seven types: six masks travel, each as its own record.
    Filter filter;
    for (int i = 1; i <= 7; ++i) filter.Add(i * 1000);
    const Bytes bytes = MessagePackSerializer::Serialize(FilterMaskResolver{}.In(filter));
    // Seven elements: the count 7 and then six masks. The first is an array of its own around
    // 1000, written as 0xCD 0x03 0xE8.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0x97, 0x07, 0x91, 0xCD, 0x03, 0xE8}));
    Filter back;
    MessagePackSerializer::Deserialize<FilterMaskResolver>(bytes).Out(back);
    // The count comes back as 7 although six masks travel, so the sixth reads 6000 and the seventh
    // 0.
    EXPECT_EQ(back.Lenght, 7);
    EXPECT_EQ(back.Mask06, 6000);
    EXPECT_EQ(back.Mask07, 0);
}

TEST_F(ResolversMapTest, SavePositionTakesTheOwnersTransformWhenThereIsOne) {
    Entity* e = NewEntity();
    auto* save = StandartEntitiesExtentions::AddComponent<Components::SavePositionComponent>(e);
    save->Position = {7, 8, 9};
    // The owner has no transform yet, so the component's own position is packed.
    ResolverDataContainer alone = map().GetComponentContainer(*save);
    auto loaded = std::dynamic_pointer_cast<Components::SavePositionComponent>(map().GetComponentFromContainer(alone));
    EXPECT_TRUE(loaded->Position.Equals({7, 8, 9}));

    // The transform is added before the second packing and holds another position. Packing must
    // prefer it, so 1, 2, 3 comes back although the component was given 7, 8, 9.
    StandartEntitiesExtentions::AddComponent<Components::TransformComponent>(e)->Position = {1, 2, 3};
    loaded = std::dynamic_pointer_cast<Components::SavePositionComponent>(
        map().GetComponentFromContainer(map().GetComponentContainer(*save)));
    EXPECT_TRUE(loaded->Position.Equals({1, 2, 3}));
}

TEST_F(ResolversMapTest, GetResolverHasNoProviders) {
    PlayerPointsComponent points;
    // Without a provider the caller gets a default record and a log line rather than an exception.
    EXPECT_EQ(map().GetResolver<PlayerPointsComponentResolver>(&points).value, 0);
    // The component type has to be spelled out, since it cannot be deduced from nullptr. The null
    // check comes first: this call adds its own line but no second one about the provider.
    map().GetResolver<PlayerPointsComponentResolver, PlayerPointsComponent>(nullptr);
    EXPECT_EQ(log->lines, (std::vector<std::string>{
                              "we dont have resolver provider for PlayerPointsComponentResolver check codogen first",
                              "null object on argument"}));
}

}  // namespace
