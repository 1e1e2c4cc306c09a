// The level windows from the bundled content, clicked through the event
// system: the win window's next-game buttons follow the roster and report,
// store and ask for the next game; the lose, exit and change windows force
// their states; the character select window owns its figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DunroFramework/windows/hud/BodyPartsViews.h"
#include "DunroFramework/windows/hud/InventoryView.h"
#include "DunroFramework/windows/hud/WhatToDoHint.h"
#include "DunroFramework/windows/level/LevelWindows.h"
#include "DunroFramework/windows/level/ModeWindowOpener.h"
#include "DunroFramework/windows/level/TrailShop.h"
#include "DunroFramework/windows/player/CharacterPreview.h"
#include "DunroFramework/windows/player/PlayerLinks.h"
#include "DunroFramework/windows/stack/Window-inl.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/shop/Shop.h"
#include "commands/records/AdCommands.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "engine/ui/UITest.h"
#include "game/data/CharacterService.h"
#include "game/data/ConfigService.h"
#include "game/data/InventoryService.h"
#include "game/data/ProgressService.h"
#include "game/services/LockServices.h"
#include "game/services/ServiceLocator.h"
#include "game/services/SettingVariable.h"
#include "gameplay/player/Body.h"
#include "gameplay/player/PlayerController.h"

#include "support/WindowTestKit.h"

namespace {

using namespace ZEMTFramework;
using Commands::GameStateIdentifierMap;
using engine::UITest::Click;
using Game::BodyType;

// What the windows send to world 0, in order.
struct FlowRecorder : Core::BaseSystem,
                      Core::IReactGlobalCommand<Commands::AnalyticsEventCommand>,
                      Core::IReactGlobalCommand<Commands::ForceGameStateTransitionGlobalCommand>,
                      Core::IReactGlobalCommand<Commands::NextGameSelectedCommand> {
    // All three commands write into one list, so comparing it with an expected vector checks the
    // order across commands, and also that nothing else was sent.
    std::vector<std::string> heard;
    void InitSystem() override {}
    // A further command needs three things: its IReactGlobalCommand base, a registration here and
    // its own overload of CommandGlobalReact.
    void ListenOn(Core::World& world) {
        world.AddGlobalReactCommand<Commands::AnalyticsEventCommand>(this);
        world.AddGlobalReactCommand<Commands::ForceGameStateTransitionGlobalCommand>(this);
        world.AddGlobalReactCommand<Commands::NextGameSelectedCommand>(this);
    }
    void CommandGlobalReact(const Commands::AnalyticsEventCommand& c) override { heard.push_back(c.EventName); }
    // Written by name, as in "force ResetState", so the expected lists stay readable and do not
    // depend on the numbers behind the states.
    void CommandGlobalReact(const Commands::ForceGameStateTransitionGlobalCommand& c) override {
        heard.push_back("force " + std::string(GameStateIdentifierMap::NameOf(c.GameState)));
    }
    // The command's content is not recorded; that it was sent, and when, is all the tests compare.
    void CommandGlobalReact(const Commands::NextGameSelectedCommand&) override { heard.push_back("next game"); }
};

// The fixture for all level windows. The recorder type given to the base is the one the tests read
// through recorder->heard.
class LevelWindowsTest : public WindowTestKit::BundledWindowsFixture<FlowRecorder> {
protected:
    // Puts the services in the locator before the window templates load. The character service
    // takes no arguments and finds its roster through the registered configuration, which is why
    // that one is initialised here.
    void BeforeTemplatesLoad() override {
        progress = std::make_shared<Game::ProgressService>(Game::ServiceAssets{});
        Game::ServiceLocator::SetService(progress);
        auto config = std::make_shared<Game::ConfigService>();
        config->Init();
        Game::ServiceLocator::SetService(config);
        Game::ServiceLocator::SetService(std::make_shared<Game::CharacterService>());
    }
    // Opens a window by its type's Id, casts it and runs one frame, so the caller gets a window
    // that has been through its first frame. The result can be null, so tests assert on it before
    // use.
    template <class W>
    W* Open() {
        W* window = DunroFramework::WindowAs<W>(windows.OpenWindow(W::Id), "test");
        Frame();
        return window;
    }

