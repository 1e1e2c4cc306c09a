// The game-effect menu: durations as mm:ss, one widget per effect, the
// rewarded ad before an activation, and a deactivation that shows at once.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/effects/GameEffectMenu.h"
#include "MorvaneFramework/rewards/RewardedBoosterPopup.h"
#include "commands/records/AdCommands.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Localization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/effects/AssetGameEffects.h"
#include "gameplay/effects/GameEffectService.h"
#include "support/GameplayTestKit.h"

namespace {

using namespace DunroFramework;
using Gameplay::EffectState;
using MorvaneFramework::ScriptableAssets;

// The menu's service: switches the fog asset's state as the real one would.
struct RecordingService : Gameplay::IGameEffectService {
    // Not owned, and null until SetUp sets it. While it is null the calls are recorded and nothing
    // is switched.
    Gameplay::IGameEffect* effect = nullptr;
    std::vector<std::string> calls;
    // The call is recorded before the checks, so a test also sees calls that change nothing. The
    // effect is switched only when the id matches and it is Inactive, so a second Activate adds a
    // record without starting it again. The properties are ignored.
    void Activate(int id, const Gameplay::IEffectProperties*) override {
        calls.push_back("Activate " + std::to_string(id));
        if (effect && effect->Id() == id && effect->State() == EffectState::Inactive) effect->Activate(nullptr);
    }
    // Mirrors Activate: recorded in every case, but the effect is switched off only when the id
    // matches and it is Active.
    void Deactivate(int id) override {
        calls.push_back("Deactivate " + std::to_string(id));
        if (effect && effect->Id() == id && effect->State() == EffectState::Active) effect->Deactivate();
    }
    void DeactivateAll() override {}
};

// Plays the part of the rewarded ad. It keeps the command's callback instead of answering, so the
// test decides when the ad ends and whether the reward was earned.
class Gate : public ZEMTFramework::Core::IReactGlobalCommand<Commands::ShowRewardedAdCommand> {
public:
    void CommandGlobalReact(const Commands::ShowRewardedAdCommand& c) override {
        placements.push_back(c.PlacementId);
        // Only the latest callback is kept; a second command replaces the first, while
        // `placements` lists both.
        pending = c.OnRewarded;
    }
    ZEMTFramework::Core::Entity* GetOwner() const override { return owner; }
    void SetOwner(ZEMTFramework::Core::Entity* e) override { owner = e; }
    ZEMTFramework::Core::Entity* owner = nullptr;
    std::vector<int> placements;
    // Empty until a command arrives. Calling an empty std::function throws, so a test must have
    // triggered the ad first.
    std::function<void(bool)> pending;
};

// Puts the recording service, the ad gate and a collection holding one 90-second effect in place
// around the base fixture. The tests reach the window through Menu and the row's visible parts
// through GiveParts.
class GameEffectMenuTest : public TestSupport::PlayerFixture {
protected:
    void SetUp() override {
        // The base goes first because the gate borrows its owner from the base fixture's `probe`.
        PlayerFixture::SetUp();
        service = std::make_shared<RecordingService>();
        // The locator and the fixture share the service, so the menu finds it by type while the
        // test reads its `calls`.
        Game::ServiceLocator::SetService<Gameplay::IGameEffectService>(service);
        gate = std::make_shared<Gate>();
        gate->owner = probe->owner;
        // The manager gets only a raw pointer, so the gate must stay alive until TearDown takes it
        // off again.
        ZEMTFramework::Core::EntityManager::Default()->AddGlobalReactCommand<Commands::ShowRewardedAdCommand>(
            gate.get());
        auto& assets = ScriptableAssets::Current();
        fog = assets.Add<Gameplay::FogEffect>("FogEffect");
        fog->id = 42;
        // 90 seconds is one minute and thirty seconds, shown as "01:30" by the widget.
        fog->duration = 90.f;
        service->effect = fog;
        collection = assets.Add<Gameplay::GameEffectCollection>("Effects");
        collection->_effects = {fog};
    }
    void TearDown() override {
        // Unregistered while `gate` is still alive and before the base fixture is torn down, the
        // reverse of the order in SetUp.
        ZEMTFramework::Core::EntityManager::Default()->RemoveGlobalReactCommand<Commands::ShowRewardedAdCommand>(
            gate.get());
        Game::ServiceLocator::Reset();
        PlayerFixture::TearDown();
    }
    // A menu window with an inactive widget template among its children.
    GameEffectMenuWindow* Menu() {
        engine::GameObject* root = engine::GameObject::Create("GameEffectMenu");
        auto* window = root->AddComponent<GameEffectMenuWindow>();
        engine::GameObject* widgetObject = engine::GameObject::Create("Widget");
        widgetObject->transform()->SetParent(root->transform());
        // The widget serving as template sits in the window's own container, so it is switched off
        // to keep it from showing as a row.
        widgetObject->SetActive(false);
        widgetObject->AddComponent<GameEffectWidget>();
        window->effectWidgetPrefab = widgetObject;
        window->container = root->transform();
        // Initialize comes last, once the prefab and the container it may need are set.
        window->Initialize();
        return window;
    }
    // The parts of a made widget (set on the copy: the template has none).
    static void GiveParts(GameEffectWidget* w) {
        w->_durationValueMesh = engine::GameObject::Create("Duration")->AddComponent<engine::TextLabel>();
        w->_defaultState = engine::GameObject::Create("Default");
        w->_activatedState = engine::GameObject::Create("Activated");
        // The widget was made without these parts, so it has to be refreshed once more to write
        // the duration and choose between the two states.
        w->Change();
    }

