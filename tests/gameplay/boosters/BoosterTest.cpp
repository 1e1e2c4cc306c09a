// Boosters: start and end actions on a temporary booster's timer or until a
// passive one is cancelled; the rewarded flow; the library; the views.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "DunroFramework/boot/DunroTypes.h"
#include "MorvaneFramework/boot/ScriptableBoot.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/rewards/RewardedBoosterPopup.h"
#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/timers/TimerRunner.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/records/AdCommands.h"
#include "engine/app/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "gameplay/boosters/BoosterViews.h"
#include "gameplay/boosters/Boosters.h"
#include "support/GameplayTestKit.h"

namespace {

using namespace Parkour;
using MorvaneFramework::ScriptableAssets;

// Counts its invocations, so a test can tell how often a booster ran its start or end actions.
class CountAction : public MorvaneFramework::ScriptableAction {
public:
    int count = 0;
    void Invoke() override { ++count; }
};

// Answers every rewarded-ad request with a scripted result.
class RewardedGate : public ZEMTFramework::Core::IReactGlobalCommand<Commands::ShowRewardedAdCommand> {
public:
    // Answers inside the command call, so a test can check the booster as soon as ShowRewarded
    // returns. The result is read at the time of the request, which lets a test change it between
    // two ads.
    void CommandGlobalReact(const Commands::ShowRewardedAdCommand& c) override {
        placements.push_back(c.PlacementId);
        c.OnRewarded(result);
        c.OnRewarded(result);  // the gate may answer again on a later event
    }
    ZEMTFramework::Core::Entity* GetOwner() const override { return owner; }
    void SetOwner(ZEMTFramework::Core::Entity* e) override { owner = e; }
    // Borrowed from the fixture's probe; the gate does not delete it.
    ZEMTFramework::Core::Entity* owner = nullptr;
    bool result = true;
    // Grows by one per request, not per answer, so two ads give two entries although four answers
    // are sent.
    std::vector<int> placements;
};

// Shares one timer, one pair of counting actions and one finished counter between all boosters
// built by Make. The counts are totals, so a test that checks them should apply a single booster.
class BoosterTest : public TestSupport::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        auto& assets = ScriptableAssets::Current();
        timer = assets.Add<MorvaneFramework::Timer>("BoostTimer");
        timer->mode = MorvaneFramework::TimerMode::ONLINE;
        // A cooldown of one second is what the tick lengths in the tests are built around: 0.9
        // stops just short of the end and 1.1 goes just past it.
        timer->defaultCooldown = 1.f;
        timer->refreshCooldown = kStep;
        runner = std::make_unique<MorvaneFramework::TimerRunner>();
        // The timer advances when the runner ticks, so time in these tests passes through Tick and
        // not by itself.
        runner->Load({timer});
        starts = assets.Add<CountAction>("Starts");
        ends = assets.Add<CountAction>("Ends");
    }
    void TearDown() override {
        // The runner holds the timer, which belongs to the fixture's assets, so it is released
        // before the base fixture is taken down.
        runner.reset();
        PlayerFixture::TearDown();
    }
    // The asset registry owns the booster and the caller gets a plain pointer. Init is left to the
    // test, because some tests check what happens before it or leave it to the library.
    template <class T = Booster>
    T* Make(const std::string& name, bool stackable = false) {
        T* booster = ScriptableAssets::Current().Add<T>(name);
        booster->timer = timer;
        booster->onBoosterStartActions = {starts};
        booster->onBoosterEndActions = {ends};
        booster->stackable = stackable;
        // Subscribed once per booster here, so a rise of more than one in the counter means the
        // booster raised the event more than once.
        booster->FinishedEvent.Subscribe([this] { ++finished; });
        return booster;
    }
    // Ticks the timers for `seconds` of physics steps.
    void Tick(float seconds) {
        // Adding 0.5 rounds to the nearest whole number of steps. A quotient of 49.9999 from float
        // division gives 50 ticks, where plain truncation would give 49.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) runner->Tick();
    }

    MorvaneFramework::Timer* timer = nullptr;
    std::unique_ptr<MorvaneFramework::TimerRunner> runner;
    CountAction* starts = nullptr;
    CountAction* ends = nullptr;
    int finished = 0;
};

