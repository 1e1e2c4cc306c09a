// The player's trail shows the worn trail's gradient or hides for the empty
// trail and an unknown id; the hint line leads to the nearest own part on the
// ground, or to the finish, and goes when its part goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MorvaneFramework/channels/EventChannels.h"
#include "engine/app/Application.h"
#include "engine/render-state/LineRenderer.h"
#include "engine/render-state/Material.h"
#include "game/data/ConfigService.h"
#include "game/data/InventoryService.h"
#include "game/services/SettingVariable.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/body/BodyPartOnGround.h"
#include "gameplay/player/body/PlayerHints.h"
#include "support/GameplayTestKit.h"

namespace {

using namespace Parkour;

// Fixture with a player whose child carries the trail renderer. The config comes from the bundled
// data and the inventory from one in-memory setting, so a test picks a trail by writing its id
// into the inventory and calling UpdateTrail() by hand.
class TrailsTest : public TestSupport::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Set before config.Init(), so that the trails looked up by id are the bundled ones.
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        config.Init();
        Game::ServiceAssets assets;
        // The name asked for is ignored: whichever setting the service wants, it gets this same
        // object. Nothing is read from or written to disk.
        assets.stringSetting = [this](const std::string&) { return storage; };
        assets.saveStore = [] {};
        inventory = std::make_unique<Game::InventoryService>(assets);
        inventory->Init();
        engine::GameObject* player = engine::GameObject::Create("Player");
        engine::GameObject* trail = engine::GameObject::Create("Trail", player->transform());
        renderer = trail->AddComponent<engine::TrailRenderer>();
        engine::Material material("Trail");
        // The material is a local that ends with SetUp, so the material() call below has to come
        // before that: it gives the renderer the copy that later carries the gradient.
        renderer->SetSharedMaterial(&material);
        renderer->material();  // its own copy, as the content gives it
        trails = player->AddComponent<Trails>();
        trails->trailRenderer = trail->transform();
        trails->Construct(&config, inventory.get());
    }
    std::shared_ptr<Game::SettingValue<std::string>> storage = std::make_shared<Game::SettingValue<std::string>>("");
    Game::ConfigService config;
    std::unique_ptr<Game::InventoryService> inventory;
    engine::TrailRenderer* renderer = nullptr;
    Trails* trails = nullptr;
};

TEST_F(TrailsTest, TheWornTrailShowsItsGradientAndTheEmptyOrAnUnknownOneHides) {
    struct Case {
        int applied;
        bool shown;
    };
    for (const Case& c :
         {Case{1685872459, true}, Case{Game::InventoryService::NoTrailId, false}, Case{424242, false}}) {
        SCOPED_TRACE(c.applied);
        // Starts from the opposite of the expected state, so a call that leaves the renderer alone
        // fails in every case.
        renderer->enabled = !c.shown;
        inventory->Inventory().AppliedItems.Trail = c.applied;
        trails->UpdateTrail();
        EXPECT_EQ(renderer->enabled, c.shown);
    }
    // The loop ended on the unknown id with the trail hidden, so the known one is put on again
    // before its texture is read.
    inventory->Inventory().AppliedItems.Trail = 1685872459;  // FireTrail
    trails->UpdateTrail();
    engine::Material* material = renderer->material();
    ASSERT_NE(material, nullptr);
    engine::Texture2D* gradient = material->GetTexture("_GradientTex");
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->width(), 128);
    // FireTrail: orange fading out, its alpha halved.
    EXPECT_NEAR(gradient->uploadedPixels().front().a, 0.5f, 1.f / 255.f);
    // Both tolerances are one step of an 8-bit channel. Half alpha has no exact byte: 127/255 is
    // 0.498 and 128/255 is 0.502, and either one passes.
    EXPECT_NEAR(gradient->uploadedPixels().back().a, 0.f, 1.f / 255.f);
}

// Holds handles and returns a copy of the list. A destroyed part is not taken out, so the reader
// meets an empty handle in its place.
struct PartsOnGround : IPlayerPartsOnGround {
    std::vector<engine::Handle<BodyPartOnGround>> parts;
    std::vector<engine::Handle<BodyPartOnGround>> PlayerPartsOnGround() const override { return parts; }
};

