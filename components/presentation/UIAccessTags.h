#pragma once
// Markers on UI and scene objects that lookups read: what kind of UI element
// an object offers under which identifier, and where resources are dropped.
#include <cstdint>
#include <memory>

#include "core/base/Attributes.h"
#include "core/blueprints/IdentifierContainer.h"
#include "engine/scene/GameObject.h"

namespace Components {

enum class UIAccessType : std::int32_t {
    Image = 0,
    Button = 1,
    Text = 2,
    UIAccess = 3,
    CanvasGroup = 4,
    RectTransform = 5,
    Generic = 6
};

// Names a UI element for lookups.
class UIAccessIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};

// Data only (editor-set): the element kind and its identifier.
ZEMT_DOC(Doc::UI, Doc::Tag, "tags a UI element with its kind and identifier for lookup")
class UIAccessGenericTagMonoComponent : public engine::Behaviour {
public:
    Components::UIAccessType UIAccessType = Components::UIAccessType::Image;
    std::shared_ptr<Components::UIAccessIdentifier> UIAccessIdentifier;
};

// Marks a scene point where resources are dropped.
ZEMT_DOC(Doc::Resources, Doc::Rewards, "marks the scene point where dropped resources appear")
class ResourceDropPointMonoComponent : public engine::Behaviour {};

}  // namespace Components
