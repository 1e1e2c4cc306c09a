#pragma once
// What the UI system reads of a window's entity and of an additional
// canvas's entity: the window's groups and priority, the canvas's name.
#include <memory>
#include <vector>

#include "core/base/Markers.h"
#include "core/blueprints/EngineIdentifierKinds.h"
#include "core/types/BaseComponent.h"

namespace Components {

// The UI groups a window belongs to.
ZEMT_DOC(Doc::UI, Doc::Tag, "the UI groups of a window")
ZEMT_COMPONENT
class UIGroupTagComponent : public ZEMTFramework::Core::BaseComponent {
public:
    // True when one of the groups has `index` as its id; false without groups.
    bool IsHaveGroupIndex(int index) const;
    // Content and tests set the groups (the editor did).
    void SetGroups(std::vector<std::shared_ptr<ZEMTFramework::Engine::UIGroupIdentifier>> groups) {
        Groups = std::move(groups);
    }
    const std::vector<std::shared_ptr<ZEMTFramework::Engine::UIGroupIdentifier>>& GetGroups() const { return Groups; }

private:
    std::vector<std::shared_ptr<ZEMTFramework::Engine::UIGroupIdentifier>> Groups;
};

// Windows are kept in order of this among their canvas siblings.
ZEMT_DOC(Doc::UI, Doc::ZEMT, "the order of a window among its siblings")
ZEMT_COMPONENT
class UIPriorityIndexComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMT_STORED int Priority = 0;
};

// Names an additional canvas: windows whose blueprint names the same
// identifier go under its entity's transform.
ZEMT_DOC(Doc::UI, Doc::Tag, "marks an additional canvas")
ZEMT_COMPONENT
class AdditionalCanvasTagComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::shared_ptr<ZEMTFramework::Engine::AdditionalCanvasIdentifier> AdditionalCanvasIdentifier;
};

}  // namespace Components
