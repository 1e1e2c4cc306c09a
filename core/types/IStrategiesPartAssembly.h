#pragma once
// Who fills every new world's "Strategies Controller" entity. Its systems
// live in strategies/, which registers its assembly once; with none
// registered the entity stays empty.

#include "core/Fwd.h"

namespace ZEMTFramework::Core {

class IStrategiesPartAssembly {
public:
    virtual ~IStrategiesPartAssembly() = default;
    virtual void AddStrategiesPart(World& world, Entity& strategies) = 0;

    static void Register(IStrategiesPartAssembly* assembly) { registered = assembly; }
    static IStrategiesPartAssembly* Registered() { return registered; }

private:
    static inline IStrategiesPartAssembly* registered = nullptr;
};

}  // namespace ZEMTFramework::Core
