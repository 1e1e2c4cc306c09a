#pragma once
// An out-container has no base value of its own: it runs whatever value the
// caller passes through its modifiers, and remembers one input and its
// output so that the same input twice runs the modifiers once. A component
// keeps one per int key.
#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "components/counters/CounterInterfaces.h"
#include "components/counters/ModifiersContainer.h"
#include "core/types/BaseComponent.h"

namespace ZEMTFramework::Core {

// T is the modifier type held (an IModifier<U>), U the value type.
template <typename T, typename U>
class OutModifiersContainer {
    static_assert(std::is_base_of_v<IModifier<U>, T>, "an out-container holds modifiers of its value type");

public:
    struct OwnerModifier {
        Guid ModifiersOwner;
        std::shared_ptr<T> Modifier;

        // Same owner, and modifiers equal by their identity (the GUID).
        friend bool operator==(const OwnerModifier& a, const OwnerModifier& b) {
            if (a.ModifiersOwner != b.ModifiersOwner) return false;
            if (a.Modifier == b.Modifier) return true;
            return a.Modifier && b.Modifier && a.Modifier->ModifierGuid() == b.Modifier->ModifierGuid();
        }
    };

    OutModifiersContainer() : modifiers(Detail::MakeModifierLists<OwnerModifier>()) {}

    void AddModifier(const Guid& owner, const std::shared_ptr<T>& modifier) {
        if (!modifier) throw ArgumentNullException("modifier");
        modifiers[Detail::ModifierListKey(modifier->GetCalculationType())].push_back({owner, modifier});
        isDirty = true;
    }
    // One owner has at most one unique modifier per operation: refused when
    // the list holds an entry of that owner or one with the modifier's GUID.
    void AddUniqueModifier(const Guid& owner, const std::shared_ptr<T>& modifier) {
        if (!modifier) throw ArgumentNullException("modifier");
        const auto& list = modifiers[Detail::ModifierListKey(modifier->GetCalculationType())];
        if (Helpers::HasModifierOfOwnerOrGuid(list, owner, modifier->ModifierGuid(), &OwnerModifier::ModifiersOwner,
                                              GuidOfEntry))
            return;
        AddModifier(owner, modifier);
    }
    // From the modifier's list: every entry of that owner with its GUID.
    void RemoveModifier(const Guid& owner, const std::shared_ptr<T>& modifier) {
        if (!modifier) throw ArgumentNullException("modifier");
        auto& list = modifiers[Detail::ModifierListKey(modifier->GetCalculationType())];
        const Guid guid = modifier->ModifierGuid();
        std::erase_if(list,
                      [&](const OwnerModifier& e) { return e.ModifiersOwner == owner && GuidOfEntry(e) == guid; });
        isDirty = true;
    }
    // Every entry of that owner, list by list.
    void RemoveModifier(const Guid& owner) {
        for (auto& list : modifiers) {
            for (const auto& e : list)
                if (e.ModifiersOwner == owner) cleanQueue.push_back(e);
            for (const auto& queued : cleanQueue) {
                for (auto it = list.begin(); it != list.end(); ++it) {
                    if (*it == queued) {
                        list.erase(it);
                        break;
                    }
                }
            }
            cleanQueue.clear();
        }
        isDirty = true;
    }

    // Runs `value` through the modifiers in place, unless it is the input of
    // the last run and nothing changed since: then it gets that run's result.
    void GetCalculatedValue(U& value) {
        if (isDirty || !(value == previousIncomingValue)) {
            previousIncomingValue = value;
            for (const auto& list : modifiers)
                for (const auto& e : list) e.Modifier->Modify(value);
            isDirty = false;
            calculatedValue = value;
        } else {
            value = calculatedValue;
        }
    }

    void Clear() {
        for (auto& l : modifiers) l.clear();
        cleanQueue.clear();
    }
    void Reset() {
        Clear();
        isDirty = true;
    }

    const Detail::ModifierLists<OwnerModifier>& Modifiers() const { return modifiers; }
    bool Contains(const std::function<bool(const T&)>& predicate) const {
        for (const auto& l : modifiers)
            for (const auto& e : l)
                if (e.Modifier && predicate(*e.Modifier)) return true;
        return false;
    }

private:
    static Guid GuidOfEntry(const OwnerModifier& e) { return e.Modifier ? e.Modifier->ModifierGuid() : Guid::Empty(); }

    U previousIncomingValue{};
    U calculatedValue{};
    bool isDirty = false;
    Detail::ModifierLists<OwnerModifier> modifiers;
    std::vector<OwnerModifier> cleanQueue;
};

// Out-containers of float modifiers by int key, made on first use of a key.
// Abstract: a concrete component supplies its identity.
class OutModifiersFloatHolderComponent : public BaseComponent,
                                         public IOutCompositeModifier<float>,
                                         public virtual IResetModifiers {
public:
    using Container = OutModifiersContainer<IModifier<float>, float>;

    // A key without a container leaves the value as it is.
    void Calculate(int key, float& value) override {
        if (auto it = outModifiers.find(key); it != outModifiers.end()) it->second.GetCalculatedValue(value);
    }
    void AddModifier(int key, const Guid& owner, const std::shared_ptr<IModifier<float>>& modifier) override {
        outModifiers[key].AddModifier(owner, modifier);
    }
    void AddUniqueModifier(int key, const Guid& owner, const std::shared_ptr<IModifier<float>>& modifier) override {
        outModifiers[key].AddUniqueModifier(owner, modifier);
    }
    void RemoveModifier(int key, const Guid& owner, const std::shared_ptr<IModifier<float>>& modifier) override {
        if (auto it = outModifiers.find(key); it != outModifiers.end()) it->second.RemoveModifier(owner, modifier);
    }
    // Every container is reset; the keys stay.
    void Reset() override {
        for (auto& [key, container] : outModifiers) container.Reset();
    }

protected:
    OutModifiersFloatHolderComponent() = default;

    std::unordered_map<int, Container> outModifiers;
};

}  // namespace ZEMTFramework::Core
