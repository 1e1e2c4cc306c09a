#pragma once
// The level-end popup of the colour tower, the race and red light, green
// light: the player's finishing place becomes a
// gem reward, shown as gems flying from the reward to the gem counter; the
// continue button comes back once they have landed.
#include <string>
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "core/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "gameplay/modes/ModeSupport.h"

namespace Gameplay {

class UI_LevelEndScreen : public MorvaneFramework::UIScreen {
public:
    static constexpr const char* CompletedEvent = "COLORTOWER_LEVEL_COMPLETED";
    static constexpr const char* GemsCurrency = "GEMS";

    // The design event of the opening, with the place as its value; each
    // mode that ends on this popup names its own.
    std::string completedEvent = CompletedEvent;
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnGemsAnimationStart, OnGemsAnimationEnd;
    // Held for the screens that show an ad between levels; not raised here.
    MorvaneFramework::VoidEventChannel* OnInterAdRequest = nullptr;
    engine::Handle<engine::GameObject> continueButton;
    float collectingSpawnOffset = 60.f, collectingOnSpawnDuration = 0.6f, collectingTargetDuration = 0.5f;
    // One flying gem, copied for each gem of the reward.
    engine::Handle<engine::GameObject> gemsImage;
    // Where the gems fly from and to.
    engine::Handle<engine::Transform> gemsCounterImage, gemsRewardImage;
    MorvaneFramework::IntVariable* gemsAmount = nullptr;
    engine::Handle<engine::TextLabel> gemsRewardMesh;
    int baseGemsReward = 5, placeGemsBase = 10, placeGemsPenalty = 3;
    // The player's finishing place (1 = first).
    MorvaneFramework::IntVariable* playerPositionVar = nullptr;
    int playerPosition = 0, gemsReward = 0;

    // Content: links by asset key, and the popup's parts by path from it.
    std::string gemsAmountKey, playerPositionKey, openOnKey;
    std::string continueButtonPath, gemsImagePath, gemsCounterImagePath, gemsRewardImagePath, gemsRewardMeshPath;
    // The channel that opens the popup (the finish's player-entered one).
    MorvaneFramework::VoidEventChannel* openOn = nullptr;

    UI_LevelEndScreen() = default;
    UI_LevelEndScreen(const UI_LevelEndScreen& other);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Open() override;

    bool ContinueShown() const { return continueShown; }
    bool Collecting() const { return collecting; }
    int GemsInFlight() const { return static_cast<int>(flyingGems.size()); }

private:
    void StartCollecting();
    void LaunchGem();
    void EndCollecting();

    Gameplay::ModeAssets assets;
    std::vector<engine::Handle<engine::GameObject>> flyingGems;
    bool collecting = false;
    bool continueShown = true;
    ZEMTFramework::Core::EventSubscription openSubscription{};
    bool listening = false;
};

}  // namespace Gameplay
