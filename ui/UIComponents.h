#pragma once
// The components that mark UI entities for the UI system: a window's view
// type, the busy tag, the main canvas and its additional canvases, and the
// provider through which systems reach a window's access behaviour.
#include <memory>
#include <vector>

#include "core/base/Markers.h"
#include "core/blueprints/EngineIdentifierKinds.h"
#include "core/ecs/BaseComponent.h"
#include "core/ecs/EntityInterfaces.h"
#include "engine/Object.h"

namespace ZEMTFramework::Core {
class Actor;
}

namespace Components {

class UIAccessMonoComponent;
class UIAccessPrefabs;

// The view type of a window entity; every window carries one.
ZEMT_COMPONENT
class UITagComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::shared_ptr<ZEMTFramework::Engine::UIIdentifier> ViewType;
    int ViewTypeId() const { return ViewType ? ViewType->Id() : 0; }
};

// Present on the UI system's entity while it is busy.
ZEMT_COMPONENT
class UIBusyTagComponent : public ZEMTFramework::Core::BaseComponent {};

// Marks a shown UI entity.
ZEMT_COMPONENT
class UIShowedTagComponent : public ZEMTFramework::Core::BaseComponent {};

// On the main canvas entity (the world's single one): the default parent of
// new windows, and the additional canvases found under it.
ZEMT_COMPONENT
class MainCanvasTagComponent : public ZEMTFramework::Core::BaseComponent,
                               public ZEMTFramework::Core::IHaveActor,
                               public ZEMTFramework::Core::IWorldSingleComponent {
public:
    MainCanvasTagComponent() { AdditionalCanvases.reserve(3); }
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override { actor = value; }

    // Announces CanvasReadyCommand to the world, then appends every alive
    // actor under the canvas that names an additional canvas. The list is
    // not emptied first.
    void GatherAdditionalCanvases();

    std::vector<ZEMTFramework::Core::Actor*> AdditionalCanvases;

private:
    ZEMTFramework::Core::Actor* actor = nullptr;
};

// The window's UIAccessMonoComponent, found on the actor's object or below it.
ZEMT_COMPONENT
class UIAccessProviderComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IHaveActor {
public:
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override;
    // Null while the entity has no live view.
    UIAccessMonoComponent* Get() const { return value.Get(); }
    void BeforeDispose() override { value = nullptr; }

private:
    ZEMTFramework::Core::Actor* actor = nullptr;
    engine::Handle<UIAccessMonoComponent> value;
};

// The same for the window's UIAccessPrefabs.
ZEMT_COMPONENT
class UIAccessPrfbProviderComponent : public ZEMTFramework::Core::BaseComponent,
                                      public ZEMTFramework::Core::IHaveActor {
public:
    ZEMTFramework::Core::Actor* GetActor() const override { return actor; }
    void SetActor(ZEMTFramework::Core::Actor* value) override;
    UIAccessPrefabs* Get() const { return value.Get(); }
    void BeforeDispose() override { value = nullptr; }

private:
    ZEMTFramework::Core::Actor* actor = nullptr;
    engine::Handle<UIAccessPrefabs> value;
};

}  // namespace Components
