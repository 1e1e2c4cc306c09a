// Entity lists filled from containers, and member access by name through
// the stored-field and method tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "core/blueprints/BluePrint-inl.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/helpers/DataHelper.h"
#include "core/helpers/ReflectionHelpers.h"
#include "core/types/BaseComponent.h"
#include "core/types/StaticRegistries.h"
#include "engine/driver/Engine.h"
#include "support/RecordingDebug.h"
#include "support/WorldsFixture.h"

namespace DataHelpersTest {

// Level records which container an entity was filled from, so the tests can tell the copies apart.
struct LevelComponent : ZEMTFramework::Core::BaseComponent {
    int Level = 0;
};

// Target for access by name. Only animationClip, speed and Play are listed in the tables below;
// calls and lastArg are read directly to see what Play received.
struct Clip {
    std::string animationClip = "idle";
    float speed = 1.f;
    int calls = 0;
    int lastArg = 0;
    void Play(int arg) {
        ++calls;
        lastArg = arg;
    }
};

// Has no StoredFields specialisation, so lookups by name find nothing here even though hidden is
// public.
struct NoTable {
    int hidden = 7;
};

}  // namespace DataHelpersTest

namespace ZEMTFramework::Engine {
// An explicit specialisation has to be declared before the first use that would instantiate the
// template, so these tables stand ahead of the fixture and the tests.
template <>
struct StoredFields<DataHelpersTest::LevelComponent> {
    static const FieldList<DataHelpersTest::LevelComponent>& Get() {
        static const FieldList<DataHelpersTest::LevelComponent> list{
            MakeField("Level", &DataHelpersTest::LevelComponent::Level)};
        return list;
    }
};
// Shows both kinds of entry: animationClip goes through a member pointer, speed through a getter
// and setter. The lookup key is "Speed" with a capital, not the member's own name.
template <>
struct StoredFields<DataHelpersTest::Clip> {
    static const FieldList<DataHelpersTest::Clip>& Get() {
        using DataHelpersTest::Clip;
        static const FieldList<Clip> list{
            MakeField("animationClip", &Clip::animationClip),
            MakeField<Clip, float>(
                "Speed", [](const Clip& c) { return c.speed; }, [](Clip& c, float v) { c.speed = v; })};
        return list;
    }
};
template <>
struct StoredMethods<DataHelpersTest::Clip> {
    static const MethodList<DataHelpersTest::Clip>& Get() {
        static const MethodList<DataHelpersTest::Clip> list{
            {"Play", [](DataHelpersTest::Clip& c, const std::vector<std::any>& args) {
                 // An empty argument list calls Play(0), and arguments after the first are
                 // ignored. A first argument that is not an int makes any_cast throw before Play
                 // runs, so the counters stay as they were.
                 c.Play(args.empty() ? 0 : std::any_cast<int>(args[0]));
             }}};
        return list;
    }
};
}  // namespace ZEMTFramework::Engine