    std::shared_ptr<RecordingService> service;
    std::shared_ptr<Gate> gate;
    Gameplay::FogEffect* fog = nullptr;
    Gameplay::GameEffectCollection* collection = nullptr;
};

// Seconds are cut, not rounded, so 59.9 gives "00:59". Minutes are not carried into hours, so 3600
// / 60 gives "60:00".
TEST(GameEffectWidgetTest, DurationsShowAsWholeMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c : {Case{90.f, "01:30"}, Case{59.9f, "00:59"}, Case{0.f, "00:00"}, Case{3600.f, "60:00"}})
        EXPECT_EQ(GameEffectWidget::FormatDuration(c.seconds), c.text) << c.seconds;
}

TEST_F(GameEffectMenuTest, ActivatingWaitsForTheRewardedAdThenCloses) {
    GameEffectMenuWindow* menu = Menu();
    // The handle turns null when its object is destroyed, so the closing can be checked without
    // touching the `menu` pointer, which dangles by then.
    const engine::Handle<engine::GameObject> root(menu->gameObject());
    menu->InjectEffectCollection(collection);
    ASSERT_EQ(menu->effectViews.size(), 1u);
    GameEffectWidget* widget = menu->effectViews[0].Get();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Id(), 42);
    GiveParts(widget);
    EXPECT_EQ(widget->_durationValueMesh->text(), "01:30");
    EXPECT_TRUE(widget->_defaultState->activeSelf());

    menu->OnActivateClicked(widget);
    // The effect's id doubles as the ad's placement id, hence 42 in both places.
    EXPECT_EQ(gate->placements, std::vector<int>{42});
    EXPECT_TRUE(service->calls.empty());  // nothing before the ad's answer
    ASSERT_TRUE(gate->pending);
    // The answer runs straight through the stored callback, so the service call and the effect's
    // new state are visible on return.
    gate->pending(true);
    EXPECT_EQ(service->calls, std::vector<std::string>{"Activate 42"});
    EXPECT_EQ(fog->State(), EffectState::Active);
    // The closed window's object is gone only after the next frame, so one frame must pass before
    // the handle is read.
    Frames(1);
    EXPECT_EQ(root.Get(), nullptr);  // closed
    // Switched off directly, so the effect is not left running when the fixture is torn down.
    fog->Deactivate();
}

// A refused reward takes the same way out as an earned one, the window closes, but the service is
// never called.
TEST_F(GameEffectMenuTest, AFailedAdClosesWithoutActivating) {
    GameEffectMenuWindow* menu = Menu();
    const engine::Handle<engine::GameObject> root(menu->gameObject());
    menu->InjectEffectCollection(collection);
    menu->OnActivateClicked(menu->effectViews[0].Get());
    gate->pending(false);
    EXPECT_TRUE(service->calls.empty());
    EXPECT_EQ(fog->State(), EffectState::Inactive);
    Frames(1);
    EXPECT_EQ(root.Get(), nullptr);
}

