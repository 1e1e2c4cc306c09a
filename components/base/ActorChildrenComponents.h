#pragma once
// What an entity knows of its actor's children: the actors under it, the
// transforms of its active objects (and the system that moves them to a
// layer), its navigation agent, and the behaviour that hands the actor to
// engine components on its object.
#include <vector>

#include <glm/vec3.hpp>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/ViewCommands.h"
#include "components/pooling/ViewInterfaces.h"
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/BaseComponent.h"
#include "core/types/EntityInterfaces.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace Components {

// Every actor on the actor's scene object and all its children, the actor
// itself and inactive ones included.
ZEMT_DOC(Doc::Actor, Doc::Holder, "the child actors of the actor")
ZEMT_COMPONENT
class ChildActorsHolderComponent : public ZEMTFramework::Core::BaseComponent,
                                   public ZEMTFramework::Core::IHaveActor,
                                   public ZEMTFramework::Core::IInitAfterView {
public:
    std::vector<ZEMTFramework::Core::Actor*> ChildActors;
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }
    void Init() override { Gather(); }
    void InitAfterView() override { Gather(); }
    void Reset() override {}

private:
    void Gather();
    ZEMTFramework::Core::Actor* actor = nullptr;
};

// The transforms of the actor's scene object and its active children.
ZEMT_DOC(Doc::Actor, Doc::Provider, "the transforms of the actor's children")
ZEMT_COMPONENT
class ActorChildsProviderComponent : public ZEMTFramework::Core::BaseComponent,
                                     public ZEMTFramework::Core::IInitAfterView,
                                     public ZEMTFramework::Core::IHaveActor {
public:
    std::vector<engine::Handle<engine::Transform>> GameObjects;
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }
    void Init() override { GatherChildsGameObject(); }
    void InitAfterView() override { GatherChildsGameObject(); }
    void Reset() override { GatherChildsGameObject(); }
    void GatherChildsGameObject();

private:
    ZEMTFramework::Core::Actor* actor = nullptr;
};

// Puts the gathered objects of the entity on a layer.
ZEMT_DOC(Doc::ZEMT, Doc::Layer, "puts the entity's scene objects on their layers")
ZEMT_SYSTEM
class GameObjectLayersSystem : public ZEMTFramework::Core::BaseSystem,
                               public ZEMTFramework::Core::IReactCommand<Commands::SetLayerCommand> {
public:
    ZEMT_REQUIRED ActorChildsProviderComponent* actorChildsProvider = nullptr;
    void InitSystem() override {}
    void CommandReact(const Commands::SetLayerCommand& command) override;
};

// The navigation agent on the actor's own scene object.
ZEMT_BLUEPRINT()
ZEMT_COMPONENT
class NavMeshAgentComponent : public ZEMTFramework::Core::BaseComponent,
                              public ZEMTFramework::Core::IHaveActor,
                              public ZEMTFramework::Core::IDisposable {
public:
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }
    void Init() override;
    void Dispose() override { navmeshAgent = nullptr; }

    engine::NavMeshAgent* NavMeshAgent() const { return navmeshAgent.Get(); }
    // The agent's radius scaled by the x of the actor transform's local scale.
    float Radius() const;
    void SetDestination(const glm::vec3& point);
    void Teleport(const glm::vec3& point);
    void Stop();

private:
    ZEMTFramework::Core::Actor* actor = nullptr;
    engine::Handle<engine::NavMeshAgent> navmeshAgent;
};

// Placed on an actor's scene object: at creation every engine component on it
// and its children (inactive ones too) that wants an actor gets the actor of
// this object (none when it has none).
class InjectActor : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace Components
