#pragma once
// The mini-games entered from the main menu. Each is a scene of its own,
// loaded beside the menu's: a single load would destroy the game's driver
// and the boot's objects with the menu. While a trip is on, what the menu
// scene shows and collides with is put away (the menu window and the roots
// with a camera, a light, a collider or a renderer) and a home button sits
// over the mini-game (a level-end popup's continue button leads back too);
// leaving unloads the mini-game's scene, removes what the trip added to the
// scene and the UI root (its windows among them), gives the player's
// movement back and shows the menu again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MorvaneFramework/channels/SceneLoader.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

namespace DunroFramework {

class MiniGameLauncher {
public:
    MiniGameLauncher();
    ~MiniGameLauncher();
    MiniGameLauncher(const MiniGameLauncher&) = delete;
    MiniGameLauncher& operator=(const MiniGameLauncher&) = delete;

    // The launcher the boot registered, or null.
    static MiniGameLauncher* Current();

    // Starts the trip into the scene under `sceneName`; false while another
    // trip is on or when no scene is open.
    bool Enter(const std::string& sceneName);
    // Back to the menu; false when no trip is on.
    bool Leave();
    // Leaves and enters the same scene again (an end window's restart).
    bool Restart();

    bool InTrip() const { return trip != nullptr; }
    // The trip's scene ("" when none) and whether it has loaded.
    std::string SceneName() const;
    bool Loaded() const;
    // The loaded scene's roots that still exist (none until it has loaded).
    std::vector<engine::GameObject*> Roots() const;
    // The trips entered so far.
    int Trips() const { return trips; }

    // One trip's state, shared with the routine that loads its scene.
    struct Trip;

private:
    std::shared_ptr<Trip> trip;
    int trips = 0;
};

// A click on the button of its object enters the mini-game `sceneName`,
// closing the window it sits in (the pick).
class UIMiniGameButton : public MorvaneFramework::UISceneButton {
protected:
    void OnClicked() override;
};

}  // namespace DunroFramework
