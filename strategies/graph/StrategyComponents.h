#pragma once
// Components that say which strategies an entity runs, and when: its AI's
// default strategy, strategies run once after it is initialised, and
// strategies run by identifier.
#include <memory>
#include <vector>

#include "core/Fwd.h"
#include "core/base/Markers.h"
#include "core/blueprints/BluePrint.h"
#include "core/types/BaseComponent.h"
#include "strategies/graph/StrategyGraph.h"

namespace Strategies {

// The AI runner's settings: the default strategy, and whether the runner
// starts stopped (until ForceStartAICommand).
ZEMT_DOC(Doc::AI, Doc::NPC, Doc::Strategy, "the settings of the AI runner")
ZEMT_COMPONENT
class AIStrategyComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::shared_ptr<::Strategies::Strategy> baseStrategy;
    bool manualStart = false;
    ::Strategies::Strategy* Strategy() const { return baseStrategy.get(); }
    bool ManualStart() const { return manualStart; }
};

}  // namespace Strategies

namespace ZEMTFramework::Engine {
// Content names the default strategy by its key in the strategy catalogue;
// the table is in AIStrategyStoredFields.cpp.
template <>
struct StoredFields<::Strategies::AIStrategyComponent> {
    static const std::vector<StoredField<::Strategies::AIStrategyComponent>>& Get();
};
}  // namespace ZEMTFramework::Engine

namespace Strategies {

// The base of components that hold one strategy asset; the holder's Init
// prepares it. Made only as a part of a concrete holder.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "base of components that hold a strategy")
class BaseStrategyHolderComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::shared_ptr<::Strategies::Strategy> Strategy;
    void Init() override {
        if (Strategy) Strategy->Init();
    }

protected:
    BaseStrategyHolderComponent() = default;
};

class IStrategyOnInit {
public:
    virtual ~IStrategyOnInit() = default;
    virtual void Execute(Entity* entity) = 0;
};

// Run once by StrategyOnInitSystem after the entity is initialised.
ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "the strategy run once the entity is initialised")
ZEMT_COMPONENT
class StrategyOnInitComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::shared_ptr<BaseStrategy> Strategy;
    void Init() override {
        if (Strategy) Strategy->Init();
    }
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "strategies run once the entity is initialised")
ZEMT_COMPONENT
class MultipleStrategiesOnInitComponent : public ZEMTFramework::Core::BaseComponent, public IStrategyOnInit {
public:
    std::vector<std::shared_ptr<BaseStrategy>> Strategies;
    void Init() override;
    // Runs every strategy with the component's owner.
    void Execute(Entity* entity) override;
};

struct StrategyToIdentifier {
    // The identifier's id (the name hash of the identifier asset).
    int StrategyIdentifier = 0;
    std::shared_ptr<BaseStrategy> Strategy;
};

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "strategies by identifier")
ZEMT_COMPONENT
class StrategiesToIdentifierComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::vector<StrategyToIdentifier> StrategiesToIdentifiers;
    void Init() override;
    // Every listed strategy of that id, in order, with `entity` or, when
    // none is given, the component's owner.
    void ExecuteStrategy(int id, Entity* entity = nullptr);
};

// Runs the strategies listed under an identifier on the entity.
ZEMT_DOC(Doc::Strategy, Doc::Action, "runs the strategies listed under an identifier")
class ExecuteStrategyByIDAction : public ZEMTFramework::Core::IAction {
public:
    int StrategyIdentifier = 0;
    void Execute(Entity* target, Entity* owner) override;
};

}  // namespace Strategies
