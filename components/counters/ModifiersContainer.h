#pragma once
// Modifier containers: a base value and the modifiers that apply to it,
// filed in four lists by operation (add, subtract, multiply, divide) so that
// one pass in list order gives the result without sorting. The result is
// cached behind a dirty flag that only the container's own operations set:
// a modifier changed after it was added is seen after SetDirty.
//
// Every entry pairs the modifier with the GUID of its owner, the party that
// added it, so that one owner's modifiers can be taken away together.
// Containers keep references to the modifier objects, never copies.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Guid.h"
#include "core/counters/IModifier.h"
#include "core/helpers/UniqueModifiers.h"

namespace ZEMTFramework::Core {

template <typename Data>
struct OwnerModifier {
    Guid ModifiersOwner;
    std::shared_ptr<IModifier<Data>> Modifier;

    // Same owner and same modifier (by GUID).
    friend bool operator==(const OwnerModifier& a, const OwnerModifier& b) {
        if (a.ModifiersOwner != b.ModifiersOwner) return false;
        if (a.Modifier == b.Modifier) return true;
        return a.Modifier && b.Modifier && a.Modifier->ModifierGuid() == b.Modifier->ModifierGuid();
    }
    int GetHashCode() const {
        const int m = Modifier ? Modifier->ModifierGuid().GetHashCode() : 0;
        return static_cast<int>(static_cast<unsigned>(ModifiersOwner.GetHashCode()) * 31u + static_cast<unsigned>(m));
    }
};

template <typename Data>
struct CleanModifier {
    int TypeOfModifier = 0;
    ::ZEMTFramework::Core::OwnerModifier<Data> OwnerModifier;
};

namespace Detail {

inline constexpr int ModifierListCount = 4;

// The list key of an operation; an operation outside the four is refused
// the way a missing dictionary key is.
inline int ModifierListKey(ModifierCalculationType type) {
    const int key = static_cast<int>(type);
    if (key < 0 || key >= ModifierListCount)
        throw KeyNotFoundException("The given key '" + std::to_string(key) + "' was not present in the dictionary.");
    return key;
}

template <typename Entry>
using ModifierLists = std::array<std::vector<Entry>, ModifierListCount>;

template <typename Entry>
ModifierLists<Entry> MakeModifierLists() {
    ModifierLists<Entry> lists;
    for (auto& l : lists) l.reserve(4);
    return lists;
}

}  // namespace Detail

template <typename Data>
class ModifiersContainer {
public:
    using Entry = OwnerModifier<Data>;
    using ModifierPtr = std::shared_ptr<IModifier<Data>>;

    virtual ~ModifiersContainer() = default;

    // The modified value, recalculated only when dirty.
    virtual Data GetCalculatedValue() {
        if (!isDirty) return calculatedValue;
        isDirty = false;
        calculatedValue = GetCalculatedValue(baseValue);
        return calculatedValue;
    }
    // The given value run through the modifiers.
    virtual Data GetCalculatedValue(Data value) = 0;

    Data GetBaseValue() const { return baseValue; }
    bool IsDirty() const { return isDirty; }

    void SetBaseValue(Data value) {
        baseValue = value;
        isDirty = true;
    }
    Data GetForceCalculatedValue() {
        isDirty = true;
        GetCalculatedValue();
        return calculatedValue;
    }
    void SetDirty() { isDirty = true; }

    // Duplicates are allowed.
    void AddModifier(const Guid& owner, const ModifierPtr& modifier) {
        if (!modifier) throw ArgumentNullException("modifier");
        modifiers[Detail::ModifierListKey(modifier->GetCalculationType())].push_back({owner, modifier});
        isDirty = true;
    }
    // Nothing (not even the dirty mark) when the modifier's list already
    // holds a modifier with its GUID, whoever owns it.
    void AddUniqueModifier(const Guid& owner, const ModifierPtr& modifier) {
        if (!modifier) throw ArgumentNullException("modifier");
        const auto& list = modifiers[Detail::ModifierListKey(modifier->GetCalculationType())];
        if (Helpers::HasModifierWithGuid(list, modifier->ModifierGuid(), GuidOfEntry)) return;
        AddModifier(owner, modifier);
    }

    // From the modifier's own list: that owner's entries with its GUID.
    void RemoveModifier(const Guid& owner, const ModifierPtr& modifier, bool unique) {
        if (!modifier) throw ArgumentNullException("modifier");
        const int key = Detail::ModifierListKey(modifier->GetCalculationType());
        const Guid guid = modifier->ModifierGuid();
        QueueMatches(key, unique, [&](const Entry& e) { return e.ModifiersOwner == owner && GuidOfEntry(e) == guid; });
        DrainRemoved();
        isDirty = true;
    }
    // From all four lists: entries with that modifier GUID; `unique` stops
    // each list's scan at its first match.
    void RemoveModifier(const Guid& modifierGuid, bool unique) {
        for (int key = 0; key < Detail::ModifierListCount; ++key)
            QueueMatches(key, unique, [&](const Entry& e) { return GuidOfEntry(e) == modifierGuid; });
        DrainRemoved();
        isDirty = true;
    }
    // The same, matching the modifier's kind id.
    void RemoveModifier(int modifierId, bool unique) {
        for (int key = 0; key < Detail::ModifierListCount; ++key)
            QueueMatches(key, unique,
                         [&](const Entry& e) { return e.Modifier && e.Modifier->ModifierID() == modifierId; });
        DrainRemoved();
        isDirty = true;
    }
    // Every entry of that owner, list by list.
    void RemoveModifier(const Guid& owner) {
        for (int key = 0; key < Detail::ModifierListCount; ++key) {
            auto& list = modifiers[key];
            for (const auto& e : list)
                if (e.ModifiersOwner == owner) cleanQueue.push_back(e);
            for (const auto& queued : cleanQueue) EraseFirstEqual(list, queued);
            cleanQueue.clear();
        }
        isDirty = true;
    }

