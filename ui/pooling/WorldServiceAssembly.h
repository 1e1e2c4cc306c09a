#pragma once
// The assembly of every world's "WorldService" entity. Registered with the
// worlds by the pooling system's translation unit, which every program that
// makes worlds links (the generated factory names it).
#include "core/types/IWorldServiceAssembly.h"

namespace ZEMTFramework::Engine {

class WorldServiceAssembly final : public Core::IWorldServiceAssembly {
public:
    void AddWorldServiceParts(Core::World& world, Core::Entity& worldService) override;
    static WorldServiceAssembly& Instance();
};

}  // namespace ZEMTFramework::Engine