// Fixture with a player at the origin, the two channels that switch the hint on and off, and a
// finish 50 units ahead. Parts are added per test through PartAt().
class PlayerHintsTest : public TestSupport::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        engine::GameObject* player = engine::GameObject::Create("Player");
        // Kept inactive until the links and channels are set, so that the components wake with
        // them in place.
        player->SetActive(false);
        body = player->AddComponent<Body>();
        hints = player->AddComponent<PlayerHints>();
        hints->body = body;
        hints->hintVerticalOffset = 2.f;
        hints->hintActivated = &activated;
        hints->hintDisabled = &disabled;
        engine::GameObject* line = engine::GameObject::Create("HintLine", player->transform());
        line->SetActive(false);
        hints->lineRendererPrefab = line->AddComponent<engine::LineRenderer>();
        player->SetActive(true);
        hints->Construct(&ground, finish);
    }
    BodyPartOnGround* PartAt(const glm::vec3& at) {
        engine::GameObject* go = engine::GameObject::Create("Part");
        go->transform()->SetPosition(at);
        auto* part = go->AddComponent<BodyPartOnGround>();
        ground.parts.emplace_back(part);
        return part;
    }

    MorvaneFramework::VoidEventChannel activated, disabled;
    PartsOnGround ground;
    const glm::vec3 finish{0, 0, 50};
    Body* body = nullptr;
    PlayerHints* hints = nullptr;
};

// The parts lie 9, 3 and 3 units from the player, so both the distance and the tie are decided
// here.
TEST_F(PlayerHintsTest, TheLineLeadsToTheNearestPartAndGoesWithIt) {
    // The line exists before a hint is asked for; it is merely disabled.
    ASSERT_NE(hints->Line(), nullptr);
    EXPECT_FALSE(hints->Line()->enabled);
    EXPECT_EQ(hints->Line()->transform()->parent(), nullptr);  // does not move with the player
    PartAt({0, 0, 9});
    BodyPartOnGround* nearest = PartAt({3, 0, 0});
    PartAt({0, 0, -3});  // as near: the earlier one stays

    activated.Invoke();
    EXPECT_TRUE(hints->IsEnabled());
    EXPECT_FALSE(hints->HintsToFinishPoint());
    EXPECT_EQ(hints->HintedPart(), nearest);
    EXPECT_TRUE(hints->Line()->enabled);
    Frames(1);
    // The vertical offset of 2 lifts the player's end of the line, from (0, 0, 0) to (0, 2, 0).
    // The far end is the part's own position, not lifted.
    EXPECT_EQ(hints->Line()->GetPosition(0), glm::vec3(0, 2, 0));
    EXPECT_EQ(hints->Line()->GetPosition(1), glm::vec3(3, 0, 0));

    engine::Object::Destroy(nearest->gameObject());
    Frames(2);
    // Two parts are still on the ground at 9 and 3 units, yet the hint does not pass on to them.
    // It switches off with the part it led to.
    EXPECT_FALSE(hints->IsEnabled());
    EXPECT_FALSE(hints->Line()->enabled);
}

TEST_F(PlayerHintsTest, WithNoPartLeftTheLineLeadsToTheFinishUntilDisabled) {
    activated.Invoke();
    EXPECT_TRUE(hints->HintsToFinishPoint());
    Frames(1);
    EXPECT_EQ(hints->Line()->GetPosition(1), finish);
    disabled.Invoke();
    EXPECT_FALSE(hints->IsEnabled());
    EXPECT_FALSE(hints->Line()->enabled);

    // Destroyed, the hint stops listening and takes its line along.
    engine::Handle<engine::LineRenderer> line = hints->Line();
    // The handle to the line was taken first because hints is gone after this. The line has no
    // parent, so it does not go with the player by itself: the component has to destroy it.
    engine::Object::Destroy(hints->gameObject());
    Frames(1);
    EXPECT_FALSE(line);
    // A listener left behind would be called on a destroyed component at the next Invoke().
    EXPECT_EQ(activated.ListenerCount(), 0u);
}

}  // namespace
