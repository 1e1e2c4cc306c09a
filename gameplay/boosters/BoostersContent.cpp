// The booster behaviours as content names them (data/README.md lists the
// fields).
#include "gameplay/boosters/BoostersContent.h"

#include "MorvaneFramework/rewards/RewardedBoosterPopup.h"
#include "engine/physics/CharacterStates.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/boosters/BoosterViews.h"
#include "gameplay/boosters/Boosters.h"
#include "gameplay/content/ContentReading.h"

namespace Parkour {

using namespace Content;
using engine::ComponentRegistry;

void RegisterBoosterBehaviours() {
    ComponentRegistry::Register<BoosterProgressBar>("BoosterProgressBar", [](BoosterProgressBar& c, const json& j) {
        Only(j, {"progressSlider", "boosterImage", "text"});
        ObjectLink(c, j, "progressSlider", &BoosterProgressBar::progressSlider, "BoosterProgressBar");
        ObjectLink(c, j, "boosterImage", &BoosterProgressBar::boosterImage, "BoosterProgressBar");
        ObjectLink(c, j, "text", &BoosterProgressBar::text, "BoosterProgressBar");
    });
    ComponentRegistry::Register<BoosterProgressBarsHolder>("BoosterProgressBarsHolder", [](BoosterProgressBarsHolder& c,
                                                                                           const json& j) {
        Only(j, {"boosterProgressBarsPrefab", "boostersLibrary"});
        ObjectLink(c, j, "boosterProgressBarsPrefab", &BoosterProgressBarsHolder::boosterProgressBarsPrefab,
                   "BoosterProgressBarsHolder");
        AssetLink(c, j, "boostersLibrary", &BoosterProgressBarsHolder::boostersLibrary, "BoosterProgressBarsHolder");
    });
    ComponentRegistry::Register<BoosterButtonSwitchView>(
        "BoosterButtonSwitchView", [](BoosterButtonSwitchView& c, const json& j) {
            Only(j, {"isBoosterInfinityActive", "infinityBoosterButton", "normalBoosterButton"});
            AssetLink(c, j, "isBoosterInfinityActive", &BoosterButtonSwitchView::isBoosterInfinityActive,
                      "BoosterButtonSwitchView");
            ObjectLink(c, j, "infinityBoosterButton", &BoosterButtonSwitchView::infinityBoosterButton,
                       "BoosterButtonSwitchView");
            ObjectLink(c, j, "normalBoosterButton", &BoosterButtonSwitchView::normalBoosterButton,
                       "BoosterButtonSwitchView");
        });
    ComponentRegistry::Register<TurnOnOffBoosterButtonView>(
        "TurnOnOffBoosterButtonView", [](TurnOnOffBoosterButtonView& c, const json& j) {
            Only(j, {"turnOnBoosterAction", "turnOffBoosterAction", "isBoosterActive", "activeImage", "button"});
            const char* b = "TurnOnOffBoosterButtonView";
            AssetLink(c, j, "turnOnBoosterAction", &TurnOnOffBoosterButtonView::turnOnBoosterAction, b);
            AssetLink(c, j, "turnOffBoosterAction", &TurnOnOffBoosterButtonView::turnOffBoosterAction, b);
            AssetLink(c, j, "isBoosterActive", &TurnOnOffBoosterButtonView::isBoosterActive, b);
            ObjectLink(c, j, "activeImage", &TurnOnOffBoosterButtonView::activeImage, b);
            ObjectLink(c, j, "button", &TurnOnOffBoosterButtonView::button, b);
        });
    ComponentRegistry::Register<DebugBoosterTrigger>("DebugBoosterTrigger", [](DebugBoosterTrigger& c, const json& j) {
        Only(j, {"booster"});
        AssetLink(c, j, "booster", &DebugBoosterTrigger::booster, "DebugBoosterTrigger");
    });
    ComponentRegistry::Register<ApplyBoosterOnEvent>("ApplyBoosterOnEvent", [](ApplyBoosterOnEvent& c, const json& j) {
        Only(j, {"channel", "booster", "effectType", "applyAfterSeconds"});
        Read(j, "applyAfterSeconds", c.applyAfterSeconds);
        AssetLink(c, j, "channel", &ApplyBoosterOnEvent::channel, "ApplyBoosterOnEvent");
        AssetLink(c, j, "booster", &ApplyBoosterOnEvent::booster, "ApplyBoosterOnEvent");
        std::string effectType = "Temporary";
        Read(j, "effectType", effectType);
        c.effectType = BoosterEffectTypeFromName(effectType);
    });
    ComponentRegistry::Register<LegacyMirlo::PlayerBoosts>(
        "PlayerBoosts", [](LegacyMirlo::PlayerBoosts& c, const json& j) {
            using P = LegacyMirlo::PlayerBoosts;
            const char* b = "PlayerBoosts";
            Only(j, {"normalMovement", "boostedMoveSpeed", "boostedJumpForce", "jumpBoostEffect", "speedBoostEffect",
                     "shieldBoostEffect", "speedRewardedStarted", "speedRewardedEnded", "jumpRewardedStarted",
                     "jumpRewardedEnded", "shieldRewardedStarted", "shieldRewardedEnded", "playerSpeedCounter",
                     "playerJumpCounter"});
            ObjectLink(c, j, "normalMovement", &P::normalMovement, b);
            Read(j, "boostedMoveSpeed", c.boostedMoveSpeed);
            Read(j, "boostedJumpForce", c.boostedJumpForce);
            ObjectLink(c, j, "jumpBoostEffect", &P::jumpBoostEffect, b);
            ObjectLink(c, j, "speedBoostEffect", &P::speedBoostEffect, b);
            ObjectLink(c, j, "shieldBoostEffect", &P::shieldBoostEffect, b);
            AssetLink(c, j, "speedRewardedStarted", &P::speedRewardedStarted, b);
            AssetLink(c, j, "speedRewardedEnded", &P::speedRewardedEnded, b);
            AssetLink(c, j, "jumpRewardedStarted", &P::jumpRewardedStarted, b);
            AssetLink(c, j, "jumpRewardedEnded", &P::jumpRewardedEnded, b);
            AssetLink(c, j, "shieldRewardedStarted", &P::shieldRewardedStarted, b);
            AssetLink(c, j, "shieldRewardedEnded", &P::shieldRewardedEnded, b);
            AssetLink(c, j, "playerSpeedCounter", &P::playerSpeedCounter, b);
            AssetLink(c, j, "playerJumpCounter", &P::playerJumpCounter, b);
        });
    ComponentRegistry::Register<MorvaneFramework::UIRewardedBoosterPopup>(
        "UIRewardedBoosterPopup", [](MorvaneFramework::UIRewardedBoosterPopup& c, const json& j) {
            using P = MorvaneFramework::UIRewardedBoosterPopup;
            const char* b = "UIRewardedBoosterPopup";
            Only(j, {"LockMove", "LockCamera", "HideHUD", "PauseGame", "PauseAllSounds", "PauseMusic", "ShowCursor",
                     "currentPopupBooster", "icon", "descriptionMesh", "rewardedButton"});
            Read(j, "LockMove", c.LockMove);
            Read(j, "LockCamera", c.LockCamera);
            Read(j, "HideHUD", c.HideHUD);
            Read(j, "PauseGame", c.PauseGame);
            Read(j, "PauseAllSounds", c.PauseAllSounds);
            Read(j, "PauseMusic", c.PauseMusic);
            Read(j, "ShowCursor", c.ShowCursor);
            AssetLink(c, j, "currentPopupBooster", &P::currentPopupBooster, b);
            ObjectLink(c, j, "icon", &P::icon, b);
            ObjectLink(c, j, "descriptionMesh", &P::descriptionMesh, b);
            ObjectLink(c, j, "rewardedButton", &P::rewardedButton, b);
        });
}

}  // namespace Parkour