    // Kept beside the locator's copy so that a test can read which body type a window stored.
    std::shared_ptr<Game::ProgressService> progress;
};

TEST_F(LevelWindowsTest, TheThirdOfFourNextGameButtonsReportsStoresThenAsksForOneNextGame) {
    // The roster is set before the window opens, because the window makes its buttons from it.
    // Their order must be the roster's order.
    UseCharacters({Game::BodyType::Noobie, Game::BodyType::CatGirl, Game::BodyType::Ninja, Game::BodyType::FoxGirl});
    auto* win = Open<DunroFramework::WinWindow>();
    ASSERT_NE(win, nullptr);
    std::vector<Game::BodyType> order;
    for (const auto& b : win->Buttons()) order.push_back(b->Character().BodyType);
    EXPECT_EQ(order, (std::vector<Game::BodyType>{Game::BodyType::Noobie, Game::BodyType::CatGirl,
                                                  Game::BodyType::Ninja, Game::BodyType::FoxGirl}));

    // Click looks objects up by name, so the third button gets a name of its own to make the path
    // lead to it and to no sibling.
    win->Buttons()[2]->gameObject()->SetName("Third");
    EXPECT_TRUE(Click("UIRoot (Clone)/WinPanel (Clone)/NextGame/Third"));
    // The order is part of the check: the selection is reported before the next game is asked for.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"New_Body_Selected:Body_Ninja", "next game"}));
    EXPECT_EQ(progress->CurrentBodyType, Game::BodyType::Ninja);

    // A second press before the reset: the last press's type is the one used.
    win->Buttons()[0]->OnPressed();
    EXPECT_EQ(progress->CurrentBodyType, Game::BodyType::Noobie);
    // Each press adds two entries, the report and the request, so two presses give 2 x 2 = 4. The
    // second press is not swallowed.
    EXPECT_EQ(recorder->heard.size(), 4u);
}

// One row of the table below: the window to open, the button's path under the UI root, and the
// single entry the recorder must hold after the click.
struct StateButton {
    int window;
    std::string button;
    std::string heard;
};

TEST_F(LevelWindowsTest, EachWindowButtonForcesItsState) {
    const StateButton cases[] = {
        {DunroFramework::LoseWindow::Id, "LosePanel (Clone)/MainMenu", "force ReturnToMainMenuState"},
        {DunroFramework::LoseWindow::Id, "LosePanel (Clone)/Restart", "force ResetState"},
        {DunroFramework::ExitConfirmWindow::Id, "ExitConfirmPanel (Clone)/ConfirmExit", "force ReturnToMainMenuState"},
        {DunroFramework::ChangeCharacterWindow::Id, "ChangeCharacterPanel (Clone)/Change", "force ResetState"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Emptied for each row, so the exact comparison below sees this row's commands only.
        recorder->heard.clear();
        DunroFramework::Window* window = windows.OpenWindow(c.window);
        ASSERT_NE(window, nullptr);
        Frame();
        EXPECT_TRUE(Click("UIRoot (Clone)/" + c.button));
        EXPECT_EQ(recorder->heard, (std::vector<std::string>{c.heard}));
        // The window must be gone before the next row. The first two rows both open the lose
        // window, and with two "LosePanel (Clone)" objects under the root the path would no longer
        // name just one.
        window->Close();
        Frame();
    }
}

TEST_F(LevelWindowsTest, TheChangeWindowStoresTheOfferedTypeBeforeTheReset) {
    auto* change = Open<DunroFramework::ChangeCharacterWindow>();
    ASSERT_NE(change, nullptr);
    // The second argument is null, so the change has to work from the type alone.
    change->SetCharacterType(Game::BodyType::Herobrine, nullptr);
    EXPECT_TRUE(Click("UIRoot (Clone)/ChangeCharacterPanel (Clone)/Change"));
    EXPECT_EQ(progress->CurrentBodyType, Game::BodyType::Herobrine);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"force ResetState"}));
    // The in-development notice has only its close button.
    auto* notice = Open<DunroFramework::InDevelopmentWindow>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(Click("UIRoot (Clone)/InDevelopmentPanel (Clone)/Close"));
    Frame();
    // Searched by type over the whole scene after a frame, so a notice that was merely moved or
    // renamed would still be found.
    std::vector<DunroFramework::InDevelopmentWindow*> left;
    engine.scene().FindObjectsOfType(left);
    EXPECT_TRUE(left.empty());
}

