// Currencies, the price button and counter, reward purchases, the shop's
// prices per rarity and the shop screen's pages.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/shop/Shop.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/driver/Engine.h"
#include "engine/ui/UI.h"
#include "game/data/InventoryService.h"
#include "game/services/ServiceLocator.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Gives each test two empty currencies, coins and gems, whose balances are plain variables that a
// test can set directly.
class CurrencyTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        game.emplace();
        UseSaver<EditorSaver>();
        coins = Currency("Coins", 0);
        gems = Currency("Gems", 0);
    }
    void TearDown() override {
        Game::ServiceLocator::Reset();
        game.reset();
        ScriptableFixture::TearDown();
    }
    // A currency is made of two assets: the definition and a separate variable holding the
    // balance. The variable's name, such as "CoinsAmount", matters because the loading test looks
    // it up by that name.
    CurrencyDefinition* Currency(const std::string& name, int balance) {
        auto& assets = ScriptableAssets::Current();
        auto* amount = assets.Add<IntVariable>(name + "Amount");
        amount->SetValue(balance);
        auto* definition = assets.Add<CurrencyDefinition>(name);
        definition->playerAmount = amount;
        definition->icon = name + "Icon";
        return definition;
    }
    // Bundles the parts of one price button with counters for its two outcomes. The components
    // belong to their game objects, so the pointers here own nothing.
    struct Button {
        UICurrencyBuyButton* price = nullptr;
        engine::Button* button = nullptr;
        engine::Image* background = nullptr;
        engine::Image* icon = nullptr;
        engine::TextLabel* label = nullptr;
        int successes = 0, failures = 0;
    };
    // The usual layout: the price behaviour sits on the button's own object.
    std::unique_ptr<Button> MakeButton() {
        // Allocated on the heap because the handlers below keep its address. A button returned by
        // value could end up elsewhere and leave them counting into a dead object; for the same
        // reason the result must live as long as the button is clicked.
        auto b = std::make_unique<Button>();
        auto* root = engine::RectTransform::Create("Buy");
        b->button = root->gameObject()->AddComponent<engine::Button>();
        b->background = root->gameObject()->AddComponent<engine::Image>();
        b->icon = engine::RectTransform::Create("Icon", root)->gameObject()->AddComponent<engine::Image>();
        b->label = engine::RectTransform::Create("Price", root)->gameObject()->AddComponent<engine::TextLabel>();
        // The price behaviour is not handed the clickable button; it works with the one already
        // present on its own object.
        b->price = root->gameObject()->AddComponent<UICurrencyBuyButton>();
        b->price->background = b->background;
        b->price->icon = b->icon;
        b->price->textMesh = b->label;
        b->price->enoughMoneySprite = "Enough";
        b->price->notEnoughMoneySprite = "NotEnough";
        b->price->OnBuySuccess.Subscribe([raw = b.get()] { ++raw->successes; });
        b->price->OnBuyFailed.Subscribe([raw = b.get()] { ++raw->failures; });
        return b;
    }
    // An image without a sprite gives an empty key, so a comparison fails cleanly instead of
    // reading through null.
    static std::string Sprite(engine::Image* image) { return image->sprite() ? image->sprite()->key : ""; }

    std::optional<engine::Engine> game;
    CurrencyDefinition* coins = nullptr;
    CurrencyDefinition* gems = nullptr;
};

TEST_F(CurrencyTest, AddingCurrencyHasNoLowerBound) {
    AddCurrencyScriptableAction add;
    add.definition = coins;
    add.value = 7;
    add.Invoke();
    EXPECT_EQ(coins->Balance(), 7);
    add.value = -10;
    add.Invoke();
    // The action adds without clamping: 7 - 10 leaves -3. A caller that must not go below zero has
    // to check the balance beforehand.
    EXPECT_EQ(coins->Balance(), -3);
}

