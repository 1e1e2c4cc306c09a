// The view-ready step of a character handed on to its ability entities:
// at once when the character has no separately spawned view, else when the
// view is ready, and the reset likewise.
#include "core/ecs/ComponentProvider-inl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/pooling/ViewReferenceComponent.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "strategies/abilities/InitAbilitiesAfterSpawnViewSystem.h"
#include "support/Ecs2TestSupport.h"

namespace {

using namespace ZEMTFramework::Core;
using Components::AbilitiesHolderComponent;
using Components::InitAbilitiesAfterSpawnViewSystem;

// Two abilities write every view-ready and reset call they receive into one shared trace, and the
// tests compare that trace with an exact order. The abilities are initialised before the character
// that holds them. The character's system then passes the step on, either during the character's
// Init or when a test calls InitAfterView or Reset on the system itself. The trace is a
// function-local static that outlives a single test, so SetUp clears it.
std::vector<std::string>& AbilityViewTrace() {
    static std::vector<std::string> trace;
    return trace;
}

// Its lines start with the owner's ID, so the trace tells which ability was reached as well as
// which step ran.
struct AbilityViewComponent : BaseComponent, IInitAfterView {
    void InitAfterView() override { AbilityViewTrace().push_back(GetOwner()->GetID() + " component ready"); }
    void Reset() override { AbilityViewTrace().push_back(GetOwner()->GetID() + " component reset"); }
};

// Writes the same two steps under another label, which lets a test see whether the component or
// the system of one ability was asked first.
struct AbilityViewSystem : BaseSystem, IInitAfterView {
    void InitSystem() override {}
    void InitAfterView() override { AbilityViewTrace().push_back(GetOwner()->GetID() + " system ready"); }
    void Reset() override { AbilityViewTrace().push_back(GetOwner()->GetID() + " system reset"); }
};

class InitAbilitiesAfterSpawnViewTest : public Ecs2Test::TwoWorlds {
protected:
    void SetUp() override {
        TwoWorlds::SetUp();
        AbilityViewTrace().clear();
    }
    // An ability whose system is added before its component, so the trace
    // shows components are asked first.
    Entity* Ability(const std::string& name) {
        Entity* ability = Entity::Get(w0, name);
        ability->AddZemtSystem(std::make_shared<AbilityViewSystem>());
        ability->AddComponent<AbilityViewComponent>();
        ability->Init();
        return ability;
    }
    // A character holding two abilities, with or without a view spawned later.
    Entity* Character(bool viewComesLater, std::shared_ptr<InitAbilitiesAfterSpawnViewSystem>& system) {
        Entity* character = Entity::Get(w0, "Hero");
        // Added before Init, because the system must already find it there to hold the step back.
        if (viewComesLater) character->AddComponent<Components::ViewReferenceGameObjectComponent>();
        auto* holder = character->AddComponent<AbilitiesHolderComponent>();
        // The abilities are in the holder before Init. Without a spawned view the step is handed
        // on during Init, so an ability added afterwards would miss it.
        holder->Abilities = {Ability("Dash"), Ability("Jump")};
        system = std::make_shared<InitAbilitiesAfterSpawnViewSystem>();
        character->AddZemtSystem(system);
        character->Init();
        return character;
    }
};

const std::vector<std::string> kAbilitiesReady = {"Dash component ready", "Dash system ready", "Jump component ready",
                                                  "Jump system ready"};

TEST_F(InitAbilitiesAfterSpawnViewTest, WithoutASpawnedViewTheAbilitiesAreReadyAfterInit) {
    std::shared_ptr<InitAbilitiesAfterSpawnViewSystem> system;
    Character(false, system);
    EXPECT_EQ(AbilityViewTrace(), kAbilitiesReady);
}

TEST_F(InitAbilitiesAfterSpawnViewTest, ASpawnedViewMakesThemWaitAndARespawnResetsThemInOrder) {
    std::shared_ptr<InitAbilitiesAfterSpawnViewSystem> system;
    Entity* character = Character(true, system);
    // Init alone hands nothing on while the view is still to come.
    EXPECT_TRUE(AbilityViewTrace().empty());
    // No view is spawned here, so the test makes the view-ready call by hand.
    system->InitAfterView();
    EXPECT_EQ(AbilityViewTrace(), kAbilitiesReady);
    AbilityViewTrace().clear();
    system->Reset();
    EXPECT_EQ(AbilityViewTrace(), (std::vector<std::string>{"Dash component reset", "Dash system reset",
                                                            "Jump component reset", "Jump system reset"}));
    // An ability added later is reached by the next step.
    character->GetComponent<AbilitiesHolderComponent>()->Abilities.push_back(Ability("Swim"));
    // Cleared so that the count below covers one step: three abilities with two lines each make 6.
    AbilityViewTrace().clear();
    system->InitAfterView();
    EXPECT_EQ(AbilityViewTrace().size(), 6u);
    EXPECT_EQ(AbilityViewTrace().back(), "Swim system ready");
}

// The test adds no holder itself. The system's field must point to the very component found on the
// character, and the empty holder leaves the trace empty.
TEST_F(InitAbilitiesAfterSpawnViewTest, TheBinderGivesTheCharacterAnAbilitiesHolder) {
    Entity* character = Entity::Get(w0, "Bare");
    auto system = std::make_shared<InitAbilitiesAfterSpawnViewSystem>();
    character->AddZemtSystem(system);
    character->Init();
    ASSERT_NE(system->abilitiesHolderComponent, nullptr);
    EXPECT_EQ(system->abilitiesHolderComponent, character->GetComponent<AbilitiesHolderComponent>());
    EXPECT_TRUE(AbilityViewTrace().empty());
}

}  // namespace
