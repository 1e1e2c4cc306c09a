#pragma once
// An engine component that wants the actor of its object; tests read what
// it was handed.
#include "core/bridge/Actor.h"
#include "core/types/EntityInterfaces.h"
#include "engine/scene/GameObject.h"

namespace TestSupport {

struct ActorUser : engine::Behaviour, ZEMTFramework::Core::IHaveActor {
    ZEMTFramework::Core::Actor* actor = nullptr;
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }
};

}  // namespace TestSupport