TEST_F(CurrencyTest, AnExchangeIsAllOrNothing) {
    struct Case {
        int gems, coinsBefore;
        int gemsAfter, coinsAfter;
    };
    // 5 gems buy 50 coins.
    for (const Case& c : {Case{5, 1, 0, 51}, Case{6, 0, 1, 50}, Case{4, 2, 4, 2}}) {
        // Both balances are set anew for each case. With 5 gems the price is met exactly, 6 leaves
        // 1 over, and with 4 both sides stay as they were, so a failed exchange neither takes nor
        // gives.
        gems->playerAmount->SetValue(c.gems);
        coins->playerAmount->SetValue(c.coinsBefore);
        CurrencyExchange exchange;
        exchange.sourceDefinition = gems;
        exchange.sourceAmount = 5;
        exchange.targetDefinition = coins;
        exchange.targetAmount = 50;
        exchange.Invoke();
        EXPECT_EQ(gems->Balance(), c.gemsAfter) << c.gems;
        EXPECT_EQ(coins->Balance(), c.coinsAfter) << c.gems;
    }
}

TEST_F(CurrencyTest, APriceOfTenSucceedsWithTenAndFailsWithNineChangingNothing) {
    auto b = MakeButton();
    coins->playerAmount->SetValue(10);
    b->price->Activate(10, coins);
    EXPECT_EQ(b->label->text(), "10");
    EXPECT_EQ(Sprite(b->icon), "CoinsIcon");
    EXPECT_EQ(Sprite(b->background), "Enough");
    // A balance equal to the price is enough: 10 - 10 leaves 0 and counts as a success.
    b->button->onClick.Invoke();
    EXPECT_EQ(b->successes, 1);
    EXPECT_EQ(coins->Balance(), 0);
    // The balance change alone turns the background.
    EXPECT_EQ(Sprite(b->background), "NotEnough");

    // There is no new Activate between these changes, so the background follows the balance
    // through the subscription: 9 stays short of 10, and 12 further down covers it.
    coins->playerAmount->SetValue(9);
    EXPECT_EQ(Sprite(b->background), "NotEnough");
    b->button->onClick.Invoke();
    EXPECT_EQ(b->failures, 1);
    EXPECT_EQ(b->successes, 1);
    EXPECT_EQ(coins->Balance(), 9);
    coins->playerAmount->SetValue(12);
    EXPECT_EQ(Sprite(b->background), "Enough");
}

TEST_F(CurrencyTest, ThePriceLabelChangesOnlyWithThePriceAndTheSubscriptionFollowsTheCurrency) {
    auto b = MakeButton();
    b->label->SetText("authored");
    b->price->Activate(0, coins);  // 0 is the cached price already
    // The label is written when the price differs from the cached one. The cache starts at 0, so
    // activating with 0 leaves the text as it was set in the scene.
    EXPECT_EQ(b->label->text(), "authored");
    b->price->Activate(25, coins);
    b->label->SetText("touched");
    b->price->Activate(25, nullptr);  // keeps the currency
    // The same price again does not touch the label, even though someone else changed its text in
    // between.
    EXPECT_EQ(b->label->text(), "touched");
    EXPECT_EQ(b->price->currency, coins);
    EXPECT_EQ(coins->playerAmount->OnValueChanged.SubscriberCount(), 1u) << "subscribed once however often activated";

    b->price->Activate(25, gems);
    // Changing the currency moves the subscription. If the old one stayed, a change in coins would
    // repaint a button that is priced in gems.
    EXPECT_EQ(coins->playerAmount->OnValueChanged.SubscriberCount(), 0u);
    EXPECT_EQ(gems->playerAmount->OnValueChanged.SubscriberCount(), 1u);
    EXPECT_EQ(Sprite(b->icon), "GemsIcon");
    // 30 gems cover the price of 25 that was carried over to the new currency.
    gems->playerAmount->SetValue(30);
    EXPECT_EQ(Sprite(b->background), "Enough");
    coins->playerAmount->SetValue(0);  // no longer heard
    EXPECT_EQ(Sprite(b->background), "Enough");
}

