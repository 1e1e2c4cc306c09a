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

// Each call pairs the name content uses with a component type and binds JSON keys to its members.
// The strings are the contract with scene and template files: a C++ member can be renamed freely,
// but changing a string breaks content that already uses it. The local aliases only keep the
// member pointers short.
void RegisterBoosterBehaviours() {
    using Bar = BoosterProgressBar;
    RegisterFields<Bar>("BoosterProgressBar", Field{"progressSlider", &Bar::progressSlider},
                        Field{"boosterImage", &Bar::boosterImage}, Field{"text", &Bar::text});
    using Bars = BoosterProgressBarsHolder;
    RegisterFields<Bars>("BoosterProgressBarsHolder",
                         Field{"boosterProgressBarsPrefab", &Bars::boosterProgressBarsPrefab},
                         Field{"boostersLibrary", &Bars::boostersLibrary});
    using Switch = BoosterButtonSwitchView;
    RegisterFields<Switch>("BoosterButtonSwitchView",
                           Field{"isBoosterInfinityActive", &Switch::isBoosterInfinityActive},
                           Field{"infinityBoosterButton", &Switch::infinityBoosterButton},
                           Field{"normalBoosterButton", &Switch::normalBoosterButton});
    using OnOff = TurnOnOffBoosterButtonView;
    RegisterFields<OnOff>("TurnOnOffBoosterButtonView", Field{"turnOnBoosterAction", &OnOff::turnOnBoosterAction},
                          Field{"turnOffBoosterAction", &OnOff::turnOffBoosterAction},
                          Field{"isBoosterActive", &OnOff::isBoosterActive}, Field{"activeImage", &OnOff::activeImage},
                          Field{"button", &OnOff::button});
    RegisterFields<DebugBoosterTrigger>("DebugBoosterTrigger", Field{"booster", &DebugBoosterTrigger::booster});
    // This one is registered by hand because effectType cannot be bound straight to its member:
    // the file holds a name while the component holds an integer id. The key is therefore passed
    // separately from the bound fields and converted below.
    ComponentRegistry::Register<ApplyBoosterOnEvent>("ApplyBoosterOnEvent", [](ApplyBoosterOnEvent& c, const json& j) {
        ReadFields(c, j, "ApplyBoosterOnEvent", {"effectType"},
                   Field{"applyAfterSeconds", &ApplyBoosterOnEvent::applyAfterSeconds},
                   Field{"channel", &ApplyBoosterOnEvent::channel}, Field{"booster", &ApplyBoosterOnEvent::booster});
        // This is the value that stands when the file names no effect type, matching the default
        // of ApplyBoosterAction.
        std::string effectType = "Temporary";
        Read(j, "effectType", effectType);
        // The name becomes the id that Booster::Apply expects: "Temporary" gives 1788175232 and
        // "Passive" gives 825720561. Another name is hashed as well instead of being rejected, so
        // a misspelt one yields an id that starts the booster without a timer rule.
        c.effectType = BoosterEffectTypeFromName(effectType);
    });
    using Boosts = LegacyMirlo::PlayerBoosts;
    // Content writes the plain name PlayerBoosts, although the type lives in the LegacyMirlo
    // namespace. The Started and Ended fields come in pairs for speed, jump and shield, so a new
    // boost kind needs both.
    RegisterFields<Boosts>(
        "PlayerBoosts", Field{"normalMovement", &Boosts::normalMovement},
        Field{"boostedMoveSpeed", &Boosts::boostedMoveSpeed}, Field{"boostedJumpForce", &Boosts::boostedJumpForce},
        Field{"jumpBoostEffect", &Boosts::jumpBoostEffect}, Field{"speedBoostEffect", &Boosts::speedBoostEffect},
        Field{"shieldBoostEffect", &Boosts::shieldBoostEffect},
        Field{"speedRewardedStarted", &Boosts::speedRewardedStarted},
        Field{"speedRewardedEnded", &Boosts::speedRewardedEnded},
        Field{"jumpRewardedStarted", &Boosts::jumpRewardedStarted},
        Field{"jumpRewardedEnded", &Boosts::jumpRewardedEnded},
        Field{"shieldRewardedStarted", &Boosts::shieldRewardedStarted},
        Field{"shieldRewardedEnded", &Boosts::shieldRewardedEnded},
        Field{"playerSpeedCounter", &Boosts::playerSpeedCounter},
        Field{"playerJumpCounter", &Boosts::playerJumpCounter});
    using Popup = MorvaneFramework::UIRewardedBoosterPopup;
    // The popup type belongs to the framework and is made nameable here together with the boosters
    // that open it. Keys follow the member spelling, and JSON keys are case-sensitive, so LockMove
    // and its neighbours need their capitals while icon does not.
    RegisterFields<Popup>("UIRewardedBoosterPopup", Field{"LockMove", &Popup::LockMove},
                          Field{"LockCamera", &Popup::LockCamera}, Field{"HideHUD", &Popup::HideHUD},
                          Field{"PauseGame", &Popup::PauseGame}, Field{"PauseAllSounds", &Popup::PauseAllSounds},
                          Field{"PauseMusic", &Popup::PauseMusic}, Field{"ShowCursor", &Popup::ShowCursor},
                          Field{"currentPopupBooster", &Popup::currentPopupBooster}, Field{"icon", &Popup::icon},
                          Field{"descriptionMesh", &Popup::descriptionMesh},
                          Field{"rewardedButton", &Popup::rewardedButton});
}

}  // namespace Parkour