TEST_F(LevelWindowsTest, TheAreasOfferOpensWithTheKindAndItsFaceAndIsKnownUntilClosed) {
    DunroFramework::ChangeCharacterWindows offers(&windows);
    // The caller gets a number and not a pointer, so it can go on asking about a window that is
    // already destroyed. 0 stands for no window.
    const int first = offers.OpenChangeCharacter(Game::BodyType::Ninja);
    Frame();
    ASSERT_NE(first, 0);
    EXPECT_TRUE(offers.Exists(first));
    std::vector<DunroFramework::ChangeCharacterWindow*> open;
    engine.scene().FindObjectsOfType(open);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->OfferedType(), Game::BodyType::Ninja);
    ASSERT_NE(open[0]->characterImage.Get(), nullptr);
    EXPECT_NE(open[0]->characterImage->sprite(), nullptr);
    offers.Close(first);
    Frame();
    EXPECT_FALSE(offers.Exists(first));
    // The vector still holds the closed window's pointer, so it is emptied before the second
    // search.
    open.clear();
    engine.scene().FindObjectsOfType(open);
    EXPECT_TRUE(open.empty());
    // Closing a number whose window is gone does nothing, so the caller need not ask Exists first.
    EXPECT_NO_THROW(offers.Close(first));

    // One the player closes is no longer known, so the area opens it again.
    const int second = offers.OpenChangeCharacter(Game::BodyType::CatGirl);
    Frame();
    // This close goes through the window's own button and not through offers, so Exists has to
    // notice an end it did not cause.
    EXPECT_TRUE(Click("UIRoot (Clone)/ChangeCharacterPanel (Clone)/Close"));
    Frame();
    EXPECT_FALSE(offers.Exists(second));
}

TEST_F(LevelWindowsTest, TheCharacterSelectWindowOwnsItsFigureAndAppliesTheSelection) {
    auto* select = Open<DunroFramework::CharacterSelectWindow>();
    ASSERT_NE(select, nullptr);
    const auto& roster = Game::ServiceLocator::Get<Game::CharacterService>().GetAvailableCharactersInStore();
    ASSERT_EQ(select->Elements().size(), roster.size());
    // The steps below index elements 0 and 1, so a shorter roster must stop the test here.
    ASSERT_GE(roster.size(), 2u);
    // The window selects the first element by itself when it opens; no test step did so.
    EXPECT_EQ(select->Selected(), select->Elements().front().Get());
    DunroFramework::CharacterPreview* figure = select->Preview();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->transform()->parent(), nullptr);  // at the top level, not under the UI
    EXPECT_EQ(figure->bodyPartPlaces.front()->Shown()->name(), Game::ToString(roster[0].BodyType));

    // Selecting the second turns the figure back to face forward.
    figure->Rotate(30.f);
    select->SelectElement(select->Elements()[1].Get());
    // glm::angle gives radians. The figure was turned just before, so a value near 0 can only come
    // from the selection resetting it.
    EXPECT_NEAR(glm::angle(figure->parentPreview->localRotation()), 0.f, 1e-4f);
    EXPECT_FALSE(select->Elements()[0]->selectedBorder->activeSelf());
    EXPECT_TRUE(select->Elements()[1]->selectedBorder->activeSelf());

    // The stored type must be the second roster entry, so the button follows the current selection
    // and not the one made at opening.
    EXPECT_TRUE(Click("UIRoot (Clone)/CharacterSelectPanel (Clone)/Change"));
    EXPECT_EQ(progress->CurrentBodyType, roster[1].BodyType);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"force ResetState"}));
    // Two selections have been made by now, the one at opening and the second element. A count of
    // 1 shows that selecting does not add another listener, which would send the reset twice.
    EXPECT_EQ(select->changeButton->onClick.GetListenerCount(), 1u);

    // Destroyed with the UI root, the window takes its figure along.
    engine::Handle<DunroFramework::CharacterPreview> kept = figure;
    factory.Cleanup();
    Frame();
    EXPECT_FALSE(kept);
}