TEST_F(CurrencyTest, ADeactivatedButtonHidesStopsListeningAndKeepsItsPrice) {
    auto b = MakeButton();
    coins->playerAmount->SetValue(100);
    b->price->Activate(40, coins);
    b->price->Deactivate();
    EXPECT_FALSE(b->button->gameObject()->activeSelf());
    EXPECT_EQ(coins->playerAmount->OnValueChanged.SubscriberCount(), 0u);
    // The click is invoked directly, past the hidden object, to show that the price behaviour
    // itself has stopped listening and takes no money.
    b->button->onClick.Invoke();
    EXPECT_EQ(coins->Balance(), 100);
    EXPECT_EQ(b->price->cachedPrice, 40);
    b->price->Activate(40, nullptr);  // shown again: enabled, so it hears clicks again
    b->button->onClick.Invoke();
    // 100 - 40 = 60: one purchase went through, so the click on the hidden button left no trace.
    EXPECT_EQ(coins->Balance(), 60);
    EXPECT_EQ(b->successes, 1);
}

TEST_F(CurrencyTest, TheCounterShowsTheBalanceWhileEnabled) {
    auto* rt = engine::RectTransform::Create("Counter");
    auto* label = rt->gameObject()->AddComponent<engine::TextLabel>();
    // Switched off before the counter is added, so the counter is not enabled without a
    // definition. It writes to the label on its own object.
    rt->gameObject()->SetActive(false);
    auto* counter = rt->gameObject()->AddComponent<UICurrencyCounter>();
    counter->definition = coins;
    coins->playerAmount->SetValue(42);
    rt->gameObject()->SetActive(true);
    // Enabling shows the current balance at once and does not wait for the next change.
    EXPECT_EQ(label->text(), "42");
    coins->playerAmount->SetValue(43);
    EXPECT_EQ(label->text(), "43");
    rt->gameObject()->SetActive(false);
    coins->playerAmount->SetValue(44);
    // The change to 44 came while the counter was off, so the label still shows the last balance
    // it heard.
    EXPECT_EQ(label->text(), "43");
}

TEST_F(CurrencyTest, ADefinitionNeedsItsBalanceVariable) {
    CurrencyDefinition definition;
    // A definition without a balance variable is refused while loading, which reports the faulty
    // content early and not at the first purchase.
    EXPECT_THROW(definition.ReadFields(nlohmann::json{{"icon", "x"}}, ScriptableAssets::Current(), "Scriptable/X.json"),
                 ZEMTFramework::Engine::ContentError);
    definition.ReadFields(nlohmann::json{{"playerAmount", "CoinsAmount"}, {"backgroundColor", {1, 0.5, 0}}},
                          ScriptableAssets::Current(), "Scriptable/X.json");
    // The field holds an asset name, and reading resolves it to the very variable the coins use,
    // so both definitions share one balance.
    EXPECT_EQ(definition.playerAmount, coins->playerAmount);
    // A colour given with three components gets an alpha of 1.
    EXPECT_EQ(definition.backgroundColor, (engine::Color{1.f, 0.5f, 0.f, 1.f}));
}

// ---- Reward purchases ----

class TrailPurchaseTest : public CurrencyTest {
protected:
    void SetUp() override {
        CurrencyTest::SetUp();
        storage = std::make_shared<Game::SettingValue<std::string>>("");
        Game::ServiceAssets assets;
        // Whatever key the inventory asks for, it gets this one setting, so the test can read back
        // what was written.
        assets.stringSetting = [this](const std::string&) { return storage; };
        assets.saveStore = [this] { ++saves; };
        inventory = std::make_shared<Game::InventoryService>(assets);
        // Init comes after the storage and save hooks are set, since the service works through
        // them. The service is not registered here: each test does that itself, and one leaves it
        // out on purpose.
        inventory->Init();
        purchase.id.SetName("FireTrail");
        purchase.OnPurchased.Subscribe([this] { ++purchased; });
    }
    std::shared_ptr<Game::SettingValue<std::string>> storage;
    std::shared_ptr<Game::InventoryService> inventory;
    Modules::Shop::Scripts::Data::TrailRewardPurchase purchase;
    int saves = 0, purchased = 0;
};