namespace {

using namespace ZEMTFramework;
using Core::DataHelper;
using Core::Entity;
using Core::Helpers::ReflectionHelpers;
using DataHelpersTest::Clip;
using DataHelpersTest::LevelComponent;

class LevelBluePrint : public Engine::ComponentBluePrintContainer<LevelComponent> {
public:
    explicit LevelBluePrint(int level) { component->Level = level; }
};

// Two worlds with an owner in world 0 and two enabled containers, C1 with level 1 and C2 with
// level 2.
class FillEntitiesTest : public TestSupport::WorldsFixture {
protected:
    FillEntitiesTest() : WorldsFixture(2) {}
    // The recording log is installed before the worlds are made, and the owner needs world 0 to
    // exist.
    void SetUp() override {
        engine = std::make_unique<engine::Engine>();
        log = std::make_shared<TestSupport::RecordingDebug>();
        Core::ZEMTDebug::Init(log);
        MakeWorlds();
        owner = Entity::Get(Core::EntityManager::GetWorld(0), "Owner");
        c1 = Container("C1", 1);
        c2 = Container("C2", 2);
    }
    // Undoes SetUp in reverse: worlds first, then the blueprints and containers, and the engine
    // last, so that no asset outlives it.
    void TearDown() override {
        DropWorlds();
        assets.clear();
        engine.reset();
    }
    // The raw pointers stay valid because moving a unique_ptr into assets does not move the
    // object. OnEnable comes last, when the name and the components are already set.
    Engine::EntityContainer* Container(const std::string& name, int level) {
        auto bp = std::make_unique<LevelBluePrint>(level);
        auto c = std::make_unique<Engine::EntityContainer>();
        c->SetName(name);
        c->Holder().components = {bp.get()};
        Engine::EntityContainer* raw = c.get();
        assets.push_back(std::move(bp));
        assets.push_back(std::move(c));
        raw->OnEnable();
        return raw;
    }
    // Reads the provider's cell by slot index, which also works for entities that are not
    // initialised. The result -1 marks a missing component, since the levels used here are
    // positive.
    static int LevelOf(Entity* e) {
        auto* c = Core::ComponentProvider<LevelComponent>::Of(e).Get(e->GetIndex());
        return c ? c->Level : -1;
    }
    // Counts exact matches, and the text ends with the owner's name from SetUp. Renaming the owner
    // there would make the count zero and let the check for no warnings pass without testing
    // anything.
    int Warnings() const {
        int n = 0;
        for (const auto& line : log->lines)
            if (line == "пустой контейнер у Owner") ++n;
        return n;
    }

    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<TestSupport::RecordingDebug> log;
    // Owns what c1 and c2 point to; both dangle once TearDown clears it.
    std::vector<std::unique_ptr<engine::Object>> assets;
    Entity* owner = nullptr;
    Engine::EntityContainer* c1 = nullptr;
    Engine::EntityContainer* c2 = nullptr;
};

TEST_F(FillEntitiesTest, ListFormsSkipMissingContainersAndFillUninitialisedEntities) {
    const std::vector<Engine::EntityContainer*> containers{c1, nullptr, c2};
    std::vector<Entity*> fromArray;
    ASSERT_TRUE(DataHelper::FillEntitiesList(containers, fromArray, owner, 1));
    // The single null entry gives one warning. The log is not cleared afterwards, so the count
    // must still be 1 after the second call.
    EXPECT_EQ(Warnings(), 1);

    std::vector<Entity*> fromList;
    DataHelper::FillEntitiesListFromList(containers, fromList, owner, 1);
    EXPECT_EQ(Warnings(), 1);  // the list form skips silently

    for (const auto* list : {&fromArray, &fromList}) {
        ASSERT_EQ(list->size(), 2u);
        EXPECT_EQ((*list)[0]->GetID(), "C1");
        EXPECT_EQ((*list)[1]->GetID(), "C2");
        for (Entity* e : *list) {
            // The world index decides where the entities live, not the owner, who is in world 0.
            EXPECT_EQ(e->GetWorld(), Core::EntityManager::GetWorld(1));
            EXPECT_FALSE(e->IsInited());
        }
        EXPECT_EQ(LevelOf((*list)[0]), 1);
        EXPECT_EQ(LevelOf((*list)[1]), 2);
        EXPECT_NE((*list)[0]->GetGUID(), (*list)[1]->GetGUID());
    }
    // Both lists were filled from the same C1, yet each fill makes a separate entity with its own
    // GUID.
    EXPECT_NE(fromArray[0]->GetGUID(), fromList[0]->GetGUID());
}

TEST_F(FillEntitiesTest, ListFormsLeaveANonEmptyListAlone) {
    const std::vector<Engine::EntityContainer*> containers{c1, c2};
    std::vector<Entity*> entities{owner};
    EXPECT_FALSE(DataHelper::FillEntitiesList(containers, entities, owner, 0));
    // This form returns nothing, so only the unchanged list shows that it refused.
    DataHelper::FillEntitiesListFromList(containers, entities, owner, 0);
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0], owner);
}

