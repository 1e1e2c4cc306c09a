#include "core/blueprints/EngineFloatModifier.h"

#include "core/base/Exceptions.h"
#include "core/counters/ModifiersCalculation.h"

namespace ZEMTFramework::Engine {

Core::Guid EngineFloatModifier::ModifierGuid() const {
    if (!currentGuid.IsEmpty()) return currentGuid;
    if (guid.empty()) {
        currentGuid = Core::Guid::NewGuid();
        guid = currentGuid.ToString();
        return currentGuid;
    }
    const auto parsed = Core::Guid::TryParse(guid);
    if (!parsed) throw Core::ArgumentException("modifier guid \"" + guid + "\" is not a GUID");
    currentGuid = *parsed;
    return currentGuid;
}

void EngineFloatModifier::Modify(float& currentMod) const {
    currentMod = Core::ModifiersCalculation::GetResult(currentMod, GetValue(), GetCalculationType(), GetModifierType());
}

}  // namespace ZEMTFramework::Engine
