// The container requirement checker over the requirement markers of a
// fixture header (tables made by the generator in-process), and the history
// snapshot.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include "codegen/fixtures/requirements/RequirementTestTypes.h"
#include "core/base/IndexGenerator.h"
#include "core/blueprints/BluePrint-inl.h"
#include "core/blueprints/RequirementChecker.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/ecs/World-inl.h"
#include "tools/codegen/Generator.h"

namespace RequirementTest {
namespace {

using namespace ZEMTFramework::Engine;
namespace Gen = ZEMTFramework::Core::Generator;

// Empty concrete classes over the two blueprint templates, so that each fixture type gets a
// blueprint that can be instantiated and has its own typeid.
template <class T>
class CBP : public ComponentBluePrintContainer<T> {};
template <class T>
class SBP : public SystemBluePrint<T> {};

// The fixture's types as the generator reads them, with makers of the
// blueprints above.
BluePrintsProvider FixtureProvider() {
    // Keyed by the spelling of the type (#T), which must equal the name the generator reads from
    // the header. Each row adds what text alone cannot give: the maker function and the typeid of
    // the blueprint.
    const std::map<std::string, std::function<void(BluePrintEntry&)>> kinds = {
#define C(T) \
    { \
#T, [](BluePrintEntry& e) { e.MakeComponent = &MakeComponentBluePrintOf<CBP<T>>; e.BluePrint = typeid(CBP<T>); } \
    }
#define S(T) \
    { \
#T, [](BluePrintEntry& e) { e.MakeSystem = &MakeSystemBluePrintOf<SBP<T>>; e.BluePrint = typeid(SBP<T>); } \
    }
        C(EngineTransformComponent), C(EngineRectTransformComponent),
        C(UITagComponent),           C(AbilityOwnerComponent),
        C(ArmorComponent),           C(HealthComponent),
        S(DashAbilitySystem),        S(RegenSystem),
        S(DamageTestSystem),
#undef C
#undef S
    };
    std::ifstream in(std::string(ZEMT_SOURCE_DIR) + "/tests/codegen/fixtures/requirements/RequirementTestTypes.h");
    std::stringstream text;
    text << in.rdbuf();
    Gen::CodeGenerator gen;
    // The source goes in before GatherAssembly, and the loop below reads what that pass collected.
    gen.AddSource(text.str(), "codegen/fixtures/requirements/RequirementTestTypes.h");
    gen.GatherAssembly();
    std::vector<BluePrintEntry> components, systems;
    for (const auto* c : gen.BluePrintTypes()) {
        const auto r = gen.RequirementsOf(c);
        BluePrintEntry e;
        e.TypeName = c->name;
        e.BluePrintName = c->name + "BluePrint";
        e.TypeHash = Gen::TypeHash(c->name);
        e.NeededTypes = r.needed;
        e.RequiredFields = r.fields;
        e.Ancestors = r.ancestors;
        // at() throws for a gathered type with no row in kinds, so a type added to the fixture
        // header needs a C or S row too.
        kinds.at(c->name)(e);
        (e.IsComponent() ? components : systems).push_back(e);
    }
    return BluePrintsProvider(components, systems);
}

// Blueprints are handed out as raw pointers while owned keeps them alive until the test ends.
// Vector growth moves only the unique_ptrs, so pointers taken earlier stay valid.
class RequirementCheckerTest : public ::testing::Test {
protected:
    template <class T>
    ComponentBluePrint* Component() {
        // Stored as engine::Object so that one list can own both kinds; the downcast after it
        // holds because the element just added is a CBP<T>.
        owned.push_back(std::make_unique<CBP<T>>());
        return static_cast<ComponentBluePrint*>(owned.back().get());
    }
    template <class T>
    SystemBaseBluePrint* System() {
        owned.push_back(std::make_unique<SBP<T>>());
        return static_cast<SystemBaseBluePrint*>(owned.back().get());
    }
    // Passes the address of a real list even when it is empty, so the result can be dereferenced
    // here; the null-list case has to call the checker directly. Names keep the checker's order,
    // which the tests compare.
    std::vector<std::string> Required(const std::vector<ComponentBluePrint*>& components,
                                      const std::vector<SystemBaseBluePrint*>& systems) {
        const auto r = RequirementChecker::RequiredAtContainerBPs(provider, components, &systems);
        std::vector<std::string> names;
        for (const auto* e : *r) names.push_back(e->BluePrintName);
        return names;
    }

