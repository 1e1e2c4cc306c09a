#pragma once
// Strategy-by-command components: an editor-attached behaviour graph that
// runs each time a given command arrives, with the command at hand for the
// graph's nodes. The component holds the strategy and the last command; the
// paired system reacts to the command, stores it in the component and then
// runs the strategy on the owner entity, so nodes that read the component
// see the command being handled.
//
// Global form: every command of the type sent to the owner's world. Local
// form: every command of the type sent to the owner entity.
#include <memory>
#include <string>

#include "commands/CommandBus.h"
#include "commands/bus/CommandInterfaces.h"
#include "commands/records/UICommands.h"
#include "core/base/Markers.h"
#include "core/base/TypeName.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/BaseComponent.h"
#include "engine/base/Log.h"
#include "strategies/graph/StrategyGraph.h"

namespace Components {

class IStrategyProvider {
public:
    virtual ~IStrategyProvider() = default;
    // The strategy to run; may be null.
    virtual Strategies::BaseStrategy* GetBaseStrategy() const = 0;
};

template <typename T>
class IStrategyGlobalExecutor : public virtual IStrategyProvider {
public:
    virtual const T& GetValue() const = 0;
    virtual void SetValue(const T& value) = 0;
};

template <typename T>
class IStrategyLocalExecutor : public virtual IStrategyProvider {
public:
    virtual const T& GetValue() const = 0;
    virtual void SetValue(const T& value) = 0;
};

namespace StrategyByCommandDetail {

// The strategy asset prepares its nodes once, whoever asks first.
template <class S>
void InitStrategy(S& strategy) {
    if constexpr (requires { strategy.Init(); }) strategy.Init();
}

template <class S>
void RunStrategy(S& strategy, ZEMTFramework::Core::Entity* entity) {
    if constexpr (requires { strategy.Execute(entity); }) strategy.Execute(entity);
}

// Shared by the two forms: the strategy and the last command.
template <typename T, class Executor>
class StrategyByCommandComponent : public ZEMTFramework::Core::BaseComponent, public Executor {
public:
    Strategies::BaseStrategy* GetBaseStrategy() const override { return strategy.get(); }
    // Set from the component's blueprint.
    void SetStrategy(std::shared_ptr<Strategies::BaseStrategy> value) { strategy = std::move(value); }
    // The last command received; the type's default until the first one.
    const T& GetValue() const override { return value; }
    void SetValue(const T& command) override { value = command; }

protected:
    StrategyByCommandComponent() = default;
    std::shared_ptr<Strategies::BaseStrategy> strategy;

private:
    T value{};
};

}  // namespace StrategyByCommandDetail

template <ZEMTFramework::Core::GlobalCommandType T>
class StrategyByGlobalCommandComponent
    : public StrategyByCommandDetail::StrategyByCommandComponent<T, IStrategyGlobalExecutor<T>> {
public:
    void Init() override {
        if (this->strategy) StrategyByCommandDetail::InitStrategy(*this->strategy);
    }

protected:
    StrategyByGlobalCommandComponent() = default;
};

template <ZEMTFramework::Core::LocalCommandType T>
class StrategyByLocalCommandComponent
    : public StrategyByCommandDetail::StrategyByCommandComponent<T, IStrategyLocalExecutor<T>> {
public:
    void Init() override {
        if (!this->strategy) {
            const ZEMTFramework::Core::Entity* owner = this->GetOwner();
            engine::Log::Error((owner ? owner->GetContainerID() : std::string()) + " doesnt have strategy");
            return;
        }
        StrategyByCommandDetail::InitStrategy(*this->strategy);
    }

protected:
    StrategyByLocalCommandComponent() = default;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "the strategies run on global show UI commands")
ZEMT_COMPONENT
class GlobalShowUICommandToStrategyComponent : public StrategyByGlobalCommandComponent<Commands::ShowUICommand> {};

ZEMT_DOC(Doc::Strategy, Doc::UI, "the strategies run on local show UI commands")
ZEMT_COMPONENT
class LocalShowUICommandToStrategyComponent : public StrategyByLocalCommandComponent<Commands::ShowUICommand> {};

namespace StrategyByCommandDetail {

// The owner's first component that is an Executor, kept shared so that a
// later removal of the component cannot leave the system a dangling
// pointer. Logs when there is none.
template <typename T, class Executor>
std::shared_ptr<Executor> FindExecutor(ZEMTFramework::Core::Entity* owner) {
    ZEMTFramework::Core::World* world = owner->GetWorld();
    for (const int typeIndex : owner->GetComponents()) {
        ZEMTFramework::Core::ComponentProviderBase* provider = nullptr;
        if (!world->TryGetComponentProvider(typeIndex, provider)) continue;
        if (auto executor = std::dynamic_pointer_cast<Executor>(provider->GetIComponentShared(owner->GetIndex())))
            return executor;
    }
    ZEMTFramework::Core::ZEMTDebug::LogError(
        "we dont have needed type " + std::string(ZEMTFramework::Core::ShortTypeName<T>()) + " on " + owner->GetID());
    return nullptr;
}

template <typename T, class Executor>
void Handle(Executor* executor, const T& command, ZEMTFramework::Core::Entity* owner) {
    if (!executor) return;
    // Stored before the graph runs: its nodes read the command from here.
    executor->SetValue(command);
    if (Strategies::BaseStrategy* strategy = executor->GetBaseStrategy()) RunStrategy(*strategy, owner);
}

}  // namespace StrategyByCommandDetail

// The system paired with StrategyByGlobalCommandComponent<T>.
template <ZEMTFramework::Core::GlobalCommandType T>
class StrategyByGlobalCommandSystem : public ZEMTFramework::Core::BaseSystem,
                                      public ZEMTFramework::Core::IReactGlobalCommand<T> {
public:
    void InitSystem() override {
        strategyExecutor = StrategyByCommandDetail::FindExecutor<T, IStrategyGlobalExecutor<T>>(GetOwner());
    }
    void CommandGlobalReact(const T& command) override {
        StrategyByCommandDetail::Handle(strategyExecutor.get(), command, GetOwner());
    }

private:
    std::shared_ptr<IStrategyGlobalExecutor<T>> strategyExecutor;
};

// The system paired with StrategyByLocalCommandComponent<T>.
template <ZEMTFramework::Core::LocalCommandType T>
class StrategyByLocalCommandSystem : public ZEMTFramework::Core::BaseSystem,
                                     public ZEMTFramework::Core::IReactCommand<T> {
public:
    void InitSystem() override {
        strategyExecutor = StrategyByCommandDetail::FindExecutor<T, IStrategyLocalExecutor<T>>(GetOwner());
    }
    void CommandReact(const T& command) override {
        StrategyByCommandDetail::Handle(strategyExecutor.get(), command, GetOwner());
    }

private:
    std::shared_ptr<IStrategyLocalExecutor<T>> strategyExecutor;
};

// The game's pair, for the UI show command. Each names its reaction in its
// own base list, where the generated binder finds it.
ZEMT_DOC(Doc::Strategy, Doc::UI, "runs a strategy when a global show UI command arrives")
ZEMT_SYSTEM
class GlobalShowUICommandToStrategySystem : public ZEMTFramework::Core::BaseSystem,
                                            public ZEMTFramework::Core::IReactGlobalCommand<Commands::ShowUICommand> {
public:
    void InitSystem() override {
        strategyExecutor =
            StrategyByCommandDetail::FindExecutor<Commands::ShowUICommand,
                                                  IStrategyGlobalExecutor<Commands::ShowUICommand>>(GetOwner());
    }
    void CommandGlobalReact(const Commands::ShowUICommand& command) override {
        StrategyByCommandDetail::Handle(strategyExecutor.get(), command, GetOwner());
    }

private:
    std::shared_ptr<IStrategyGlobalExecutor<Commands::ShowUICommand>> strategyExecutor;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "runs a strategy when a local show UI command arrives")
ZEMT_SYSTEM
class LocalShowUICommandToStrategySystem : public ZEMTFramework::Core::BaseSystem,
                                           public ZEMTFramework::Core::IReactCommand<Commands::ShowUICommand> {
public:
    void InitSystem() override {
        strategyExecutor =
            StrategyByCommandDetail::FindExecutor<Commands::ShowUICommand,
                                                  IStrategyLocalExecutor<Commands::ShowUICommand>>(GetOwner());
    }
    void CommandReact(const Commands::ShowUICommand& command) override {
        StrategyByCommandDetail::Handle(strategyExecutor.get(), command, GetOwner());
    }

private:
    std::shared_ptr<IStrategyLocalExecutor<Commands::ShowUICommand>> strategyExecutor;
};

}  // namespace Components
