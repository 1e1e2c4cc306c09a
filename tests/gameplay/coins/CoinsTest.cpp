// The course coin pays once to the player, and the gem coins a collector on
// the player pulls in and collects.
#include <gtest/gtest.h>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/physics/Colliders.h"
#include "engine/render-state/Rendering.h"
#include "gameplay/coins/Coins.h"
#include "support/GameplayTestKit.h"

namespace {

using MorvaneFramework::ScriptableAssets;
using Parkour::GemCoin;
using Parkour::PlayerCoinCollector;

class CoinsTest : public TestSupport::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        auto& assets = ScriptableAssets::Current();
        balance = assets.Add<MorvaneFramework::IntVariable>("CoinsAmount");
        coins = assets.Add<MorvaneFramework::CurrencyDefinition>("Coins");
        // A coin knows only its currency. The payment reaches the balance through this link.
        coins->playerAmount = balance;
        collectedInPart = assets.Add<MorvaneFramework::IntVariable>("CoinCollectedCount");
        collectedChannel = assets.Add<MorvaneFramework::VoidEventChannel>("OnCoinCollected");
        collectedChannel->AddListener([this] { ++raised; });
    }
    // The coin has no collider, as the tests call OnTriggerEnter themselves. The amount of 2 tells
    // a payment apart from a count of coins, and a double payment would show as 4.
    Parkour::Coin* CourseCoin() {
        engine::GameObject* go = engine::GameObject::Create("CourseCoin");
        auto* coin = go->AddComponent<Parkour::Coin>();
        coin->currency = coins;
        coin->amount = 2;
        coin->collectedVariable = collectedInPart;
        coin->onCoinCollected = collectedChannel;
        return coin;
    }
    // Bot and player differ by name and tag alone, and the tag is what decides whether the coin
    // pays.
    engine::Collider* Body(const char* name, const char* tag) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetTag(tag);
        return go->AddComponent<engine::BoxCollider>();
    }

    MorvaneFramework::IntVariable* balance = nullptr;
    MorvaneFramework::CurrencyDefinition* coins = nullptr;
    MorvaneFramework::IntVariable* collectedInPart = nullptr;
    MorvaneFramework::VoidEventChannel* collectedChannel = nullptr;
    int raised = 0;
};

TEST_F(CoinsTest, ACourseCoinTouchedTwiceInOneStepPaysOnceAndOnlyThePlayer) {
    Parkour::Coin* coin = CourseCoin();
    engine::Collider* bot = Body("Bot", "Untagged");
    engine::Collider* player = Body("Player", "Player");
    coin->OnTriggerEnter(*bot);
    EXPECT_EQ(balance->Value(), 0);
    coin->OnTriggerEnter(*player);
    // No frame has run since the first touch, so the coin still exists and gets the second call.
    // It has to remember that it was collected, or the balance would be 4.
    coin->OnTriggerEnter(*player);
    EXPECT_EQ(balance->Value(), 2);
    // The counter for the part grows by the coin's amount, not by one for each coin.
    EXPECT_EQ(collectedInPart->Value(), 2);
    EXPECT_EQ(raised, 1);
    // Taken while the coin is alive; after the frame the raw pointer must not be used.
    engine::Handle<Parkour::Coin> handle = coin;
    Frames(1);
    EXPECT_FALSE(handle) << "the coin is gone after its frame";
}

class GemCoinsTest : public CoinsTest {
protected:
    void SetUp() override {
        CoinsTest::SetUp();
        gems = ScriptableAssets::Current().Add<MorvaneFramework::IntVariable>("GemsAmount");
        engine::GameObject* player = engine::GameObject::Create("Player");
        // The point sits at the player's origin, so a gem's x position is also its distance to go.
        point = engine::GameObject::Create("CollectPoint", player->transform())->transform();
        vfx = player->AddComponent<engine::ParticleSystem>();
        // Played first, so that the check for a stopped effect can fail if the collector's Awake
        // does not stop it.
        vfx->Play();
        collector = player->AddComponent<PlayerCoinCollector>();
        collector->collectVFX = vfx;
        collector->collectPoint = point;
        collector->collectDistance = 0.5f;
        collector->Awake();  // the references are set after the object woke
    }
    GemCoin* Gem(glm::vec3 at) {
        engine::GameObject* go = engine::GameObject::Create("Gem");
        go->transform()->SetPosition(at);
        auto* coin = go->AddComponent<GemCoin>();
        // The tests hand this collider to the collector, which has to find its way from it to the
        // coin. The visual is a separate child, so it can be destroyed while the coin object
        // stays.
        coin->grabCollider = go->AddComponent<engine::SphereCollider>();
        coin->visual = engine::GameObject::Create("Visual", go->transform());
        coin->gemsAmount = gems;
        coin->amount = 5;
        coin->movingSpeed = 10.f;  // 0.2 a frame of 0.02 s
        coin->OnCoinCollected.Subscribe([this] { ++collectedEvents; });
        return coin;
    }
    MorvaneFramework::IntVariable* gems = nullptr;
    engine::Transform* point = nullptr;
    engine::ParticleSystem* vfx = nullptr;
    PlayerCoinCollector* collector = nullptr;
    int collectedEvents = 0;
};

TEST_F(GemCoinsTest, AHookedGemFliesToTheCollectPointAndIsCollectedOnce) {
    EXPECT_FALSE(vfx->isPlaying()) << "the collector stops its effect when created";
    GemCoin* gem = Gem({2.f, 0.f, 0.f});
    collector->OnTriggerEnter(*gem->grabCollider.Get());
    // A gem that is on its way must not be listed twice, or it could be moved and paid twice.
    collector->OnTriggerEnter(*gem->grabCollider.Get());  // hooked already
    EXPECT_EQ(collector->hookedCoins.size(), 1u);
    EXPECT_TRUE(gem->movingToPlayer);
    Frames(5);  // 1 unit in 5 frames: still 1 away
    // Five steps of 0.2 take it from 2 to 1, still outside the collect distance of 0.5.
    EXPECT_NEAR(gem->transform()->position().x, 1.f, 1e-4f);
    EXPECT_EQ(gems->Value(), 0);
    // The unit that is left needs five of these ten frames. The other five would show an overshoot
    // or a second payment.
    Frames(10);
    EXPECT_EQ(gem->transform()->position(), point->position()) << "reaches the point exactly, no overshoot";
    EXPECT_EQ(gems->Value(), 5);
    EXPECT_EQ(collectedEvents, 1);
    EXPECT_TRUE(collector->hookedCoins.empty());
    EXPECT_TRUE(vfx->isPlaying());
    // With the collider off, the coin object that remains cannot be hooked again.
    EXPECT_FALSE(gem->grabCollider->enabled());
    EXPECT_FALSE(gem->visual) << "the visual goes, the coin object stays";
    EXPECT_TRUE(engine::Object::IsAlive(gem->gameObject()));
}

TEST_F(GemCoinsTest, AGemDestroyedOnTheWayIsForgotten) {
    GemCoin* gem = Gem({3.f, 0.f, 0.f});
    collector->OnTriggerEnter(*gem->grabCollider.Get());
    engine::Object::Destroy(gem->gameObject());
    // The gem would need far more than two frames for its 3 units, so it is destroyed on the way.
    // The collector has to drop the dead entry from its list without paying for it.
    Frames(2);
    EXPECT_TRUE(collector->hookedCoins.empty());
    EXPECT_EQ(gems->Value(), 0);
}

}  // namespace
