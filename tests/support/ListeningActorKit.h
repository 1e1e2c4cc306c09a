#pragma once
// An actor whose entity carries a recording system that its world's local
// commands reach: what a collision provider under the actor reports lands in
// the recorder.
#include <memory>

#include "commands/bus/LocalCommandListener.h"
#include "core/bridge/Actor.h"
#include "core/ecs/World.h"
#include "engine/scene/GameObject.h"

namespace TestSupport {

// An initialised actor on a new object "Body"; `recorder` sits on its entity
// and hears each of the `Heard` commands sent in `world`.
template <class... Heard, class Recorder>
ZEMTFramework::Core::Actor* ListeningBody(ZEMTFramework::Core::World* world,
                                          const std::shared_ptr<Recorder>& recorder) {
    engine::GameObject* body = engine::GameObject::Create("Body");
    auto* actor = body->AddComponent<ZEMTFramework::Core::Actor>();
    actor->Init(world, true, false);
    actor->Entity->AddZemtSystem(recorder);
    (ZEMTFramework::Core::LocalCommandListener<Heard>::AddListener(world->GetIndex(), recorder.get()), ...);
    return actor;
}

}  // namespace TestSupport