TEST_F(BoosterTest, AStackableBoosterAppliedTwiceStartsTwiceAndEndsOnce) {
    Booster* booster = Make("Shield", true);
    booster->Init();
    booster->Apply(BoosterEffectTypes::Temporary);
    // Half of the one-second countdown is used up before the second apply.
    Tick(0.5f);
    booster->Apply(BoosterEffectTypes::Temporary);
    EXPECT_EQ(starts->count, 2);
    // By now 1.4 seconds have passed since the first apply but 0.9 since the second, so the
    // booster is still on. The next 0.2 bring it to 1.1 and end it.
    Tick(0.9f);  // the second apply restarted the countdown
    EXPECT_TRUE(booster->Active());
    Tick(0.2f);
    EXPECT_FALSE(booster->Active());
    // Leaves ample time for a second end, which would show as a count of 2 below.
    Tick(3.f);
    EXPECT_EQ(ends->count, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Logged("[Booster] Shield started (Temporary)"));
    EXPECT_EQ(CountLogged("[Booster] Shield ended"), 1);
}

TEST_F(BoosterTest, AnActiveBoosterThatDoesNotStackRestartsItsTimerOnly) {
    Booster* booster = Make("Speed");
    booster->Init();
    booster->Apply(BoosterEffectTypes::Temporary);
    Tick(0.6f);
    booster->Apply(BoosterEffectTypes::Temporary);
    EXPECT_EQ(starts->count, 1);
    // After 0.6 seconds the remaining time is back at the full second, while the start count stays
    // at 1: the timer restarts but the start actions do not run again.
    EXPECT_FLOAT_EQ(booster->Timer(), 1.f);
    Tick(1.1f);
    EXPECT_EQ(ends->count, 1);
}

