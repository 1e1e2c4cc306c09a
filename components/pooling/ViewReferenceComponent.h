#pragma once
// The view templates an entity names: the actor template its container
// spawns (ViewReferenceComponent) and a view spawned apart from the entity
// (ViewReferenceGameObjectComponent).
#include <string>

#include "components/pooling/PoolingInterfaces.h"
#include "core/base/Markers.h"
#include "core/bridge/ComponentReference.h"
#include "core/types/BaseComponent.h"
#include "engine/base/Object.h"
#include "serialization/wire/IResolver.h"

namespace Components {

// The actor template of the entity. Saved as the template's GUID text and
// rebuilt from it after loading; content sets the GUID text.
ZEMT_DOC(Doc::Visual, Doc::Poolable, "the view template of the entity")
ZEMT_BLUEPRINT()
ZEMT_COMPONENT
class ViewReferenceComponent : public ZEMTFramework::Core::BaseComponent,
                               public IAfterLife,
                               public ZEMTFramework::Core::IBeforeSerializationComponent,
                               public ZEMTFramework::Core::IAfterSerializationComponent {
public:
    ZEMT_FIELD(0) ZEMT_STORED std::string AssetReferenceGuid;
    ZEMTFramework::Engine::Helpers::ActorViewReference ViewReference;

    // ViewReference, or the one the GUID text names when it is unset.
    ZEMTFramework::Engine::Helpers::ActorViewReference Reference() const {
        if (ViewReference.RuntimeKeyIsValid()) return ViewReference;
        return ZEMTFramework::Engine::Helpers::ActorViewReference(AssetReferenceGuid);
    }

    void BeforeSync() override { AssetReferenceGuid = ViewReference.assetGUID; }
    void AfterSync() override {
        ViewReference = ZEMTFramework::Engine::Helpers::ActorViewReference(AssetReferenceGuid);
    }
    // Tells the default world the actor's view is going away, unless the
    // application is quitting or the actor is already gone.
    void BeforeDispose() override;
    // Remember the owner's actor: its provider lets go of it first when the
    // entity is disposed.
    void Init() override { RememberActor(); }
    void AfterInit() override { RememberActor(); }

private:
    void RememberActor();
    engine::Handle<engine::Object> actor;
};

// The entity's view template; its presence means the view is spawned apart
// from the entity.
ZEMT_BLUEPRINT()
ZEMT_COMPONENT
class ViewReferenceGameObjectComponent : public ZEMTFramework::Core::BaseComponent {
public:
    engine::AssetReference ViewReference;
    bool IsValid() const { return true; }
};

}  // namespace Components