TEST_F(LevelWindowsTest, AnEmptyRosterGivesNoElementAndNoChangeButton) {
    Game::ServiceLocator::Reset();  // a configuration that is not loaded: no roster
    // Registered without Init, unlike in BeforeTemplatesLoad.
    Game::ServiceLocator::SetService(std::make_shared<Game::ConfigService>());
    Game::ServiceLocator::SetService(std::make_shared<Game::CharacterService>());
    auto* select = Open<DunroFramework::CharacterSelectWindow>();
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->Elements().empty());
    EXPECT_EQ(select->Selected(), nullptr);
    // With nothing to select, the button is hidden and also left without a listener, so even a
    // direct Invoke would change nothing.
    EXPECT_FALSE(select->changeButton->gameObject()->activeSelf());
    EXPECT_EQ(select->changeButton->onClick.GetListenerCount(), 0u);
}

TEST_F(LevelWindowsTest, TheBundledHeadUpViewsComeLinkedFromTheFactory) {
    auto* scheme = factory.CreateBodyPartsScheme()->GetComponent<Scripts::UI::BodyPartsUIWidget>();
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->partsImages.size(), 5u);
    // Every part is checked and named in the message, so one image link lost in the bundled prefab
    // can be told from the others.
    for (const auto& [part, image] : scheme->partsImages) EXPECT_TRUE(image) << Parkour::ToString(part);
    EXPECT_NE(factory.CreateWhatToDoHint()->GetComponent<Scripts::UI::WhatToDoHint>()->text.Get(), nullptr);

    Game::ServiceAssets assets;
    auto storage = std::make_shared<Game::SettingValue<std::string>>("");
    // Whatever setting name is asked for, the service gets this same value.
    assets.stringSetting = [storage](const std::string&) { return storage; };
    auto inventory = std::make_shared<Game::InventoryService>(assets);
    inventory->Init();
    // One grab hook is put in before the view is created, since the first drawing must already
    // show it.
    inventory->Inventory().Vehicles.Set(Scripts::UI::Inventory::GrabHookInventoryItem::GrabHookId, 1);
    Game::ServiceLocator::SetService(inventory);
    // The factory draws the inventory from the registered service.
    auto* view = factory.CreateInventory()->GetComponent<Scripts::UI::Inventory::InventoryView>();
    ASSERT_NE(view, nullptr);
    // Four slots exist although only one item is owned. The cast below checks that the first slot
    // got the item class made for the hook and not a general one.
    ASSERT_EQ(view->Slots().size(), 4u);
    EXPECT_NE(dynamic_cast<Scripts::UI::Inventory::GrabHookInventoryItem*>(view->Slots()[0]->Item.Get()), nullptr);
    EXPECT_EQ(view->Slots()[0]->transform()->parent(), view->slotsPatent.Get());
}

// ---- the trail shop --------------------------------------------------------

using Scripts::UI::Windows::Trails::TrailItem;
using Scripts::UI::Windows::Trails::TrailShopWindow;

// Keeps each command whole, its callback included. No ad is shown; the test plays the ad's end
// itself by calling OnRewarded with false or true.
struct RewardedAdRecorder : Core::BaseSystem, Core::IReactGlobalCommand<Commands::ShowRewardedAdCommand> {
    std::vector<Commands::ShowRewardedAdCommand> asked;
    void InitSystem() override {}
    void CommandGlobalReact(const Commands::ShowRewardedAdCommand& c) override { asked.push_back(c); }
};

// A player source whose player starts as null, which stands for a world without a level. A test
// sets the pointer once it has built a player.
struct OnePlayer : DunroFramework::IPlayerSource {
    Parkour::PlayerController* player = nullptr;
    Parkour::PlayerController* PlayerController() const override { return player; }
    DunroFramework::IVehicleFlight* PlayerFlight() const override { return nullptr; }
};

