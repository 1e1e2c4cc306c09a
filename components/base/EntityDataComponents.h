#pragma once
// Small data holders that many entities carry. Editor-set values come from
// the component blueprint of the entity's container.
#include <string>
#include <vector>

#include "core/Fwd.h"
#include "core/base/Markers.h"
#include "core/types/AliveEntity.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"
#include "engine/scene/Layers.h"

namespace Components {

// A dead character; removed a few frames after death by whoever counts down.
ZEMT_DOC(Doc::Tag, Doc::ZEMT, "marks a dead entity")
ZEMT_COMPONENT
class IsDeadTagComponent : public ZEMTFramework::Core::BaseComponent {
public:
    int FrameToDeath = 3;
    void Reset() { FrameToDeath = 3; }
};

ZEMT_DOC(Doc::ZEMT, Doc::Actor, "the parent entity")
ZEMT_COMPONENT
class ParentComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMTFramework::Core::AliveEntity Parent;
};

ZEMT_DOC(Doc::ZEMT, Doc::Containers, Doc::Holder, "one entity container")
ZEMT_COMPONENT
class SingleContainerHolderComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMTFramework::Engine::EntityContainer* EntityContainer = nullptr;
};

ZEMT_DOC(Doc::ZEMT, Doc::Name, "the name of the entity")
ZEMT_COMPONENT
class NameComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMT_STORED std::string LocalizationKey;
    ZEMT_STORED std::string DefaultName;
};

ZEMT_DOC(Doc::ZEMT, Doc::Text, "a text of the entity")
ZEMT_COMPONENT
class TextComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMT_STORED std::string LocalizationKey;
    ZEMT_STORED std::string DefaultText;
};

// The time source of a world's systems.
ZEMT_DOC(Doc::ZEMT, Doc::Time, "the time source of a world")
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual float DeltaTime() const = 0;
};

// The engine's frame time, as a world single component.
ZEMT_DOC(Doc::ZEMT, Doc::Time, Doc::Provider, "the frame time of the world")
ZEMT_COMPONENT
class TimeProviderComponent : public ZEMTFramework::Core::BaseComponent,
                              public ZEMTFramework::Core::IWorldSingleComponent,
                              public ITimeProvider {
public:
    float DeltaTime() const override;
};

// The layers an entity may put its objects on, by identifier.
ZEMT_DOC(Doc::ZEMT, Doc::Layer, Doc::Provider, "the layers of the entity")
ZEMT_COMPONENT
class LayerProviderComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::vector<ZEMTFramework::Engine::LayerIdentifier*> Layers;
    // The engine layer of the first entry whose id is `identifierId`; throws
    // "we dont have such id in layers <id>" when none is.
    int GetLayerIndex(int identifierId) const;
};

ZEMT_DOC(Doc::ZEMT, Doc::Layer, "the layer of the entity")
ZEMT_COMPONENT
class LayerInfoComponent : public ZEMTFramework::Core::BaseComponent {
public:
    engine::LayerMask LayerMask;
};

}  // namespace Components
