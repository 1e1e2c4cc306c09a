#pragma once
// A label that shows an int variable's value whenever it changes.
#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace Parkour {

class ScoreText : public engine::Behaviour {
public:
    MorvaneFramework::IntVariable* playerScore = nullptr;
    engine::Handle<engine::TextLabel> scoreText;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Show();
    ZEMTFramework::Core::EventSubscription subscription;
};

}  // namespace Parkour
