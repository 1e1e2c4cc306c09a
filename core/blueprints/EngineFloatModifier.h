#pragma once
// The float modifier a designer authors inside a modifier blueprint asset:
// a plain serializable object, not a component. Its GUID comes from the
// authored text, so it is stable across runs; an asset without one gets a
// new GUID on first read and keeps it (and its text) from then on.
#include <string>

#include "core/counters/IModifier.h"

namespace ZEMTFramework::Engine {

class EngineFloatModifier : public Core::BaseModifier<float> {
public:
    // Authored data.
    float value = 0.f;
    Core::ModifierCalculationType calculationType = Core::ModifierCalculationType::Add;
    Core::ModifierValueType modifierType = Core::ModifierValueType::Value;
    // Filled by the first GUID read when left empty.
    mutable std::string guid;
    int modifierIdentifier = 0;

    float GetValue() const override { return value; }
    void SetValue(float v) override { value = v; }
    Core::ModifierCalculationType GetCalculationType() const override { return calculationType; }
    void SetCalculationType(Core::ModifierCalculationType type) override { calculationType = type; }
    Core::ModifierValueType GetModifierType() const override { return modifierType; }
    void SetModifierType(Core::ModifierValueType type) override { modifierType = type; }
    int ModifierID() const override { return modifierIdentifier; }
    void SetModifierID(int id) override { modifierIdentifier = id; }

    // Resolved once: the cached GUID, else a new one (its text stored in
    // `guid`), else the parse of `guid`. Authored text that is no GUID is a
    // content error, raised here as ArgumentException.
    Core::Guid ModifierGuid() const override;
    // Replaces the cached GUID only; the authored text stays.
    void SetModifierGuid(const Core::Guid& g) override { currentGuid = g; }

    void Modify(float& currentMod) const override;

private:
    mutable Core::Guid currentGuid;
};

}  // namespace ZEMTFramework::Engine
