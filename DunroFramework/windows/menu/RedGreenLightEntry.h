#pragma once
// On red light, green light's scene: builds the level through the red light
// factory and its head-up view through the UI factory, then starts the game
// on that view. The game's boot registers both factories; a scene run on its
// own has neither, so the entry makes its own (and a UI root), waits for
// their templates and removes what it made when it goes.
#include <memory>

#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

namespace LegacyMirlo::RedGreenLight {
class RedGreenLightFactory;
class RedGreenLightGame;
class RedGreenUIView;
}  // namespace LegacyMirlo::RedGreenLight

namespace DunroFramework {

class UIFactory;

class RedGreenLightEntry : public engine::Behaviour {
public:
    RedGreenLightEntry();
    RedGreenLightEntry(const RedGreenLightEntry& other);
    ~RedGreenLightEntry() override;

    // The game it built (null before, or when the build failed).
    LegacyMirlo::RedGreenLight::RedGreenLightGame* Game() const { return game.Get(); }
    LegacyMirlo::RedGreenLight::RedGreenUIView* View() const { return view.Get(); }
    bool Built() const { return built; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();

    // The game's factories, else ones of its own; held, so a reset of the
    // services does not take them from under the entry.
    engine::NotCloned<std::shared_ptr<LegacyMirlo::RedGreenLight::RedGreenLightFactory>> levels;
    engine::NotCloned<std::shared_ptr<UIFactory>> ui;
    bool ownLevels = false, ownUI = false;
    engine::Handle<LegacyMirlo::RedGreenLight::RedGreenLightGame> game;
    engine::Handle<LegacyMirlo::RedGreenLight::RedGreenUIView> view;
    bool built = false;
};

}  // namespace DunroFramework
