#pragma once
// Whether a screen point lies over a UI element, asked of the UI event
// system at most once a frame: a second question in the same frame gets the
// first answer, whatever its point.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "core/base/Markers.h"
#include "core/blueprints/EngineIdentifierKinds.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"
#include "engine/Fwd.h"
#include "engine/ui/EventSystem.h"

namespace Components {

ZEMT_DOC(Doc::Input, "whether the input is over the UI")
ZEMT_COMPONENT
class InputOverUIComponent : public ZEMTFramework::Core::BaseComponent,
                             public ZEMTFramework::Core::IWorldSingleComponent {
public:
    // Names the pointer-position action; may be empty.
    std::shared_ptr<ZEMTFramework::Engine::InputIdentifier> inputIdentifier;

    InputOverUIComponent() { raycastResults.reserve(32); }
    void Init() override;
    bool InputOverUI(glm::vec2 screenPosition);
    // At the held action's position; false without one.
    bool InputOverUI();

private:
    std::vector<engine::RaycastResult> raycastResults;
    bool isOverUI = false;
    int frameCount = -1;
    engine::InputAction* inputAction = nullptr;
};

}  // namespace Components
