// Compile-time checks over every record: which are global commands (they
// may be sent to a world, and so also to one entity) and which are local
// only, and the fixed identifier ids the records carry.
#include <gtest/gtest.h>

#include <tuple>

#include "commands/records/AllRecords.h"
#include "core/types/IComponent.h"

namespace {

using namespace Commands;
using ZEMTFramework::Core::GlobalCommandType;
using ZEMTFramework::Core::IComponent;
using ZEMTFramework::Core::LocalCommandType;

using GlobalRecords = std::tuple<
    // world and entity
    AddComponentReactGlobalCommand<IComponent>, RemoveComponentReactGlobalCommand<IComponent>,
    ComponentReactByTypeGlobalCommand<IComponent>, RemoveComponentReactByTypeGlobalCommand<IComponent>,
    AddZemtComponentWorldCommand, RemoveZemtComponentWorldCommand, DestroyEntityWorldCommand, DeleteActorCommand,
    ActorViewDisposedCommand,
    // game flow, saving, loading bar
    EndGameStateCommand, ForceEndCurrentGameStateCommand, ForceGameStateTransitionGlobalCommand, ResetStateCommand,
    LevelStartedCommand, NextGameSelectedCommand, LoadCommand, PlayerWasLoadedCommand, TransitionGameStateCommand,
    StopGameStateGlobalCommand, SaveCommand, SetLoadingProgressMaxCommand,
    // waits, quests, rewards, self-test
    WaitAndCallbackCommand, WaitAndEntityCallbackCommand, AfterStartQuestCommand, AfterUpdateVisualRewardCounterCommand,
    CheckQuestsGlobalCommand, ForceCompleteQuestCommand, ForceStartQuestCommand, QuestCompleteGlobalCommand,
    GlobalResourceRewardCommand, UpdateQuestGlobalCommand, StressTestGlobalCommand,
    // advertising and analytics
    AnalyticsErrorEventCommand, AnalyticsEventCommand, BannerAdImpressionCommand, HideBannerAdCommand, InitAdSDKCommand,
    InterstitialAdClickedCommand, InterstitialAdClosedCommand, InterstitialAdFailedToLoadCommand,
    InterstitialAdFailedToShowCommand, InterstitialAdImpressionCommand, InterstitialAdLoadedCommand,
    InterstitialAdShownCommand, ShowRewardedAdCommand, ShowInterAdCommand, ShowBannerAdCommand, StartAdBreakCommand,
    ShowAdCommand, RewardedAdLoadedCommand, RewardedAdFailedToLoadCommand, RewardedAdFailedToShowCommand,
    RewardedAdClickedCommand, RewardedAdCompletedCommand, RewardedAdClosedCommand, RewardedAdImpressionCommand,
    // application, UI, sound, gestures
    ApplicationFocusChangedCommand, ApplicationPauseChangedCommand, AddLoadingProgressCommand, CanvasReadyCommand,
    HideUICommand, ShowUICommand, ShowUIOnAdditionalCommand, UIGroupCommand, UpdateVisualRewardCounterCommand,
    ChangeGlobalVolumeCommand, ChangeVolumeCommand, PlaySoundCommand, PlaySoundWithCustomVolumeCommand,
    StopSoundCommand, UpdateSoundOptionsCommand, ScreenDragCommand, ScreenZoomCommand,
    // input: marked global, sent only locally
    InputStartedCommand, InputPerformedCommand, InputCommand, InputEndedCommand>;

using LocalOnlyRecords = std::tuple<
    // component reactions
    AddComponentReactLocalCommand<IComponent>, RemoveComponentReactLocalCommand<IComponent>, CounterAddedCommand,
    CounterRemovedCommand,
    // counters
    AddFloatCounterModifierCommand, AddIntCounterModifierCommand, AddFloatCounterModifierBySubIDCommand,
    RemoveFloatCounterModifierCommand, RemoveIntCounterModifierCommand, FloatDiffCounterCommand, IntDiffCounterCommand,
    ResetCountersCommand,
    // abilities and actions
    AbilitiesReadyCommand, AbilityWasExecutedCommand, AddAbilityCommand, ExecuteAbilityByIDCommand,
    ExecuteAbilityByGuidCommand, ExecuteAbilityCommand, ExecutePassiveAbilityCommand, ExecuteActionCommand,
    // strategies and AI
    ChangeStrategyCommand, NeedDecisionCommand, ForceStartAICommand, ForceStopAICommand, SetDefaultStrategyCommand,
    // animation
    BoolAnimationCommand, FloatAnimationCommand, TriggerAnimationCommand, PlayAnimationCommand, AnimationEventCommand,
    EventStateAnimationCommand, AnimationDoneCheckOut, AnimationCycleCheckout,
    // collisions and triggers
    CollisionCommand, Collision2dCommand, CollisionExitCommand, Collision2dExitCommand, TriggerEnterCommand,
    TriggerExitCommand, Trigger2dEnterCommand, Trigger2dExitCommand,
    // rewards, quests, views, self-test
    DrawGlobalResourceRewardCommand, ExecuteReward, StartQuestCommand, RespawnViewCommand, SetLayerCommand,
    StressTestLocalCommand>;

// Takes a pointer so that the record types can be deduced from the tuple without building one; the
// records then need no default or constexpr constructor. The fold joins the checks with &&, so one
// record that is not a global command makes the whole result false. An empty tuple would give
// true.
template <typename... T>
constexpr bool AllGlobal(std::tuple<T...>*) {
    return (GlobalCommandType<T> && ...);
}
// Being a local command type is not enough here: a record that is also global fails. That is what
// makes a record put in the wrong tuple, or one whose marking changes from local to global, stop
// the build.
template <typename... T>
constexpr bool AllLocalOnly(std::tuple<T...>*) {
    return ((LocalCommandType<T> && !GlobalCommandType<T>)&&...);
}

// The null pointer is there for its type and is not dereferenced. A failure tells that some record
// of the tuple breaks the rule but not which one; halving the tuple finds it. A new record is
// checked only once it is added to one of the two tuples.
static_assert(AllGlobal(static_cast<GlobalRecords*>(nullptr)));
static_assert(AllLocalOnly(static_cast<LocalOnlyRecords*>(nullptr)));

// The component reactions accept component types only; the by-type ones
// accept any type (an interface such as ICounter<>).
template <template <typename> class R, typename T>
concept Instantiable = requires {
    typename R<T>;
    sizeof(R<T>);
};
// int is no component, so naming the record with it is ill-formed, and the requires-expression
// turns that into false. This holds while the records reject the type through a constraint: a
// static_assert inside the record's body would be a hard error here, because sizeof instantiates
// the body.
static_assert(!Instantiable<AddComponentReactGlobalCommand, int>);
static_assert(!Instantiable<RemoveComponentReactLocalCommand, int>);
// The counterpart that must stay unconstrained. Limiting it to components would also shut out
// interface types, which the counter code uses in ComponentReactByTypeCommand<ICounter<>>.
static_assert(Instantiable<ComponentReactByTypeCommand, int>);

// Fixed identifier ids.
static_assert(AdPlacementIdentifierMap::AdBreak == 824868856);
static_assert(AdPlacementIdentifierMap::ReturnToMainMenu == 600940783);
static_assert(UIIdentifierMap::LoadingScreen_UIIdentifier == 469700591);
static_assert(UIIdentifierMap::AdBreakWindow_UIIdentifier == 723291628);
static_assert(UIIdentifierMap::Text == 187857602);

using States = GameStateIdentifierMap;
// State ids can be negative, as this one, ResetState, ReturnToMainMenuState and
// PhaseTwoInProgressState are. Code that handles them must not read a value below zero as "no
// state".
static_assert(States::LoadPlayerState == -868751767);
static_assert(States::MainMenuState == 673588641);
static_assert(States::LoadLevelState == 1927292440);
static_assert(States::LevelInProgressState == 1226977641);
static_assert(States::WinState == 1206500860);
static_assert(States::LoseState == 1693933558);
static_assert(States::ResetState == -1982484168);
static_assert(States::ReturnToMainMenuState == -648737514);
static_assert(States::BabyPhaseInProgressState == 1678847289);
static_assert(States::BabyPhaseVictoryState == 13978498);
static_assert(States::PhaseOneInProgressState == 2107600519);
static_assert(States::PhaseOneVictoryState == 1320837633);
static_assert(States::PhaseTwoInProgressState == -2116976951);
static_assert(States::PhaseTwoVictoryState == 1391227459);
// Close to the top of the 32-bit signed range: adding more than 5020516 would overflow. Ids are
// for comparing, not for arithmetic or for indexing an array.
static_assert(States::RedGreenInProgressState == 2142463131);

// Fixed enumeration values.
static_assert(static_cast<int>(Systems::AdType::Banner) == 0 && static_cast<int>(Systems::AdType::Interstitial) == 1 &&
              static_cast<int>(Systems::AdType::Rewarded) == 2);
// The casts compare the underlying numbers, so reordering the enumerators fails here even though
// code that uses them by name would still compile.
static_assert(static_cast<int>(SoundType::Default) == 0 && static_cast<int>(SoundType::FX) == 1 &&
              static_cast<int>(SoundType::Music) == 2);
// The two named ends are pinned. With implicit numbering, an enumerator inserted between them
// would move Critical from 5 to 6 and stop the build.
static_assert(static_cast<int>(Systems::ErrorSeverity::Undefined) == 0 &&
              static_cast<int>(Systems::ErrorSeverity::Critical) == 5);

// The checks above run when this file compiles; this marks the binary as
// having run them.
TEST(RecordKinds, CheckedAtCompileTime) { SUCCEED(); }

}  // namespace
