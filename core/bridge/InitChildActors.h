#pragma once
// A scene-object behaviour that, as its object is created, initialises the
// actors on the object and its active children that are not initialised
// yet, each from its own container in the default world. The actor on the
// object itself is left to its own start-up.
#include "core/bridge/Actor.h"
#include "engine/scene/GameObject.h"

namespace ZEMTFramework::Core {

class InitChildActors : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace ZEMTFramework::Core
