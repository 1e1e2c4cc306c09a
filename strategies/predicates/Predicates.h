#pragma once
// Predicates: small configured yes/no tests about an entity, and the
// component that holds an ordered list of them. A list is ready when every
// predicate is, asked in order and stopping at the first that is not; an
// empty list is ready.
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "components/quests/QuestModel.h"
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/blueprints/BluePrint.h"
#include "core/types/BaseComponent.h"
#include "serialization/wire/IResolver.h"

namespace Components {

ZEMT_DOC(Doc::Predicates, Doc::ZEMT, "the entity's predicates")
ZEMT_COMPONENT
class PredicatesComponent : public ZEMTFramework::Core::BaseComponent,
                            public ZEMTFramework::Core::IDisposable,
                            public ZEMTFramework::Core::IBeforeSerializationComponent,
                            public ZEMTFramework::Core::IAfterSerializationComponent,
                            public IQuestPredicatesReceiver {
public:
    PredicatesComponent() { Predicates.reserve(4); }

    // Blueprint data: the predicates come from these, in order.
    std::vector<ZEMTFramework::Engine::PredicateBluePrint*> predicateBluePrints;
    // The blueprints' shared instances, or after a restore the decoded ones.
    std::vector<ZEMTFramework::Core::IPredicate*> Predicates;
    // The saved form of Predicates (filled by BeforeSync).
    ZEMT_FIELD(0) std::vector<std::uint8_t> savePredicates;

    // A list that is already filled (restored) keeps its entries; otherwise
    // it is built from the blueprints.
    void Init() override;
    bool IsReady(ZEMTFramework::Core::Entity* target, ZEMTFramework::Core::Entity* owner) const;
    void Dispose() override;
    // A content quest's conditions become the blueprints, unless some are set.
    void ReceiveQuestPredicates(const Components::Predicates& predicates) override {
        if (predicateBluePrints.empty()) predicateBluePrints = predicates;
    }
    void BeforeSync() override;
    // Replaces the list with the decoded one; bad bytes leave it unchanged
    // and are reported (MessagePackSerializationException).
    void AfterSync() override;

private:
    // Owns the instances decoded by AfterSync.
    std::vector<std::shared_ptr<ZEMTFramework::Core::IPredicate>> decoded;
};

}  // namespace Components

namespace Strategies {

// Whether the component type with hash Index is present where the derived
// predicate looks (or absent, as entityShouldContain asks). Ready when there
// is no target or the type is unknown.
class ComponentPresencePredicate : public ZEMTFramework::Core::IPredicate {
public:
    enum class Contains : int { Contain = 0, NotContain = 1 };
    Contains entityShouldContain = Contains::Contain;
    int Index = 0;
    void SetIndex(int index) { Index = index; }
    bool IsReady(ZEMTFramework::Core::Entity* target, ZEMTFramework::Core::Entity* owner) final;
    static constexpr auto MessagePackFields() {
        return std::tuple{&ComponentPresencePredicate::entityShouldContain, &ComponentPresencePredicate::Index};
    }

protected:
    virtual bool IsPresent(ZEMTFramework::Core::Entity& target) const = 0;
};

// Asked of the target's own components.
ZEMT_DOC(Doc::Predicates, Doc::ZEMT, "checks whether the target has the component")
class HasComponentPredicate : public ComponentPresencePredicate {
protected:
    bool IsPresent(ZEMTFramework::Core::Entity& target) const override;
};

// Asked of the target's world's single components.
ZEMT_DOC(Doc::Predicates, Doc::ZEMT, "checks whether the target's world has the single component")
class HasWorldSingleComponentPredicate : public ComponentPresencePredicate {
protected:
    bool IsPresent(ZEMTFramework::Core::Entity& target) const override;
};

// Whether the target has the timer TimerIndex running (TimersHolderComponent).
// A target that carries no timers is ready; asking without a target is an
// error (ArgumentNullException).
ZEMT_DOC(Doc::Predicates, Doc::Timers, "checks whether the target has the timer running")
class IsHaveTimerPredicate : public ZEMTFramework::Core::IPredicate {
public:
    int TimerIndex = 0;
    bool IsReady(ZEMTFramework::Core::Entity* target, ZEMTFramework::Core::Entity* owner) override;
    static constexpr auto MessagePackFields() { return std::tuple{&IsHaveTimerPredicate::TimerIndex}; }
};

// Never ready: what it gates starts only by hand.
ZEMT_DOC(Doc::Predicates, Doc::Quests, "never ready: the quest is started by hand")
class QuestManualStartPredicate : public ZEMTFramework::Core::IPredicate {
public:
    bool IsReady(ZEMTFramework::Core::Entity*, ZEMTFramework::Core::Entity*) override { return false; }
    static constexpr auto MessagePackFields() { return std::tuple{}; }
};

}  // namespace Strategies
