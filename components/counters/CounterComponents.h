#pragma once
// Counter components. Each modifiable one wraps one counter object made with
// the component and forwards the counter interfaces to it; its Init seeds
// the counter from the component's Id and SetupValue, each time it is
// initialised. A reactive component tells its own entity of every change
// with a local DiffCounterCommand.
//
// All of these are abstract: a concrete component supplies Id (and, for the
// modifiable ones, SetupValue).
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "commands/CommandBus.h"
#include "commands/records/CounterCommands.h"
#include "components/counters/CounterInterfaces.h"
#include "components/counters/ModifiableCounters.h"
#include "core/base/IDisposable.h"
#include "core/ecs/Entity.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"

namespace Components {

template <typename Data, typename Counter>
class BasicModifiableCounterComponent : public ZEMTFramework::Core::BaseComponent,
                                        public virtual ZEMTFramework::Core::ICounterModifiable<Data>,
                                        public ZEMTFramework::Core::IDisposable {
public:
    using Guid = ZEMTFramework::Core::Guid;
    using ModifierPtr = std::shared_ptr<ZEMTFramework::Core::IModifier<Data>>;

    Data Value() const override { return counter.Value(); }
    // Reported only when the value changed.
    void SetValue(Data value) override {
        const Data before = counter.Value();
        counter.SetValue(value);
        ReportIfChanged(before);
    }
    void ChangeValue(Data amount) override {
        const Data before = counter.Value();
        counter.ChangeValue(amount);
        ReportIfChanged(before);
    }

    // Reported after every call, also when nothing changed.
    void AddModifier(const Guid& owner, const ModifierPtr& modifier) override {
        const Data before = counter.Value();
        counter.AddModifier(owner, modifier);
        Report(before);
    }
    void AddUniqueModifier(const Guid& owner, const ModifierPtr& modifier) override {
        const Data before = counter.Value();
        counter.AddUniqueModifier(owner, modifier);
        Report(before);
    }
    void RemoveModifier(const Guid& owner, const ModifierPtr& modifier, bool unique) override {
        const Data before = counter.Value();
        counter.RemoveModifier(owner, modifier, unique);
        Report(before);
    }
    void RemoveModifier(const Guid& modifierGUID, bool unique) override {
        const Data before = counter.Value();
        counter.RemoveModifier(modifierGUID, unique);
        Report(before);
    }
    void RemoveModifier(int modifierID, bool unique) override {
        const Data before = counter.Value();
        counter.RemoveModifier(modifierID, unique);
        Report(before);
    }

    void Setup(int key, Data baseValue) override { counter.Setup(key, baseValue); }
    // Set up again from the given base value under the component's own Id.
    void Setup(Data baseValue) { counter.Setup(this->Id(), baseValue); }
    std::vector<ModifierPtr> GetModifiers() const override { return counter.GetModifiers(); }
    void SetIsDirty() override { counter.SetIsDirty(); }
    Data GetForceCalculatedValue() override { return counter.GetForceCalculatedValue(); }
    void Reset() override { counter.Reset(); }
    // Modifiers dropped (on removal from the entity).
    void Dispose() override { counter.Dispose(); }

    void Init() override { counter.Setup(this->Id(), this->SetupValue()); }

    Data CalculatedMaxValue() { return counter.CalculatedMaxValue(); }
    bool IsReactive() const { return isReactive; }
    void SetReactive(bool reactive) { isReactive = reactive; }

protected:
    BasicModifiableCounterComponent() = default;
    void SetIsReactive(bool reactive) { isReactive = reactive; }

    Counter& InnerCounter() { return counter; }
    const Counter& InnerCounter() const { return counter; }

private:
    void ReportIfChanged(Data before) {
        if (isReactive && !(counter.Value() == before)) Send(before);
    }
    void Report(Data before) {
        if (isReactive) Send(before);
    }
    void Send(Data before) {
        ZEMTFramework::Core::Entity* owner = GetOwner();
        if (!owner) return;
        owner->Command(Commands::DiffCounterCommand<Data>{.Id = this->Id(),
                                                          .Value = counter.Value(),
                                                          .PreviousValue = before,
                                                          .MaxValue = counter.CalculatedMaxValue()});
    }

    Counter counter;
    bool isReactive = false;
};

// A float counter with a modifier-shaped maximum. Poolable: a pooled
// instance keeps its old values until its next Init seeds it anew.
ZEMT_DOC(
    Doc::ZEMT, Doc::Counters,
    "this component is base for all counters components with modifiable values. this component holds modifier container")
class ModifiableFloatCounterComponent
    : public BasicModifiableCounterComponent<float, ZEMTFramework::Core::ModifiableFloatCounter>,
      public ZEMTFramework::Core::IPoolableComponent {
protected:
    ModifiableFloatCounterComponent() = default;
    ZEMTFramework::Core::ModifiableFloatCounter& modifiableFloatCounter() { return InnerCounter(); }
};

// The same with the maximum from the base-value container: percentages and
// products all take their share of the base value.
ZEMT_DOC(Doc::ZEMT, Doc::Counters, "a float counter with modifiable values on a base value")
class ModifiableFloatOnBaseValueCounterComponent
    : public BasicModifiableCounterComponent<float, ZEMTFramework::Core::ModifiableFloatCounterGeneric<
                                                        ZEMTFramework::Core::BaseValueModifiersFloatContainer>>,
      public ZEMTFramework::Core::IPoolableComponent {
protected:
    ModifiableFloatOnBaseValueCounterComponent() = default;
};

// An int counter with a modifier-shaped maximum; its base value can be set
// up anew. Not poolable.
ZEMT_DOC(Doc::ZEMT, Doc::Counters, "an int counter with modifiable values")
class ModifiableIntCounterComponent
    : public BasicModifiableCounterComponent<int, ZEMTFramework::Core::ModifiableIntCounter>,
      public ZEMTFramework::Core::IBaseValue<int> {
public:
    int GetBaseValue() const override { return SetupValue(); }
    void SetupBaseValue(int newBaseValue) override { Setup(Id(), newBaseValue); }

protected:
    ModifiableIntCounterComponent() = default;
    ZEMTFramework::Core::ModifiableIntCounter& modifiableIntCounter() { return InnerCounter(); }
};

// Plain counter components: no container, no limits. The protected setter
// of Value is StoreValue.
class SimpleFloatCounterBaseComponent : public ZEMTFramework::Core::BaseComponent,
                                        public ZEMTFramework::Core::ICounter<float> {
public:
    void SetValue(float value) override { StoreValue(value); }
    void ChangeValue(float amount) override { StoreValue(Value() + amount); }

protected:
    SimpleFloatCounterBaseComponent() = default;
    virtual void StoreValue(float value) = 0;
};

// Changes saturate at the int range instead of wrapping into a wrong sign.
class SimpleIntCounterBaseComponent : public ZEMTFramework::Core::BaseComponent,
                                      public ZEMTFramework::Core::ICounter<int> {
public:
    void SetValue(int value) override { StoreValue(value); }
    void ChangeValue(int amount) override {
        StoreValue(ZEMTFramework::Core::Detail::SaturateToInt(static_cast<std::int64_t>(amount) + Value()));
    }

protected:
    SimpleIntCounterBaseComponent() = default;
    virtual void StoreValue(int value) = 0;
};

// Like the simple int counter, and ChangeValue first tells the owner entity
// {Id, new value, old value, 0}; SetValue tells nothing.
ZEMT_DOC(Doc::ZEMT, Doc::Counters, "a simple int counter that tells its owner of each change")
class SimpleIntCounterWithDiffBaseComponent : public ZEMTFramework::Core::BaseComponent,
                                              public ZEMTFramework::Core::ICounter<int> {
public:
    void SetValue(int value) override { StoreValue(value); }
    void ChangeValue(int amount) override {
        const int before = Value();
        const int next = ZEMTFramework::Core::Detail::SaturateToInt(static_cast<std::int64_t>(amount) + before);
        if (ZEMTFramework::Core::Entity* owner = GetOwner())
            owner->Command(
                Commands::DiffCounterCommand<int>{.Id = Id(), .Value = next, .PreviousValue = before, .MaxValue = 0});
        StoreValue(next);
    }

protected:
    SimpleIntCounterWithDiffBaseComponent() = default;
    virtual void StoreValue(int value) = 0;
};

}  // namespace Components