// The timer kept running after a cancel, so its end ran the end actions and
// FinishedEvent a second time.
TEST_F(BoosterTest, CancellingEndsAtOnceAndStopsTheTimer) {
    Booster* booster = Make("Speed");
    booster->Init();
    booster->Cancel();  // inactive: nothing
    EXPECT_EQ(ends->count, 0);
    booster->Apply(BoosterEffectTypes::Temporary);
    // Leaves about 0.7 seconds on the timer when the booster is cancelled.
    Tick(0.3f);
    booster->Cancel();
    EXPECT_FALSE(booster->Active());
    EXPECT_EQ(ends->count, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(timer->Started());
    // Longer than the 0.7 seconds that were left, so a timer still running would reach its end
    // here and raise both counts to 2.
    Tick(2.f);
    EXPECT_EQ(ends->count, 1);
    EXPECT_EQ(finished, 1);
}

// A passive application dropped the booster's timer listener, so a later
// temporary application never ended.
TEST_F(BoosterTest, APassiveBoosterStaysOnAndALaterTemporaryOneEnds) {
    Booster* booster = Make("Speed");
    booster->Init();
    booster->Apply(BoosterEffectTypes::Passive);
    // A passive application leaves the timer in its ended state, so there is no countdown that
    // could switch the booster off.
    EXPECT_TRUE(timer->Ended());
    Tick(3.f);
    timer->EndTimer();  // an end from elsewhere does not end a passive booster
    EXPECT_TRUE(booster->Active());
    EXPECT_EQ(ends->count, 0);
    // Changes a booster that is already on from passive to temporary. The start actions are not
    // repeated, but the timer now runs and its end counts.
    booster->Apply(BoosterEffectTypes::Temporary);
    EXPECT_EQ(starts->count, 1);  // already on
    Tick(1.1f);
    EXPECT_FALSE(booster->Active());
    EXPECT_EQ(ends->count, 1);
    booster->Apply(BoosterEffectTypes::Passive);
    booster->Cancel();
    // One end came from the timer and one from the cancel, so cancelling runs the end actions for
    // a passive booster too.
    EXPECT_EQ(ends->count, 2);
}

// Every Init subscribed once more, so one timer end ran the end actions
// once per Init.
TEST_F(BoosterTest, InitTwiceStillEndsOnce) {
    Booster* booster = Make("Speed");
    booster->Apply(BoosterEffectTypes::Temporary);  // before Init: ignored
    EXPECT_EQ(starts->count, 0);
    EXPECT_FALSE(booster->Active());
    booster->Init();
    booster->Init();
    booster->Apply(BoosterEffectTypes::Temporary);
    // The single timer end reaches the booster once; a doubled subscription would show as 2 in the
    // counts below.
    Tick(1.1f);
    EXPECT_EQ(ends->count, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(BoosterTest, AnotherEffectTypeStartsWithoutATimerRule) {
    Booster* booster = Make("Speed");
    booster->Init();
    // The name yields a type that is neither Temporary nor Passive. The booster still turns on and
    // keeps that type, but the timer is left alone, so nothing here would end it by time.
    booster->Apply(BoosterEffectTypeFromName("Forever"));
    EXPECT_TRUE(booster->Active());
    EXPECT_FALSE(timer->Started());
    EXPECT_EQ(booster->EffectType(), BoosterEffectTypeFromName("Forever"));
}

TEST_F(BoosterTest, TheRewardedAdDecidesAndIsReportedOnce) {
    auto gate = std::make_shared<RewardedGate>();
    gate->owner = probe->owner;
    auto* world = ZEMTFramework::Core::EntityManager::Default();
    // Registered by raw pointer, so the gate has to be removed again before the local shared
    // pointer lets go of it.
    world->AddGlobalReactCommand<Commands::ShowRewardedAdCommand>(gate.get());
    auto* rewarded = Make<Parkour::RewardedBooster>("SpeedBooster");
    rewarded->type = "SpeedBoost";
    rewarded->Init();

    gate->result = false;
    // The gate says no twice within this call, yet one failure is reported and the booster stays
    // off.
    rewarded->ShowRewarded();
    EXPECT_FALSE(rewarded->Active());
    EXPECT_EQ(probe->Count("BOOSTER:SpeedBooster:FAIL"), 1);
    gate->result = true;
    // Two positive answers arrive for this request. The booster does not stack, but a second apply
    // would restart the timer and a second report would raise the count, so the success count of 1
    // shows the repeat is ignored.
    rewarded->ShowRewarded();
    EXPECT_TRUE(rewarded->Active());
    EXPECT_EQ(rewarded->EffectType(), BoosterEffectTypes::Temporary);
    EXPECT_EQ(probe->Count("BOOSTER:SpeedBooster:SUCCESS"), 1);
    EXPECT_EQ(starts->count, 1);
    // The placement sent with the request is the booster's own type id, the same for both ads.
    EXPECT_EQ(gate->placements, (std::vector<int>{rewarded->Type(), rewarded->Type()}));
    // An active booster is not ready to be offered again; it becomes ready once the timer has
    // ended it.
    EXPECT_FALSE(rewarded->IsReady());
    Tick(1.1f);
    EXPECT_TRUE(rewarded->IsReady());
    // The checks above are all EXPECTs, which carry on after a failure, so this line is reached
    // even when one fails. An ASSERT added above could skip it and leave the world with a dangling
    // pointer.
    world->RemoveGlobalReactCommand<Commands::ShowRewardedAdCommand>(gate.get());
}

TEST_F(BoosterTest, ThePopupVariableHoldsTheLastBoosterThatAsked) {
    auto& assets = ScriptableAssets::Current();
    auto* variable = assets.Add<MorvaneFramework::RewardedBoosterVariable>("CurrentPopupBooster");
    auto* open = assets.Add<MorvaneFramework::UIVoidEventChannel>("OpenPopup");
    int opened = 0;
    open->AddListener([&] { ++opened; });
    auto* a = Make<Parkour::RewardedBooster>("A");
    auto* b = Make<Parkour::RewardedBooster>("B");
    // Both boosters share the variable and the channel, so the popup learns from the variable
    // which one asked.
    for (auto* r : {a, b}) {
        r->currentPopupBooster = variable;
        r->openPopupEvent = open;
    }
    a->OpenPopup();
    // Overwrites A in the variable while still raising the channel, so two requests give two
    // openings and the later booster is the one shown.
    b->OpenPopup();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(variable->Value(), b);
    assets.ReEnableAll();  // a restart: never saved, back to the default
    EXPECT_EQ(variable->Value(), nullptr);
}

TEST_F(BoosterTest, TheLibraryIndexesRewardedBoostersByTypeAndInitialisesEveryOne) {
    auto* a = Make<Parkour::RewardedBooster>("A");
    auto* twin = Make<Parkour::RewardedBooster>("Twin");
    Booster* plain = Make("Plain");
    // The same type text gives both boosters the same type id, which is the key the library looks
    // them up by.
    a->type = twin->type = "SpeedBoost";
    auto* library = ScriptableAssets::Current().Add<BoostersLibrary>("Library");
    // The order matters: the first booster of a type keeps the place in the index. A comes before
    // its twin, so the lookup returns A and the twin is logged.
    library->boostersDb = {a, plain, twin};
    library->Init();
    // Being left out of the index does not keep a booster from being initialised: that holds for
    // the plain one and for the second of a type.
    EXPECT_TRUE(a->IsInitialized() && plain->IsInitialized() && twin->IsInitialized());
    Parkour::RewardedBooster* found = nullptr;
    ASSERT_TRUE(library->TryGetRewardedBooster(a->Type(), found));
    EXPECT_EQ(found, a);
    EXPECT_EQ(library->RewardedBoosters().size(), 1u);
    EXPECT_TRUE(Logged("a second rewarded booster of type \"SpeedBoost\" (Twin)"));
    EXPECT_FALSE(library->TryGetRewardedBooster(12345, found));
}

TEST_F(BoosterTest, AfterARestartTheLibraryInitialisesItsBoostersAgain) {
    Booster* booster = Make("Speed");
    auto* library = ScriptableAssets::Current().Add<BoostersLibrary>("Library");
    library->boostersDb = {booster};
    library->Init();
    // Plays the part of a restart. The test does not call Init afterwards, so the initialised
    // booster below is the work of the re-enabling.
    ScriptableAssets::Current().ReEnableAll();
    EXPECT_TRUE(booster->IsInitialized());
    booster->Apply(BoosterEffectTypes::Temporary);
    Tick(1.1f);
    // One end shows that the timer listener is back after the restart and was not added twice.
    EXPECT_EQ(ends->count, 1);
    EXPECT_FALSE(booster->Active());
}

TEST_F(BoosterTest, APassiveBoosterBarShowsFullProgress) {
    auto* rewarded = Make<Parkour::RewardedBooster>("SpeedBooster");
    rewarded->type = "SpeedBoost";
    auto* library = ScriptableAssets::Current().Add<BoostersLibrary>("Library");
    library->boostersDb = {rewarded};
    library->Init();

    engine::GameObject* holderObject = engine::GameObject::Create("Bars");
    engine::GameObject* barTemplate = engine::GameObject::Create("Bar");
    barTemplate->transform()->SetParent(holderObject->transform());
    // The template stays inactive so that it serves as a pattern to copy and is not a visible bar
    // itself.
    barTemplate->SetActive(false);
    engine::GameObject* sliderObject = engine::GameObject::Create("Slider");
    sliderObject->transform()->SetParent(barTemplate->transform());
    auto* bar = barTemplate->AddComponent<BoosterProgressBar>();
    bar->progressSlider = sliderObject->AddComponent<engine::Slider>();
    // Switched off before the holder component is added and on again once its library and template
    // are set. Activating it earlier would start the component with those fields still empty.
    holderObject->SetActive(false);
    auto* holder = holderObject->AddComponent<BoosterProgressBarsHolder>();
    holder->boostersLibrary = library;
    holder->boosterProgressBarsPrefab = barTemplate;
    holderObject->SetActive(true);
    Frames(1);
    ASSERT_EQ(holder->progressBars.size(), 1u);
    BoosterProgressBar* shown = holder->progressBars.begin()->second.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Type, rewarded->Type());
    // The copy must point to the slider under itself. If it kept the template's slider, several
    // bars would all move the same one.
    EXPECT_EQ(shown->progressSlider->gameObject()->transform()->parent(), shown->transform());  // its own
    // A bar is made for the rewarded booster in advance and stays hidden until that booster is on.
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    rewarded->Apply(BoosterEffectTypes::Passive);
    Frames(1);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    // A passive booster has no countdown to show, and its timer counts as ended, so the bar is
    // full instead of following the timer.
    EXPECT_FLOAT_EQ(shown->progressSlider->value(), 1.f);
    rewarded->Cancel();
    Frames(1);
    EXPECT_FALSE(shown->gameObject()->activeSelf());
}

TEST_F(BoosterTest, ShowingABoosterButtonFirstTurnsTheBoosterOff) {
    auto& assets = ScriptableAssets::Current();
    auto* isOn = assets.Add<MorvaneFramework::BoolVariable>("IsSpeedOn");
    Booster* booster = Make("Speed");
    booster->Init();
    auto* on = assets.Add<ApplyBoosterAction>("On");
    on->booster = booster;
    auto* off = assets.Add<CancelBoosterAction>("Off");
    off->booster = booster;
    // The two variable actions are added to the booster's start and end actions, which keeps the
    // variable in step with the booster. The button reads the variable, so without them it would
    // not notice a change.
    auto* setOn = assets.Add<MorvaneFramework::SetBoolVariableValue>("SetOn");
    setOn->variable = isOn;
    setOn->value = true;
    auto* setOff = assets.Add<MorvaneFramework::SetBoolVariableValue>("SetOff");
    setOff->variable = isOn;
    booster->onBoosterStartActions.push_back(setOn);
    booster->onBoosterEndActions.push_back(setOff);
    booster->Apply(BoosterEffectTypes::Passive);
    // The booster has to be on before the button appears; otherwise finding it off afterwards
    // would prove nothing.
    ASSERT_TRUE(isOn->Value());

    engine::GameObject* object = engine::GameObject::Create("Button");
    object->SetActive(false);
    auto* view = object->AddComponent<TurnOnOffBoosterButtonView>();
    view->turnOnBoosterAction = on;
    view->turnOffBoosterAction = off;
    view->isBoosterActive = isOn;
    view->activeImage = object->AddComponent<engine::Image>();
    // Activated once all fields are set, because becoming active already runs the turn-off action.
    object->SetActive(true);
    EXPECT_FALSE(booster->Active());
    EXPECT_FLOAT_EQ(view->activeImage->fillAmount(), 0.f);
    // A click goes by the current value of the variable: the first one finds it off and applies
    // the booster, the second finds it on and cancels.
    view->OnClick();
    EXPECT_TRUE(booster->Active());
    EXPECT_FLOAT_EQ(view->activeImage->fillAmount(), 1.f);
    view->OnClick();
    EXPECT_FALSE(booster->Active());
}

}  // namespace

namespace {

// The bundled boosters: distinct rewarded types, texts that translate, and
// every booster's timer ticked by the start-up's timer manager (a timer
// nobody ticks never ends its booster).
TEST_F(BoosterTest, EveryBundledBoosterIsTickedAndTranslated) {
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    DunroFramework::RegisterDunroTypes();
    runner.reset();  // it claims the fixture's timer, dropped with the fixture's assets
    // Replaces the fixture's assets with the bundled ones. The fixture's timer and counting
    // actions belonged to the old set, so this test must not use them from here on.
    ScriptableAssets::Reset();
    ScriptableAssets::Current().Load();
    ASSERT_TRUE(engine::LocalizationManager::LoadTable("Localization/Terms"));
    auto& assets = ScriptableAssets::Current();
    auto* library = assets.Get<BoostersLibrary>("BoostersLibrary");
    ASSERT_NE(library, nullptr);
    // Three boosters with two in the rewarded index leave one that is not rewarded, as long as no
    // type appears twice; the last check of the test rules that out.
    EXPECT_EQ(library->BoostersDB().size(), 3u);
    EXPECT_EQ(library->RewardedBoosters().size(), 2u);
    auto* boot = assets.Get<MorvaneFramework::ScriptableBootSetup>(MorvaneFramework::ScriptableBootSetup::AssetName);
    ASSERT_NE(boot, nullptr);
    std::vector<MorvaneFramework::Timer*> ticked;
    // Gathers the timers of all timer managers in the start-up list, so a timer may sit in any of
    // them.
    for (const auto& entry : boot->initializableObjectList)
        if (entry.type == "TimerManager") ticked.insert(ticked.end(), entry.timerArray.begin(), entry.timerArray.end());
    for (Booster* booster : library->BoostersDB()) {
        // No Init is called here, so loading the assets must have initialised the library and,
        // through it, the boosters.
        EXPECT_TRUE(booster->IsInitialized()) << booster->name();
        ASSERT_NE(booster->timer, nullptr) << booster->name();
        // Compares pointers, so the start-up list has to hold the very timer asset the booster
        // uses, not another one with equal settings.
        EXPECT_NE(std::find(ticked.begin(), ticked.end(), booster->timer), ticked.end()) << booster->name();
    }
    for (Parkour::RewardedBooster* r : library->RewardedBoosters()) {
        const std::string missing = engine::LocalizationManager::MissingTermText(r->description);
        // A term without a translation is recognised by comparing with the text the manager gives
        // for that missing key. A description that is merely filled in is therefore not enough.
        EXPECT_NE(r->LocalizedDescription(), missing) << r->name();
        EXPECT_NE(r->LocalizedShortDescription(), engine::LocalizationManager::MissingTermText(r->shortDescription))
            << r->name();
        // The rewarded boosters must share this one variable, since the popup reads from it which
        // booster was asked for last.
        EXPECT_EQ(r->currentPopupBooster, assets.Get<MorvaneFramework::RewardedBoosterVariable>("CurrentPopupBooster"));
    }
    EXPECT_FALSE(Logged("a second rewarded booster"));
}

}  // namespace