    BluePrintsProvider provider = FixtureProvider();
    std::vector<std::unique_ptr<engine::Object>> owned;
};

TEST_F(RequirementCheckerTest, UITagAsksForBothTransformsEvenWhenPresent) {
    const std::vector<std::string> both{"EngineTransformComponentBluePrint", "EngineRectTransformComponentBluePrint"};
    EXPECT_EQ(Required({Component<UITagComponent>()}, {}), both);
    // The list tells what is asked for, not what is absent: transforms already present are still
    // named, and the container's own order changes nothing.
    EXPECT_EQ(Required({Component<EngineRectTransformComponent>(), Component<UITagComponent>(),
                        Component<EngineTransformComponent>()},
                       {}),
              both);
    // Two carriers of one need: listed twice.
    EXPECT_EQ(Required({Component<UITagComponent>(), Component<UITagComponent>()}, {}).size(), 4u);
}

TEST_F(RequirementCheckerTest, NeedsOfABaseHoldForDerivedSystemsAndSystemsComeFirst) {
    // The system's need, AbilityOwnerComponent, comes ahead of the two from the tag, although
    // components are the earlier argument.
    EXPECT_EQ(Required({Component<UITagComponent>()}, {System<DashAbilitySystem>()}),
              (std::vector<std::string>{"AbilityOwnerComponentBluePrint", "EngineTransformComponentBluePrint",
                                        "EngineRectTransformComponentBluePrint"}));
}

TEST_F(RequirementCheckerTest, AnInterfaceNeedTakesTheFirstComponentAndTheFirstSystemThenTheFields) {
    EXPECT_EQ(
        Required({}, {System<DamageTestSystem>()}),
        (std::vector<std::string>{"ArmorComponentBluePrint", "RegenSystemBluePrint", "HealthComponentBluePrint"}));
}

TEST_F(RequirementCheckerTest, EmptyListsMissingEntriesAndAnAbsentSystemList) {
    // Null entries in either list are skipped, and ArmorComponent asks for nothing itself.
    EXPECT_TRUE(Required({Component<ArmorComponent>(), nullptr}, {nullptr}).empty());
    auto* destroyed = Component<UITagComponent>();
    // owned still holds the object after Destroy, and the checker passes over it just as it does a
    // null entry.
    engine::Object::Destroy(destroyed);
    EXPECT_TRUE(Required({destroyed}, {}).empty());
    // A null system list gives no result at all, unlike an empty one, which gives a list.
    EXPECT_FALSE(RequirementChecker::RequiredAtContainerBPs(provider, {Component<UITagComponent>()}, nullptr));
}

TEST_F(RequirementCheckerTest, MissingNamesWhatTheContainerLacksOnce) {
    // The two tags ask for four entries; the transform already there drops out and the doubled
    // rect transform collapses to one, leaving a single entry.
    const auto missing = RequirementChecker::MissingBluePrints(
        provider, {Component<UITagComponent>(), Component<EngineTransformComponent>(), Component<UITagComponent>()},
        {});
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0]->BluePrintName, "EngineRectTransformComponentBluePrint");
    const std::vector<SystemBaseBluePrint*> systems{System<DamageTestSystem>()};
    // needs holds Armor, Regen and Health. The queries take the type name without the BluePrint
    // suffix, and they separate kinds: RegenSystem is in the list, yet only the system query finds
    // it.
    const auto needs = *RequirementChecker::RequiredAtContainerBPs(provider, {}, &systems);
    EXPECT_TRUE(RequirementChecker::IsAlrdyHaveComponentBluePrint(needs, "HealthComponent"));
    EXPECT_FALSE(RequirementChecker::IsAlrdyHaveComponentBluePrint(needs, "RegenSystem"));
    EXPECT_TRUE(RequirementChecker::IsAlrdyHaveSystemBluePrint(needs, "RegenSystem"));
    EXPECT_FALSE(RequirementChecker::IsAlrdyHaveAbilityuBluePrint(needs, "RegenSystem"));
}

TEST_F(RequirementCheckerTest, HistoryRecordsTheBluePrintsAndALocalTimeStamp) {
    // Read before the History is built, so it is a lower bound for its stamp.
    const auto before = History::UtcTicksNow();
    const History empty("EmptyContainer", {}, {});
    EXPECT_EQ(empty.Name, "EmptyContainer");
    EXPECT_TRUE(empty.componentHistories.empty());
    EXPECT_TRUE(empty.systemHistories.empty());
    EXPECT_LT(empty.DateTimeSave, 0);  // the top bit marks a local time
    // Clears the top two bits and keeps the lower 62, which carry the ticks.
    const auto ticks = static_cast<std::uint64_t>(empty.DateTimeSave) & ((std::uint64_t{1} << 62) - 1);
    EXPECT_GE(ticks, before);
    // A tick is 100 ns, so 60 s is 600,000,000 ticks. The subtraction is unsigned: a stamp earlier
    // than before would wrap to a huge value and fail here as well.
    EXPECT_LT(ticks - before, 600000000ull);  // within a minute

    // The null component leaves no record, so one history remains from two entries.
    const History h("Ui", {Component<UITagComponent>(), nullptr}, {System<DashAbilitySystem>()});
    ASSERT_EQ(h.componentHistories.size(), 1u);
    EXPECT_EQ(h.componentHistories[0].Name, "UITagComponent");
    EXPECT_EQ(h.componentHistories[0].Index, ZEMTFramework::Core::IndexGenerator::GenerateIndex("UITagComponent"));
    EXPECT_NE(h.componentHistories[0].JSON.find("\"fields\": {}"), std::string::npos) << h.componentHistories[0].JSON;
    ASSERT_EQ(h.systemHistories.size(), 1u);
    EXPECT_EQ(h.systemHistories[0].Name, "DashAbilitySystem");
    EXPECT_EQ(h.systemHistories[0].Index, ZEMTFramework::Core::IndexGenerator::GenerateIndex("DashAbilitySystem"));
}

TEST(HistoryPacking, TopBitMarksLocalAndTheTicksKeepTheirLowBits) {
    // With zero ticks only the top bit is set, which is the minimum of a signed 64-bit integer.
    EXPECT_EQ(History::PackLocal(0), std::numeric_limits<std::int64_t>::min());
    // The value is below 2^62 (about 4.6e18), so the mask gives it back unchanged.
    EXPECT_EQ(History::PackLocal(638000000000000000ull) & ((std::int64_t{1} << 62) - 1), 638000000000000000ll);
}

}  // namespace
}  // namespace RequirementTest