// Adds to the level window fixture what the shop works with: an inventory, the move lock, a player
// source, a purchase asset and a listener for ad requests.
class TrailShopTest : public LevelWindowsTest {
protected:
    void SetUp() override {
        // The base comes first, since the locator and the worlds used below are set up there.
        LevelWindowsTest::SetUp();
        Game::ServiceAssets assets;
        assets.stringSetting = [this](const std::string&) { return storage; };
        // Counts the saves, so a test can tell a changed inventory from a stored one.
        assets.saveStore = [this] { ++saves; };
        inventory = std::make_shared<Game::InventoryService>(assets);
        inventory->Init();
        Game::ServiceLocator::SetService(inventory);
        moveLock = std::make_shared<Game::MoveLockService>(moveLocked);
        Game::ServiceLocator::SetService(moveLock);
        // The interface is given as the template argument on purpose: left to deduction, the
        // service would be registered as OnePlayer, and a lookup by IPlayerSource would not find
        // it.
        Game::ServiceLocator::SetService<DunroFramework::IPlayerSource>(players);
        auto* fire = MorvaneFramework::ScriptableAssets::Current()
                         .Add<MorvaneFramework::Modules::Shop::Scripts::Data::TrailRewardPurchase>("FireTrailPurchase");
        fire->id.SetName("FireTrail");
        // The ad recorder is a system, so it joins an entity of world 0 before it is registered
        // there for the command. The fixture's own pointer keeps it readable for the tests.
        Core::Entity* logic = WorldAt(0)->GetEntityFromPool("Ads");
        logic->AddZemtSystem(ads);
        logic->Init();
        WorldAt(0)->AddGlobalReactCommand<Commands::ShowRewardedAdCommand>(ads.get());
    }
    void TearDown() override {
        engine.scene().Clear();  // the entries let go of their offers before the assets go
        // The asset set is shared by the whole process, so the purchase added in SetUp must not
        // stay for the next test.
        MorvaneFramework::ScriptableAssets::Reset();
        LevelWindowsTest::TearDown();
    }
    // One string per entry in shop order, such as "FireTrail BuyableReward", so a single
    // comparison covers names, order and states.
    std::vector<std::string> States(TrailShopWindow* shop) {
        std::vector<std::string> out;
        for (const auto& item : shop->Items()) out.push_back(item->TrailData()->name + " " + ToString(item->State()));
        return out;
    }
    // Renames the entry as a side effect, so that its path is unique. ItemPath(shop, 1, "White")
    // gives "UIRoot (Clone)/TrailShopPanel (Clone)/Content/White", to which callers add "/Apply"
    // or "/Reward". The index is not checked.
    std::string ItemPath(TrailShopWindow* shop, std::size_t index, const std::string& name) {
        shop->Items()[index]->gameObject()->SetName(name);
        return "UIRoot (Clone)/TrailShopPanel (Clone)/Content/" + name;
    }
    // The lock service writes the setting only in its update, so the value is read after one.
    // Reading moveLocked alone could give the state from before the last change.
    bool Locked() {
        moveLock->UpdateLocal();
        return moveLocked->GetValue();
    }

    std::shared_ptr<Game::SettingValue<std::string>> storage = std::make_shared<Game::SettingValue<std::string>>("");
    std::shared_ptr<Game::SettingValue<bool>> moveLocked = std::make_shared<Game::SettingValue<bool>>(false);
    std::shared_ptr<Game::InventoryService> inventory;
    std::shared_ptr<Game::MoveLockService> moveLock;
    std::shared_ptr<OnePlayer> players = std::make_shared<OnePlayer>();
    std::shared_ptr<RewardedAdRecorder> ads = std::make_shared<RewardedAdRecorder>();
    int saves = 0;
};

TEST_F(TrailShopTest, TheDefaultInventoryShowsAppliedBuyableRewardAndBought) {
    auto* shop = Open<TrailShopWindow>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(States(shop), (std::vector<std::string>{"NoTrail Applied", "WhiteTrail Bought", "FireTrail BuyableReward",
                                                      "RainbowTrail BuyableReward"}));
    // The "no trail" entry has no picture of its own: its trail icon is off and the separate none
    // icon is on. Being applied, it is covered by the curtain and cannot be applied again.
    TrailItem* none = shop->Items()[0].Get();
    EXPECT_TRUE(none->appliedCurtain->activeSelf());
    EXPECT_FALSE(none->applyButton->interactable());
    EXPECT_FALSE(none->trailIcon->gameObject()->activeSelf());
    EXPECT_TRUE(none->noneIcon->gameObject()->activeSelf());
    EXPECT_TRUE(shop->Items()[2]->buyRewardedButton->gameObject()->activeSelf());
    EXPECT_FALSE(shop->Items()[1]->buyRewardedButton->gameObject()->activeSelf());
}