TEST_F(GameEffectMenuTest, DeactivatingShowsTheDefaultPartAtOnce) {
    // The effect is started before the menu exists, so the widget meets an effect that is already
    // active.
    fog->Activate(nullptr);
    GameEffectMenuWindow* menu = Menu();
    menu->InjectEffectCollection(collection);
    GameEffectWidget* widget = menu->effectViews[0].Get();
    GiveParts(widget);
    EXPECT_TRUE(widget->_activatedState->activeSelf());
    EXPECT_FALSE(widget->_defaultState->activeSelf());
    // No ad and no frame come between the click and the checks. The service switches the effect
    // off within the call, and the widget must redraw itself before the click returns.
    menu->OnDeactivateClicked(widget);
    EXPECT_TRUE(widget->_defaultState->activeSelf());
    EXPECT_FALSE(widget->_activatedState->activeSelf());
}

TEST_F(GameEffectMenuTest, AMissingCollectionLogsAndLeavesTheMenuEmpty) {
    GameEffectMenuWindow* menu = Menu();
    // A null collection must end in a log line and an empty list, not in a crash.
    menu->InjectEffectCollection(nullptr);
    EXPECT_TRUE(menu->effectViews.empty());
    EXPECT_TRUE(
        Logged("GameEffectCollection is Null, Called by (CHECK GAME IN PROGRESS STATE DESCRIPTIONGameEffectMenu"));
}

}  // namespace

namespace {

// The bundled menu window lists the bundled collection.
TEST_F(GameEffectMenuTest, TheBundledMenuListsTheBundledEffects) {
    // The real data folder is used here, so the counts and texts below change along with the
    // bundled content.
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    // Both type registrations come before Load and BuildTemplate, which need the types to turn
    // JSON into objects.
    DunroFramework::RegisterGameContentTypes();
    DunroFramework::RegisterDunroTypes();
    // Starts an empty registry in place of the one SetUp filled. From here on the test leaves
    // `fog` and `collection` alone and takes the collection from the menu itself.
    ScriptableAssets::Reset();
    ScriptableAssets::Current().Load();
    engine::LocalizationManager::LoadTable("Localization/Terms");
    ZEMTFramework::Engine::ContentStore content;
    for (const char* key : {"GameEffectMenuPanel", "RewardedBoosterPopup"}) {
        const std::string file = std::string("UI/Factory/") + key + ".json";
        std::ifstream in(std::string(ZEMT_SOURCE_DIR) + "/data/" + file);
        content.LoadAsset(key, "Template", nlohmann::json::parse(in), file);
    }
    auto menuTemplate = content.BuildTemplate("GameEffectMenuPanel");
    auto popupTemplate = content.BuildTemplate("RewardedBoosterPopup");
    ASSERT_NE(popupTemplate->GetComponent<MorvaneFramework::UIRewardedBoosterPopup>(), nullptr);
    engine::GameObject* made = engine::Instantiate(*menuTemplate);
    auto* menu = made->GetComponent<GameEffectMenuWindow>();
    ASSERT_NE(menu, nullptr);
    // Instantiating alone does not fill the list, so the test initializes the window and then
    // injects the collection its own content names.
    menu->Initialize();
    menu->InjectEffectCollection(menu->effectCollection);
    ASSERT_EQ(menu->effectViews.size(), 4u);
    EXPECT_EQ(menu->nameMenuValueMesh->text(), "Effects");
    GameEffectWidget* first = menu->effectViews[0].Get();
    ASSERT_NE(first, nullptr);
    // The name is the translated text, which is why the localization table is loaded before the
    // menu is made.
    EXPECT_EQ(first->_nameValueMesh->text(), "Low gravity");
    EXPECT_EQ(first->_durationValueMesh->text(), "00:30");
    EXPECT_TRUE(first->_defaultState->activeSelf());
    // The fixture must have seen no line tagged "[Content]", so a field the readers complained
    // about fails the test even when the rows look right.
    EXPECT_FALSE(Logged("[Content]"));
}

}  // namespace
