#pragma once
// One UI window as authored: its view template, its entity container, its
// identifier, the additional canvas it goes under and its UI groups. An
// engine object, so the asset loader can deliver it by key or label.
#include <memory>
#include <string>
#include <vector>

#include "core/blueprints/EngineIdentifierKinds.h"
#include "engine/base/Object.h"

namespace ZEMTFramework::Engine {

class UIBluePrint : public engine::Object {
public:
    // Asset key of the window's view template (its UI actor); used when the
    // window is shown without the pool.
    std::string UIActor;
    // Asset key of the window's entity container; used by pooled shows.
    std::string Container;
    // The window's identifier: the UI system finds the blueprint by its id.
    std::shared_ptr<::ZEMTFramework::Engine::UIIdentifier> UIType;
    // When set, the window goes under this additional canvas, not the main one.
    std::shared_ptr<::ZEMTFramework::Engine::AdditionalCanvasIdentifier> AdditionalCanvasIdentifier;
    // Ids of the UI groups the window belongs to.
    std::vector<int> Groups;
    // The same groups as identifiers, for the window's UIGroupTagComponent.
    std::vector<std::shared_ptr<::ZEMTFramework::Engine::UIGroupIdentifier>> GroupIdentifiers;

    int GetUITypeId() const { return UIType ? UIType->Id() : 0; }
    bool IsInGroup(int groupId) const {
        for (const int g : Groups)
            if (g == groupId) return true;
        return false;
    }
};

}  // namespace ZEMTFramework::Engine
