/*
 * Ties the type names written in the asset catalogue to the C++ classes built for them. Each line
 * stores a factory in the static map of ScriptableAssets; nothing is built until Load meets an
 * entry with that type text and calls the factory. The lines do not depend on one another, so
 * their order has no effect on loading: assets are enabled in catalogue order.
 */
#include "MorvaneFramework/boot/FrameworkTypes.h"

#include "MorvaneFramework/app/FloatModifiers.h"
#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/boot/ScriptableBoot.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/channels/InvokeEventAction.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "MorvaneFramework/rewards/PickerWheel.h"
#include "MorvaneFramework/rewards/PlaytimeRewards.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/shop/Shop.h"
#include "MorvaneFramework/skins/FunnySkins.h"
#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Leaderboard.h"
#include "MorvaneFramework/variables/Variables.h"

namespace MorvaneFramework {

// Must run before ScriptableAssets::Load, which throws ContentError for a type name missing from
// the map. The map outlives ScriptableAssets::Reset, so a new set can load without registering
// again.
void RegisterFrameworkTypes() {
    using A = ScriptableAssets;
    // The text must match the catalogue's "type" letter for letter, capitals included. A class can
    // be renamed without touching content as long as its text stays, while a changed text makes
    // every entry with the old one fail.
    A::RegisterType<GameConfiguration>("GameConfiguration");
    A::RegisterType<EditorSaver>("EditorSaver");
    A::RegisterType<BoolVariable>("BoolVariable");
    // An entry with key "PlayerScore" and type "IntVariable" finds this factory, which makes a new
    // IntVariable; Load then names it "PlayerScore" and hands it its fields. Two entries of one
    // type call the factory twice and get separate objects.
    A::RegisterType<IntVariable>("IntVariable");
    A::RegisterType<FloatVariable>("FloatVariable");
    A::RegisterType<StringVariable>("StringVariable");
    A::RegisterType<LongVariable>("LongVariable");
    A::RegisterType<ElementsDictVariable>("ElementsDictVariable");
    A::RegisterType<StringListVariable>("StringListVariable");
    A::RegisterType<HasPlayerLeftReviewVariable>("HasPlayerLeftReviewVariable");
    A::RegisterType<NoAdsActiveVariable>("NoAdsActiveVariable");
    A::RegisterType<PlayerCameraLockVariable>("PlayerCameraLockVariable");
    A::RegisterType<PlayerMoveLockVariable>("PlayerMoveLockVariable");
    A::RegisterType<HasInfinityJumpBoostVariable>("HasInfinityJumpBoostVariable");
    A::RegisterType<HasInfinityMoveSpeedBoostVariable>("HasInfinityMoveSpeedBoostVariable");
    A::RegisterType<IsJumpBoostOnVariable>("IsJumpBoostOnVariable");
    A::RegisterType<IsMoveSpeedBoostOnVariable>("IsMoveSpeedBoostOnVariable");
    A::RegisterType<PlayerGameLaunchCountVariable>("PlayerGameLaunchCountVariable");
    A::RegisterType<PlayerScoreVariable>("PlayerScoreVariable");
    A::RegisterType<PlayerJumpSpeedVariable>("PlayerJumpSpeedVariable");
    A::RegisterType<PlayerMoveSpeedVariable>("PlayerMoveSpeedVariable");
    // The object has exactly the class in the angle brackets, and Get<T> later tests that with
    // dynamic_cast: it is found as that class or a public base of it, and any other T gives null.
    A::RegisterType<VoidEventChannel>("VoidEventChannel");
    A::RegisterType<UIVoidEventChannel>("UIVoidEventChannel");
    A::RegisterType<InterstitialAdsShownEventChannel>("InterstitialAdsShownEventChannel");
    A::RegisterType<CheckWinEvent>("CheckWinEvent");
    A::RegisterType<OnEnteredMainMenuEvent>("OnEnteredMainMenuEvent");
    A::RegisterType<EnableAimIndicatorPanelEvent>("EnableAimIndicatorPanelEvent");
    A::RegisterType<CursorRequestHolder>("CursorRequestHolder");
    A::RegisterType<HalveFloatVariable>("HalveFloatVariable");
    A::RegisterType<MultiplyFloatVariable>("MultiplyFloatVariable");
    A::RegisterType<SetBoolVariableValue>("SetBoolVariableValue");
    A::RegisterType<ToggleBoolVariableAction>("ToggleBoolVariableAction");
    A::RegisterType<CompositeScriptableAction>("CompositeScriptableAction");
    A::RegisterType<InvokeEventAction>("InvokeEventAction");
    A::RegisterType<SaveAction>("SaveAction");
    A::RegisterType<ResetSaveAction>("ResetSaveAction");
    A::RegisterType<ThrowErrorAction>("ThrowErrorAction");
    A::RegisterType<ThrowExceptionAction>("ThrowExceptionAction");
    A::RegisterType<EnableAimingIndicatorPanelAction>("EnableAimingIndicatorPanelAction");
    A::RegisterType<TurnOffSticky>("TurnOffSticky");
    A::RegisterType<AndCondition>("AndCondition");
    A::RegisterType<OrCondition>("OrCondition");
    A::RegisterType<Timer>("Timer");
    A::RegisterType<FloatModifiableCounter>("FloatModifiableCounter");
    A::RegisterType<FloatModifierContainer>("FloatModifierContainer");
    A::RegisterType<SetFloatModifierAction>("SetFloatModifierAction");
    A::RegisterType<EndTimerAction>("EndTimerAction");
    // ScriptableBootSetup::Start asks the loaded set for an asset of this class. The PauseManager
    // and TimerManager that such an asset can describe are components added to scene objects, not
    // assets, so they have no line here.
    A::RegisterType<ScriptableBootSetup>("ScriptableBootSetup");
    A::RegisterType<Language>("Language");
    A::RegisterType<LocalizationData>("LocalizationData");
    A::RegisterType<CurrencyDefinition>("CurrencyDefinition");
    A::RegisterType<AddCurrencyScriptableAction>("AddCurrencyScriptableAction");
    A::RegisterType<CurrencyExchange>("CurrencyExchange");
    // The class lives in a nested namespace, but the catalogue knows it by the bare name. All
    // names share one flat map, so a second class registered under this text would replace the
    // factory.
    A::RegisterType<Modules::Shop::Scripts::Data::TrailRewardPurchase>("TrailRewardPurchase");
    A::RegisterType<ShopConfig>("ShopConfig");
    A::RegisterType<Leaderboards>("Leaderboards");
    A::RegisterType<UILayer>("UILayer");
    A::RegisterType<UISceneContext>("UISceneContext");
    A::RegisterType<FunnySkin>("FunnySkin");
    A::RegisterType<FunnySkinsData>("FunnySkinsData");
    A::RegisterType<FunnySkinApplicator>("FunnySkinApplicator");
    A::RegisterType<FunnySkinQueueVariable>("FunnySkinQueueVariable");
    A::RegisterType<FunnySkinListVariable>("FunnySkinListVariable");
    A::RegisterType<FunnySkinVariable>("FunnySkinVariable");
    A::RegisterType<FunnySkinTypeVariable>("FunnySkinTypeVariable");
    A::RegisterType<RarityVariable>("RarityVariable");
    A::RegisterType<UnlockAllSkins>("UnlockAllSkins");
    A::RegisterType<CurrencyReward>("CurrencyReward");
    A::RegisterType<CurrencyPlaytimeReward>("CurrencyPlaytimeReward");
    A::RegisterType<RandomSkinPlaytimeReward>("RandomSkinPlaytimeReward");
    A::RegisterType<PlaytimeRewardVariable>("PlaytimeRewardVariable");
    A::RegisterType<RewardVariable>("RewardVariable");
    A::RegisterType<PlaytimeRewardsData>("PlaytimeRewardsData");
    A::RegisterType<EndNextPlaytimeRewardAction>("EndNextPlaytimeRewardAction");
    // A further type needs its header above and a line here. It must derive from ScriptableObject
    // and be constructible without arguments, since the factory passes none; authored fields
    // arrive later through ReadFields.
    A::RegisterType<PickerWheelConfig>("PickerWheelConfig");
}

}  // namespace MorvaneFramework
