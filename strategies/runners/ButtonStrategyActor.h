#pragma once
// An actor on a UI button: it brings its entity to life in the default world
// on its first frame, runs InitStrategy once, and runs OnClickStrategy with
// the entity on every click.
#include <memory>

#include "core/bridge/Actor.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/ui/Selectable.h"
#include "strategies/graph/StrategyGraph.h"

namespace Strategies {

class ButtonStrategyActor : public ZEMTFramework::Core::Actor {
public:
    std::shared_ptr<BaseStrategy> InitStrategy;
    // Must be set; without it the button stays inert and the error is logged.
    std::shared_ptr<BaseStrategy> OnClickStrategy;

    engine::Button* GetButton() const { return button.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Button> button;
};

}  // namespace Strategies
