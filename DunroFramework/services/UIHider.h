#pragma once
// Shows its object exactly while a bool variable is false. The subscription
// lasts from creation to destruction, so an object hidden by the variable
// comes back when the variable turns false again.
#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/scene/GameObject.h"

namespace DunroFramework {

class UIHider : public engine::Behaviour {
public:
    MorvaneFramework::BoolVariable* variable = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();

    ZEMTFramework::Core::EventSubscription subscription;
};

}  // namespace DunroFramework