TEST_F(TrailShopTest, ApplyingAndARewardedAdRedrawEveryEntry) {
    auto* shop = Open<TrailShopWindow>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Click(ItemPath(shop, 1, "White") + "/Apply"));
    // Only one trail is applied at a time, so the entry that loses the place goes back to Bought
    // and is redrawn too.
    EXPECT_EQ(States(shop)[0], "NoTrail Bought");
    EXPECT_EQ(States(shop)[1], "WhiteTrail Applied");
    EXPECT_EQ(saves, 0);  // the choice reaches the save with the next inventory save

    EXPECT_TRUE(Click(ItemPath(shop, 2, "Fire") + "/Reward"));
    // An ASSERT, because the lines below index the first request.
    ASSERT_EQ(ads->asked.size(), 1u);
    EXPECT_EQ(ads->asked[0].PlacementId, shop->Items()[2]->TrailData()->Purchase.ID);
    // The same recorded callback is called twice, first for an ad that ended early and then for a
    // finished one, without a second click.
    ads->asked[0].OnRewarded(false);  // closed early: nothing changes
    EXPECT_EQ(States(shop)[2], "FireTrail BuyableReward");
    // A finished ad gives the trail, applies it at once and saves: Fire turns to Applied, White
    // falls back to Bought, the inventory holds 1 of the purchase, and the save count goes from 0
    // to 1.
    ads->asked[0].OnRewarded(true);
    EXPECT_EQ(States(shop)[1], "WhiteTrail Bought");
    EXPECT_EQ(States(shop)[2], "FireTrail Applied");
    EXPECT_EQ(*inventory->Inventory().Trails.Find(shop->Items()[2]->TrailData()->Purchase.ID), 1);
    EXPECT_EQ(saves, 1);
}

TEST_F(TrailShopTest, TheMoveLockIsReleasedWhenTheShopDiesWithTheUIRoot) {
    Open<TrailShopWindow>();
    EXPECT_TRUE(Locked());
    factory.Cleanup();  // a level reset: no Close, no OnClose
    Frame();
    EXPECT_FALSE(Locked());
    // The setting could read false while a dead window still counted as a locker, so the number of
    // lockers is checked as well.
    EXPECT_EQ(moveLock->LockerCount(), 0u);
}

TEST_F(TrailShopTest, ClosingReleasesTheLockAndShowsTheWornTrailOnThePlayer) {
    // No level built: only the lock goes.
    Open<TrailShopWindow>()->Close();
    Frame();
    EXPECT_FALSE(Locked());

    engine::GameObject* player = engine::GameObject::Create("Player");
    auto* controller = player->AddComponent<Parkour::PlayerController>();
    engine::GameObject* trail = engine::GameObject::Create("Trail", player->transform());
    auto* renderer = trail->AddComponent<engine::TrailRenderer>();
    engine::Material material("Trail");
    renderer->SetSharedMaterial(&material);
    renderer->material();
    controller->Trails = player->AddComponent<Parkour::Trails>();
    controller->Trails->trailRenderer = trail->transform();
    // The trails get the configuration and the same inventory the shop writes to, which is how a
    // choice made in the window reaches the renderer.
    controller->Trails->Construct(&Game::ServiceLocator::Get<Game::ConfigService>(), inventory.get());
    // Set only now, after the part without a player. From here on the shop finds the controller
    // through the registered source.
    players->player = controller;

    auto* shop = Open<TrailShopWindow>();
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(Click(ItemPath(shop, 1, "White") + "/Apply"));
    // Switched off after the trail was applied and before the close, so that finding it on again
    // afterwards can only be the work of closing.
    renderer->enabled = false;
    shop->Close();
    Frame();
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(renderer->enabled);
    ASSERT_NE(renderer->material(), nullptr);
    // The material was created bare, so a gradient texture on it shows that the worn trail's look
    // was put on the player.
    EXPECT_NE(renderer->material()->GetTexture("_GradientTex"), nullptr);
}

}  // namespace