    // All modifiers dropped; the next read gives the base value.
    void Reset() {
        Clear();
        isDirty = true;
        calculatedValue = baseValue;
    }
    // All modifiers dropped; the cache stays as it was until marked dirty.
    void Clear() {
        for (auto& l : modifiers) l.clear();
        cleanQueue.clear();
        removedModifiers.clear();
    }

    // The four lists, at their operation's key.
    const Detail::ModifierLists<Entry>& Modifiers() const { return modifiers; }
    // Every modifier, lists in key order, each in insertion order (a copy,
    // so the container may change while the caller walks it).
    std::vector<ModifierPtr> GetModifiers() const {
        std::vector<ModifierPtr> all;
        for (const auto& l : modifiers)
            for (const auto& e : l) all.push_back(e.Modifier);
        return all;
    }
    bool Contains(const std::function<bool(const IModifier<Data>&)>& predicate) const {
        for (const auto& l : modifiers)
            for (const auto& e : l)
                if (e.Modifier && predicate(*e.Modifier)) return true;
        return false;
    }

protected:
    ModifiersContainer() : modifiers(Detail::MakeModifierLists<Entry>()) {
        cleanQueue.reserve(2);
        removedModifiers.reserve(4);
    }

    const Detail::ModifierLists<Entry>& Lists() const { return modifiers; }

    Data baseValue{};
    Data calculatedValue{};
    bool isDirty = false;

private:
    static Guid GuidOfEntry(const Entry& e) { return e.Modifier ? e.Modifier->ModifierGuid() : Guid::Empty(); }

    // Lists are never changed while they are walked: matches are queued
    // first and removed afterwards, each by its first equal entry.
    template <typename Match>
    void QueueMatches(int key, bool unique, Match&& match) {
        for (const auto& e : modifiers[key]) {
            if (!match(e)) continue;
            removedModifiers.push_back({key, e});
            if (unique) break;
        }
    }
    void DrainRemoved() {
        for (const auto& queued : removedModifiers)
            EraseFirstEqual(modifiers[queued.TypeOfModifier], queued.OwnerModifier);
        removedModifiers.clear();
    }
    static void EraseFirstEqual(std::vector<Entry>& list, const Entry& entry) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == entry) {
                list.erase(it);
                return;
            }
        }
    }

    Detail::ModifierLists<Entry> modifiers;
    std::vector<Entry> cleanQueue;
    std::vector<CleanModifier<Data>> removedModifiers;
};

// Every modifier over the value, list by list: all additions and
// subtractions come before any multiplication or division, whatever order
// the modifiers were added in, and a percentage is of the running result.
template <typename Data>
class ModifiersRunningContainer : public ModifiersContainer<Data> {
public:
    using ModifiersContainer<Data>::GetCalculatedValue;
    Data GetCalculatedValue(Data value) override {
        for (const auto& list : this->Lists())
            for (const auto& e : list) e.Modifier->Modify(value);
        return value;
    }
};

class ModifiersFloatContainer : public ModifiersRunningContainer<float> {};
class ModifiersIntContainer : public ModifiersRunningContainer<int> {};

// Modifiers evaluated against the base value b and folded into the running
// result r: value additions and subtractions apply to r; every other
// modifier (percent additions and subtractions, multiplications, divisions)
// is evaluated on a fresh copy of b and adds its effect, Modify(b) - b, to r.
// So two 10 % additions on 100 give 120, and a x2 adds one base value.
class BaseValueModifiersFloatContainer : public ModifiersContainer<float> {
public:
    using ModifiersContainer<float>::GetCalculatedValue;
    float GetCalculatedValue(float value) override {
        const float b = value;
        float r = b;
        const auto& lists = Lists();
        for (int key = 0; key < Detail::ModifierListCount; ++key) {
            const bool additive = key == static_cast<int>(ModifierCalculationType::Add) ||
                                  key == static_cast<int>(ModifierCalculationType::Subtract);
            for (const auto& e : lists[key]) {
                if (additive && e.Modifier->GetModifierType() == ModifierValueType::Value) {
                    e.Modifier->Modify(r);
                } else {
                    float onBase = b;
                    e.Modifier->Modify(onBase);
                    r += onBase - b;
                }
            }
        }
        return r;
    }
};

}  // namespace ZEMTFramework::Core