TEST_F(TrailPurchaseTest, ATrailOwnedTwiceIsOwnedThriceWornAndSaved) {
    Game::ServiceLocator::SetService(inventory);
    const int id = purchase.ID();
    // Starts with two owned trails, to show that a purchase adds to the count instead of setting
    // it to 1.
    inventory->Inventory().Trails.Set(id, 2);
    purchase.OnRewarded(true);
    EXPECT_EQ(*inventory->Inventory().Trails.Find(id), 3);
    EXPECT_EQ(inventory->Inventory().AppliedItems.Trail, id);
    EXPECT_EQ(saves, 1);
    // The stored text must already hold the trail's id, so the save counted above was not made
    // with old contents.
    EXPECT_NE(storage->GetValue().find(std::to_string(id)), std::string::npos);
    EXPECT_EQ(purchased, 1);
}

TEST_F(TrailPurchaseTest, OnlyACompletedAdOrTheItemsOwnIdGrants) {
    Game::ServiceLocator::SetService(inventory);
    purchase.OnRewarded(false);
    // The string is built explicitly: with a choice between bool and std::string, a bare literal
    // would turn into the bool true and grant the trail.
    purchase.OnRewarded(std::string("12345"));
    EXPECT_EQ(purchased, 0);
    // An item that was not granted has no entry at all, so the lookup gives null and not a count
    // of 0.
    EXPECT_EQ(inventory->Inventory().Trails.Find(purchase.ID()), nullptr);
    purchase.OnRewarded(std::to_string(purchase.ID()));
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(*inventory->Inventory().Trails.Find(purchase.ID()), 1);
}

TEST_F(TrailPurchaseTest, WithoutAnInventoryNothingIsReportedAsPurchased) {
    // The ad counts as completed here, so the missing inventory is the one thing that stops the
    // purchase. Reporting it anyway would tell listeners of an item nobody received.
    purchase.OnRewarded(true);
    EXPECT_EQ(purchased, 0);
    EXPECT_TRUE(Logged("no inventory service"));
}

// ---- Shop configuration ----

TEST_F(CurrencyTest, TheShopConfigReadsPricesAndCurrenciesByRarityName) {
    ShopConfig config;
    config.ReadFields(nlohmann::json::parse(R"({"randomSkinCurrencyMap": {"COMMON": "Coins", "LEGENDARY": "Gems"},
                                               "randomSkinPriceMap": {"COMMON": 100, "LEGENDARY": 5}})"),
                      ScriptableAssets::Current(), "Scriptable/ShopConfig.json");
    EXPECT_EQ(config.CurrencyFor(Rarity::COMMON), coins);
    EXPECT_EQ(config.CurrencyFor(Rarity::LEGENDARY), gems);
    // A rarity left out of the map is allowed and gives no currency; likewise a missing price
    // makes TryGetPrice return false. Callers have to handle both.
    EXPECT_EQ(config.CurrencyFor(Rarity::EPIC), nullptr);
    int price = 0;
    EXPECT_TRUE(config.TryGetPrice(Rarity::LEGENDARY, price));
    EXPECT_EQ(price, 5);
    EXPECT_FALSE(config.TryGetPrice(Rarity::RARE, price));

    // The three faults are an unknown rarity name, a negative price and a currency that is not
    // among the assets. Each must stop the load.
    for (const char* bad : {R"({"randomSkinPriceMap": {"MYTHIC": 1}})", R"({"randomSkinPriceMap": {"RARE": -1}})",
                            R"({"randomSkinCurrencyMap": {"RARE": "Nothing"}})"}) {
        // A fresh config for each case, so that nothing read from an earlier one can influence the
        // result.
        ShopConfig wrong;
        EXPECT_THROW(wrong.ReadFields(nlohmann::json::parse(bad), ScriptableAssets::Current(), "S.json"),
                     ZEMTFramework::Engine::ContentError)
            << bad;
    }
}

