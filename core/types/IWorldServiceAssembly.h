#pragma once
// Who fills every new world's "WorldService" entity with the built-in
// systems. Those systems live in higher folders, so the folder that owns
// them implements this and registers it once, before the first world is
// made (ui/pooling/WorldServiceAssembly.cpp); with none registered a world's
// WorldService stays empty.

#include "core/Fwd.h"

namespace ZEMTFramework::Core {

class IWorldServiceAssembly {
public:
    virtual ~IWorldServiceAssembly() = default;
    virtual void AddWorldServiceParts(World& world, Entity& worldService) = 0;

    // The registered assembly (one per process; a second one replaces it).
    static void Register(IWorldServiceAssembly* assembly) { registered = assembly; }
    static IWorldServiceAssembly* Registered() { return registered; }

private:
    static inline IWorldServiceAssembly* registered = nullptr;
};

}  // namespace ZEMTFramework::Core
