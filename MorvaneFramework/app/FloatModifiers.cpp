/*
 * Keeps modifiers in one list per operation and applies them to a variable's default to get its
 * current value. Adding or removing one only marks the counter dirty; the next request for the
 * value recomputes and stores it. The action does both steps in one go, and the assets read their
 * fields from content.
 */
#include "MorvaneFramework/app/FloatModifiers.h"

#include "MorvaneFramework/assets/AssetFields.h"
#include "core/base/Exceptions.h"

namespace MorvaneFramework {

using namespace SelmFramework::Core;

template <typename T>
void BaseModifiableCounter<T>::AddModifier(IModifierOf<T>* modifier) {
    // Filed under the operation it has now. If that changes while it is listed, RemoveModifier
    // looks in the wrong list.
    modifiers[static_cast<int>(modifier->GetCalculationType())].push_back(modifier);
    isDirty = true;
}

template <typename T>
void BaseModifiableCounter<T>::RemoveModifier(IModifierOf<T>* modifier, bool unique) {
    const int key = static_cast<int>(modifier->GetCalculationType());
    auto& list = modifiers[key];
    const auto identity = modifier->ModifierGuid();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->ModifierGuid() != identity) continue;
        removedModifiers.push({key, static_cast<int>(i)});
        if (unique) break;
    }
    // Removed from the back so the queued positions stay right.
    std::vector<int> positions;
    while (!removedModifiers.empty()) {
        positions.push_back(removedModifiers.front().Index);
        removedModifiers.pop();
    }
    // For a list A, B, A, removing A queues positions 0 and 2. Erasing 2 and then 0 leaves B,
    // while erasing 0 first would shift the last A away from position 2.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) list.erase(list.begin() + *it);
    isDirty = true;
}

template <typename T>
T BaseModifiableCounter<T>::GetCalculatedValue(T value) {
    // The operation decides the order, not the time of adding: additions come before
    // multiplications, so 10 with +5 and x2 becomes (10 + 5) * 2 = 30.
    for (int key = 0; key <= 3; ++key)
        for (IModifierOf<T>* m : modifiers[key]) m->Modify(value);
    return value;
}

// The member bodies live in this source file, so a counter of another type needs its own
// instantiation here.
template class BaseModifiableCounter<float>;

float FloatModifiableCounter::GetCalculatedValue() {
    // Only adding or removing sets the flag. Editing the value of a listed modifier does not by
    // itself cause a recount.
    if (isDirty) {
        isDirty = false;
        baseValueVariable->SetValue(GetCalculatedValue(baseValueVariable->DefaultValue()));
    }
    return baseValueVariable->Value();
}

void FloatModifiableCounter::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                        const std::string& file) {
    // Ref fills a pointer to the concrete variable class, which is then stored in the base-typed
    // member.
    FloatVariable* variable = nullptr;
    AssetFields::Ref(fields, "baseValueVariable", variable, assets, file);
    baseValueVariable = variable;
}

// The identity is fixed at the first call, and later edits of the text have no effect. Containers
// with the same text count as the same modifier on removal.
ZEMTFramework::Core::Guid FloatModifierContainer::ModifierGuid() {
    if (currentGuid.IsEmpty()) {
        if (guid.empty()) {
            currentGuid = ZEMTFramework::Core::Guid::NewGuid();
            guid = currentGuid.ToString();
        } else {
            currentGuid = ZEMTFramework::Core::Guid::Parse(guid);
        }
    }
    return currentGuid;
}

void FloatModifierContainer::Modify(float& current) {
    current = ModifiersCalculation::GetResult(current, GetValue(), GetCalculationType(), GetModifierType());
}

void FloatModifierContainer::ReadFields(const nlohmann::json& fields, const ScriptableAssets&,
                                        const std::string& file) {
    AssetFields::Read(fields, "value", value, file);
    int calc = 0, type = 0;
    AssetFields::Read(fields, "calculationType", calc, file);
    AssetFields::Read(fields, "modifierType", type, file);
    // Checked before the cast because the counter walks only the lists 0 to 3; a modifier under
    // another key would never be applied.
    if (calc < 0 || calc > 3) throw ZEMTFramework::Engine::ContentError(file, "calculationType", "expected 0 to 3");
    if (type < 0 || type > 1) throw ZEMTFramework::Engine::ContentError(file, "modifierType", "expected 0 or 1");
    calculationType = static_cast<ModifierCalculationType>(calc);
    modifierType = static_cast<ModifierValueType>(type);
    AssetFields::Read(fields, "guid", guid, file);
    // Refused while loading, so that ModifierGuid does not throw later in play. An empty text is
    // allowed and gets a new identity on first use.
    if (!guid.empty() && !ZEMTFramework::Core::Guid::TryParse(guid))
        throw ZEMTFramework::Engine::ContentError(file, "guid", "not a GUID");
}

void SetFloatModifierAction::Invoke() {
    if (add) targetModifiable->AddModifier(value);
    else targetModifiable->RemoveModifier(value, false);
    // Called for its effect: it publishes the new result through the variable at once.
    targetModifiable->GetCalculatedValue();
}

void SetFloatModifierAction::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                        const std::string& file) {
    AssetFields::Ref(fields, "value", value, assets, file);
    AssetFields::Read(fields, "add", add, file);
    AssetFields::Ref(fields, "targetModifiable", targetModifiable, assets, file);
}

}  // namespace MorvaneFramework