// ---- The shop screen ----

class ShopScreenTest : public CurrencyTest {
protected:
    void SetUp() override {
        CurrencyTest::SetUp();
        auto& assets = ScriptableAssets::Current();
        selected = assets.Add<IntVariable>("ShopSelectedPage");
        openCurrency = assets.Add<VoidEventChannel>("OpenCurrencyScreen");
        auto* view = engine::RectTransform::Create("Pages");
        view->SetSizeDelta({100.f, 100.f});
        auto* content = engine::RectTransform::Create("Content", view);
        // The content is five times as wide as the 100 unit view, one view width for each of the
        // five pages.
        content->SetSizeDelta({500.f, 100.f});
        for (int i = 0; i < 5; ++i) engine::RectTransform::Create("Page" + std::to_string(i), content);
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        // The pager is added last, when the scroll area already has its content and the pages
        // exist to be counted.
        pager = view->gameObject()->AddComponent<HorizontalScrollSnap>();

        auto* screenObject = engine::RectTransform::Create("Shop");
        screenObject->gameObject()->SetActive(false);
        screen = screenObject->gameObject()->AddComponent<UIShopScreen>();
        screen->selectedPage = selected;
        screen->openCurrencyScreenEvent = openCurrency;
        screen->snap = pager;
        // Activating wakes the screen with all its references set, and the Close that follows
        // brings it to the state the tests start from: closed, but already listening.
        screenObject->gameObject()->SetActive(true);
        screen->Close();
    }
    IntVariable* selected = nullptr;
    VoidEventChannel* openCurrency = nullptr;
    HorizontalScrollSnap* pager = nullptr;
    UIShopScreen* screen = nullptr;
};

TEST_F(ShopScreenTest, TheCurrencyEventOpensOnTheCurrencyPageAndClosingGoesBackToTheFirst) {
    EXPECT_EQ(pager->PageCount(), 5);
    // The event chooses the page and does not open the screen; the choice waits in the variable
    // until the next Open.
    openCurrency->Invoke();  // while the screen is closed
    EXPECT_EQ(selected->Value(), 3);
    EXPECT_EQ(screen->currentPage, 3);
    pager->GoToScreen(1);  // the player swiped meanwhile
    screen->Open();
    // Open goes back to the remembered page 3, although the pager itself stood on page 1.
    EXPECT_EQ(pager->CurrentPage(), 3);
    screen->Close();
    EXPECT_TRUE(Logged("UISHOP close"));
    // Closing resets the shared variable, the screen's own page and the pager together, so a later
    // plain opening starts on the first page.
    EXPECT_EQ(selected->Value(), 0);
    EXPECT_EQ(screen->currentPage, 0);
    EXPECT_EQ(pager->CurrentPage(), 0);
}

TEST_F(ShopScreenTest, ADestroyedScreenNoLongerFollowsThePage) {
    engine::Object::Destroy(screen->gameObject());
    // The destroyed screen drops its subscriptions by the time this frame has run, hence the
    // checks come after it.
    game->RunFrame(0.02f);
    EXPECT_EQ(selected->OnValueChanged.SubscriberCount(), 0u);
    EXPECT_EQ(openCurrency->ListenerCount(), 0u);
    openCurrency->Invoke();
    // The pager sits on an object of its own and survives the screen. That it stays on page 0
    // shows that nothing passes the variable on to it any more.
    selected->SetValue(2);
    EXPECT_EQ(selected->Value(), 2);
    EXPECT_EQ(pager->CurrentPage(), 0);
}

}  // namespace
