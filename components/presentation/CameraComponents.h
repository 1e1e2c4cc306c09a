#pragma once
// Entities that hold a camera: a tagged camera, the world's main camera and
// the follow camera's tag.
#include <memory>

#include "core/base/Markers.h"
#include "core/blueprints/IdentifierContainer.h"
#include "core/types/BaseComponent.h"
#include "core/types/EntityInterfaces.h"
#include "core/types/IComponent.h"
#include "engine/base/Object.h"
#include "engine/camera/Camera.h"

namespace Components {

// The first camera on the actor's scene object or below it (inactive ones
// too), taken at Init; null when there is none.
class ActorCameraComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IHaveActor {
public:
    ZEMTFramework::Core::Actor* GetActor() const override { return actor.Get(); }
    void SetActor(ZEMTFramework::Core::Actor* value) override;
    engine::Camera* Camera() const { return camera.Get(); }
    void Init() override;

private:
    engine::Handle<ZEMTFramework::Core::Actor> actor;
    engine::Handle<engine::Camera> camera;
};

ZEMT_DOC(Doc::Camera, Doc::Tag, "the camera of the actor")
ZEMT_COMPONENT
class CameraTagComponent : public ActorCameraComponent {
public:
    // Names the camera (editor-set).
    std::shared_ptr<ZEMTFramework::Engine::IdentifierContainer> CameraIdentifier;
};

// The world's main camera.
ZEMT_DOC(Doc::Camera, Doc::ZEMT, "the world's main camera")
ZEMT_COMPONENT
class MainCameraComponent : public ActorCameraComponent, public ZEMTFramework::Core::IWorldSingleComponent {};

// Marks the follow camera's entity.
ZEMT_DOC(Doc::Camera, Doc::Tag, "marks the follow camera")
ZEMT_COMPONENT
class FollowCameraTagComponent : public ZEMTFramework::Core::BaseComponent {};

}  // namespace Components
