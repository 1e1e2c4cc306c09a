#pragma once
// The head-up warning of a cataclysm: its text pulses while it lasts.
#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameStaticData.h"

namespace Scripts::UI {

class CataclysmUIView : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> warningText;

    CataclysmUIView() = default;
    CataclysmUIView(const CataclysmUIView&) = default;

    // The cataclysm spawner and its CataclysmStarted event.
    void Construct(engine::Object* cataclysmManager, engine::Event<Game::Cataclysm>& cataclysmStarted);
    // Pulses the kind's warning floor(duration / 2) times, then hides it;
    // a kind outside the four throws std::invalid_argument naming "type".
    void ShowWarning(Game::Cataclysm type, float duration);
    // 5 s for a tsunami, 10 s for the others.
    static float WarningDuration(Game::Cataclysm type);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::NotCloned<engine::Handle<engine::Object>> _cataclysmManager;
    engine::NotCloned<engine::Event<Game::Cataclysm>*> _cataclysmStarted = nullptr;
    engine::NotCloned<engine::Event<Game::Cataclysm>::Id> listener = 0;
};

}  // namespace Scripts::UI