TEST_F(FillEntitiesTest, ArrayFormKeepsPositionsAndReplacesTheArray) {
    std::vector<Entity*> entities{owner, owner, owner, owner, owner};
    DataHelper::FillEntitiesArray(std::vector<Engine::EntityContainer*>{c1, nullptr, c2}, entities, owner, 0);
    // Five old entries give way to three, one per container. The null container leaves a null at
    // index 1, which keeps C2 at index 2, and no warning is logged.
    ASSERT_EQ(entities.size(), 3u);
    EXPECT_EQ(entities[0]->GetID(), "C1");
    EXPECT_EQ(entities[1], nullptr);
    EXPECT_EQ(entities[2]->GetID(), "C2");
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(FillEntitiesTest, AnEmptyWorldSlotIsRefusedBeforeAnythingIsTaken) {
    std::vector<Entity*> entities;
    // Only worlds 0 and 1 were made, so 7 has no world behind it, and -1 covers the other end of
    // the range.
    EXPECT_THROW(DataHelper::FillEntitiesList(std::vector<Engine::EntityContainer*>{c1}, entities, owner, 7),
                 Core::InvalidOperationException);
    EXPECT_THROW(DataHelper::FillEntitiesArray(std::vector<Engine::EntityContainer*>{c1}, entities, owner, -1),
                 Core::InvalidOperationException);
    EXPECT_TRUE(entities.empty());
}

TEST(ReflectionHelpersTest, FieldsAndPropertiesByName) {
    Clip clip;
    EXPECT_EQ(ReflectionHelpers::GetPrivateFieldValue<std::string>(clip, "animationClip"), "idle");
    // The result is an optional, so it is dereferenced here; the string comparison above works on
    // the optional itself.
    EXPECT_FLOAT_EQ(*ReflectionHelpers::GetPrivateFieldValue<float>(clip, "Speed"), 1.f);

    // Built as a std::string because the value's type has to fit the field; an int for this same
    // field is refused in the next test.
    ReflectionHelpers::SetPrivateFieldValue(clip, "animationClip", std::string("run"));
    // The property setter reaches the same "Speed" entry that the field getter read above.
    ReflectionHelpers::SetPrivatePropertyValue(clip, "Speed", 2.5f);
    EXPECT_EQ(clip.animationClip, "run");
    EXPECT_FLOAT_EQ(clip.speed, 2.5f);

    // Missing members: nothing read, nothing written.
    EXPECT_EQ(ReflectionHelpers::GetPrivateFieldValue<std::string>(clip, "missing"), std::nullopt);
    ReflectionHelpers::SetPrivateFieldValue(clip, "missing", 3);
    DataHelpersTest::NoTable plain;
    EXPECT_EQ(ReflectionHelpers::GetPrivateFieldValue<int>(plain, "hidden"), std::nullopt);
    // A type without a table is treated like an unknown name: the write is dropped without an
    // exception.
    ReflectionHelpers::SetPrivateFieldValue(plain, "hidden", 1);
    EXPECT_EQ(plain.hidden, 7);
    EXPECT_EQ(clip.animationClip, "run");
}

TEST(ReflectionHelpersTest, AValueOfAnotherTypeIsRefused) {
    Clip clip;
    // A wrong type is an error, unlike a missing name, and reading and writing throw different
    // exceptions.
    EXPECT_THROW(ReflectionHelpers::GetPrivateFieldValue<int>(clip, "animationClip"), Core::InvalidCastException);
    EXPECT_THROW(ReflectionHelpers::SetPrivateFieldValue(clip, "animationClip", 5), Core::ArgumentException);
    EXPECT_EQ(clip.animationClip, "idle");
}

TEST(ReflectionHelpersTest, MethodsByName) {
    Clip clip;
    ReflectionHelpers::CallPrivateMethod(clip, "Play", {std::any(4)});
    ReflectionHelpers::CallPrivateMethod(clip, "Missing", {std::any(9)});
    // The unknown method was skipped silently: one call was counted, and lastArg is 4 rather than
    // 9.
    EXPECT_EQ(clip.calls, 1);
    EXPECT_EQ(clip.lastArg, 4);
    // A failure inside the method reaches the caller.
    EXPECT_THROW(ReflectionHelpers::CallPrivateMethod(clip, "Play", {std::any(std::string("x"))}), std::bad_any_cast);
}

}  // namespace
