#pragma once
// The base of the counters: a label that follows variables. While enabled it
// redraws on every change of the variables it watches, and once on enabling;
// a label left empty is the label on the same object.
#include <vector>

#include "core/base/EventBinding.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class UIVariableLabel : public engine::Behaviour {
public:
    engine::TextLabel* textMesh = nullptr;
    virtual void Refresh() = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The change events of the watched variables, asked at each enabling; a
    // null one (a variable not set) is passed over.
    virtual std::vector<ZEMTFramework::Core::Event<>*> WatchedChanges() = 0;

private:
    std::vector<ZEMTFramework::Core::EventBinding<>> bindings;
};

}  // namespace MorvaneFramework
