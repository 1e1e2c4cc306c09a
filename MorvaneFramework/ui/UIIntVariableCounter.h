#pragma once
// Shows an IntVariable as decimal text and follows its changes.
#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class UIIntVariableCounter : public engine::Behaviour {
public:
    engine::TextLabel* textMesh = nullptr;
    IntVariable* variable = nullptr;

    void Refresh();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ZEMTFramework::Core::EventSubscription subscription;
};

}  // namespace MorvaneFramework
