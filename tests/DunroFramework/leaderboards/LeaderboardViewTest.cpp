// The leaderboard table over the leaderboard services: rows are numbered
// when built and filled on each fetch; rows past the service's items are
// emptied, keep their places and their default colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DunroFramework/leaderboards/LeaderboardView.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Application.h"
#include "engine/driver/Engine.h"
#include "game/services/DescriptionsContent.h"
#include "game/services/ServiceLocator.h"
#include "support/ScratchFolder.h"

namespace {

using namespace Game;

// A row template is put together in code, a leaderboard service is registered, and the labels and
// colours of the rows the view made from them are read back. The view finds its service through
// the ServiceLocator and fetches as soon as it is switched on, so a service must be registered
// before MakeView is called. Each later switch-on fetches again into the same rows. The last test
// leaves the view aside and reads a service from its JSON description. The four colours all
// differ, so a mixed-up pair shows.
const engine::Color kInner{0.1f, 0.2f, 0.3f, 1.f}, kOuter{0.4f, 0.5f, 0.6f, 1.f};
const engine::Color kPlayerInner{1.f, 0.f, 0.f, 1.f}, kPlayerOuter{0.f, 1.f, 0.f, 1.f};

// Owns the engine and the row template. Services are left to each test, since the view needs its
// own choice in place before it is made.
class LeaderboardViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        row = engine::GameObject::CreateTemplate("Row");
        auto* item = row->AddComponent<Game::LeaderboardTableItem>();
        item->nameMesh = row->CreateChild("Name")->AddComponent<engine::TextLabel>();
        item->scoreMesh = row->CreateChild("Score")->AddComponent<engine::TextLabel>();
        item->placeMesh = row->CreateChild("Place")->AddComponent<engine::TextLabel>();
        // The localizer sits on the name label's object and writes into that label. A row
        // therefore shows either a plain name with the localizer off or a translated term with it
        // on.
        item->localize = item->nameMesh->gameObject()->AddComponent<LocalizedText>();
        item->localize->target = item->nameMesh.Get();
        item->inner = row->CreateChild("Inner")->AddComponent<engine::Image>();
        item->outer = row->CreateChild("Outer")->AddComponent<engine::Image>();
        item->inner->color = kInner;
        item->outer->color = kOuter;
        item->playerInnerColor = kPlayerInner;
        item->playerOuterColor = kPlayerOuter;
        item->anonimPlayerTerm = "Anonymous";
        item->PlayerTerm = "You";
    }
    void TearDown() override {
        // The scene is cleared before the services are reset, so the views go away while the
        // service they listen to is still registered.
        engine.scene().Clear();
        ServiceLocator::Reset();
    }

    LeaderboardView* MakeView() {
        auto* object = engine::GameObject::Create("Leaderboard");
        // The object is kept inactive while the component is added and its fields are set.
        // Otherwise the view would start without a row template or a parent.
        object->SetActive(false);
        auto* view = object->AddComponent<LeaderboardView>();
        view->tableItem = row.get();
        view->layoutParent = engine::GameObject::Create("Layout", object->transform())->transform();
        // This builds the rows and runs the first fetch, so the view is filled when MakeView
        // returns.
        object->SetActive(true);
        return view;
    }
    // Scores fall by one from 99, so the rows arrive already ranked: Rows(3) gives P1 with 99, P2
    // with 98 and P3 with 97.
    static std::vector<LeaderboardItemData> Rows(int n) {
        std::vector<LeaderboardItemData> rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back({.id = i, .score = 100 - i, .name = "P" + std::to_string(i), .position = i});
        return rows;
    }
    static std::string Text(const engine::Handle<engine::TextLabel>& label) { return label->text(); }

    // Declared before `row`, so it is destroyed after it and the template never outlives the
    // engine.
    engine::Engine engine;
    std::unique_ptr<engine::GameObject> row;
};

TEST_F(LeaderboardViewTest, ThreeFakeRowsFillRowsOneToThreeOfTenAndTheRestKeepTheirPlaces) {
    auto rows = Rows(3);
    // The second row loses its name to bring out the anonymous term.
    rows[1].name.clear();
    ServiceLocator::SetService<ILeaderboardService>(std::make_shared<FakeLeaderboardService>(rows));
    LeaderboardView* view = MakeView();
    // The view makes ten rows whatever the service holds; three items leave seven rows empty.
    ASSERT_EQ(view->items.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        Game::LeaderboardTableItem* item = view->items[i];
        EXPECT_EQ(Text(item->placeMesh), std::to_string(i + 1));
        EXPECT_EQ(item->inner->color, kInner);
        EXPECT_EQ(item->outer->color, kOuter);
        if (i < 3) {
            // Index 0 has 99 points and index 2 has 97, following 100 - i with i counted from 1.
            EXPECT_EQ(Text(item->scoreMesh), std::to_string(99 - i));
        } else {
            EXPECT_EQ(Text(item->nameMesh), "");
            EXPECT_EQ(Text(item->scoreMesh), "");
        }
    }
    EXPECT_EQ(Text(view->items[0]->nameMesh), "P1");
    // Left on, the localizer could write its term over the plain name.
    EXPECT_FALSE(view->items[0]->localize->enabled());
    // A row without a name shows the anonymous term (the fake service never marks the player).
    EXPECT_TRUE(view->items[1]->localize->enabled());
    EXPECT_EQ(view->items[1]->localize->term, "Anonymous");
}

TEST_F(LeaderboardViewTest, ItemsPastTheRowsAreSkippedAndThePlayersRowIsHighlighted) {
    Game::LeaderboardTableItem* item = engine::Instantiate(*row)->GetComponent<Game::LeaderboardTableItem>();
    // The name is empty and IsPlayer is set, so the player term has to win over the anonymous one.
    item->SetData({.Id = 7, .Score = 12, .Name = "", .Position = 4, .IsPlayer = true});
    EXPECT_EQ(item->localize->term, "You");
    EXPECT_EQ(item->inner->color, kPlayerInner);
    EXPECT_EQ(item->outer->color, kPlayerOuter);
    // Resetting brings back the colours the row had before the highlight, but leaves the place: an
    // emptied row still shows its number, 4 here.
    item->SetDefault();
    EXPECT_EQ(item->inner->color, kInner);
    EXPECT_EQ(Text(item->placeMesh), "4");

    ServiceLocator::SetService<ILeaderboardService>(std::make_shared<FakeLeaderboardService>(Rows(12)));
    LeaderboardView* view = MakeView();
    ASSERT_EQ(view->items.size(), 10u);
    // Twelve items meet ten rows, so the last row shows P10, and P11 and P12 are dropped without
    // an error.
    EXPECT_EQ(Text(view->items[9]->nameMesh), "P10");
}

// The player's own row: ranked by score among the fixed rows, with the
// places numbered anew; ranked below the table, it takes the last row with
// its true place, so the player always finds it.
TEST_F(LeaderboardViewTest, ThePlayersOwnRowIsRankedAmongTheRowsAndAlwaysShown) {
    auto service = std::make_shared<FakeLeaderboardService>(Rows(12));  // scores 99 down to 88
    int score = 95;
    // The score is captured by reference, so changing the local later alters what the next fetch
    // sees.
    service->playerScore = [&score] { return std::optional<int>(score); };
    ServiceLocator::SetService<ILeaderboardService>(service);
    LeaderboardView* view = MakeView();
    ASSERT_EQ(view->items.size(), 10u);
    // P5 has 95 too: a tie goes to the row already there.
    Game::LeaderboardTableItem* mine = view->items[5];
    // P1 to P5 score 99 to 95, so five rows stay ahead and the player lands at index 5 with place
    // 6.
    EXPECT_EQ(Text(mine->placeMesh), "6");
    EXPECT_EQ(Text(mine->scoreMesh), "95");
    EXPECT_TRUE(mine->localize->enabled());
    EXPECT_EQ(mine->localize->term, "You");
    EXPECT_EQ(mine->inner->color, kPlayerInner);
    EXPECT_EQ(Text(view->items[4]->nameMesh), "P5");
    EXPECT_EQ(Text(view->items[6]->nameMesh), "P6");
    // P6 moves down one row and its place is counted again, from 6 to 7.
    EXPECT_EQ(Text(view->items[6]->placeMesh), "7");

    // One point is below all twelve rows, the lowest having 88, so the true place is 13 although
    // the table ends at ten.
    score = 1;
    view->gameObject()->SetActive(false);
    view->gameObject()->SetActive(true);  // each showing fetches again
    EXPECT_EQ(Text(view->items[5]->nameMesh), "P6");
    // This row was highlighted for the player a moment ago, so filling it again must also take the
    // player's colours off.
    EXPECT_EQ(view->items[5]->inner->color, kInner);
    EXPECT_EQ(Text(view->items[9]->placeMesh), "13");
    EXPECT_EQ(Text(view->items[9]->scoreMesh), "1");
    EXPECT_EQ(view->items[9]->localize->term, "You");
}

TEST_F(LeaderboardViewTest, TheWebPlatformServiceLeavesTheRowsEmptyWithTheirPlaces) {
    ServiceLocator::SetService<ILeaderboardService>(
        std::make_shared<GamePushLeaderboardService>(GamePushLeaderboardService::Order::DESC, 10));
    LeaderboardView* view = MakeView();
    ASSERT_EQ(view->items.size(), 10u);
    EXPECT_EQ(Text(view->items[0]->placeMesh), "1");
    EXPECT_EQ(Text(view->items[0]->scoreMesh), "");
    // Destroying the view leaves no callback behind on the service.
    auto* fake = new FakeLeaderboardService(Rows(1));
    // `owned` keeps the service alive apart from the locator, so the raw pointer stays valid for
    // the subscriber counts below.
    std::shared_ptr<FakeLeaderboardService> owned(fake);
    ServiceLocator::Reset();
    ServiceLocator::SetService<ILeaderboardService>(owned);
    LeaderboardView* second = MakeView();
    // Just the second view listens here; the first one was made while the other service was
    // registered.
    EXPECT_EQ(fake->OnFetchSuccess.SubscriberCount(), 1u);
    engine::Object::Destroy(second->gameObject());
    // Destroy takes effect during a frame, so the count is read only after one has run.
    engine.RunFrame(0.1f);
    EXPECT_EQ(fake->OnFetchSuccess.SubscriberCount(), 0u);
}

TEST(LeaderboardDescriptionsTest, TheFakeServiceDescriptionReadsItsRowsAndNamesABadOne) {
    // The readers must be known before a description is loaded, since its type names which one to
    // use.
    RegisterLeaderboardDescriptionReaders();
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    auto description =
        DescriptionsContent::LoadDescription("StaticData/Services/FakeLeaderboardServiceDescription", ServiceAssets{});
    auto record = std::dynamic_pointer_cast<IFakeLeaderboardServiceDescription>(description->GetDescription());
    ASSERT_NE(record, nullptr);
    auto service = record->GetService();
    // Enough rows to fill the table, and the player's own row by its score variable.
    ASSERT_EQ(service->GetLeaderboardItems().size(), 10u);
    // The items themselves do not mark the player. The player's score comes separately through
    // `playerScore`, and the row is ranked in from there.
    EXPECT_EQ(service->GetLeaderboardItems()[0].Position, 1);
    EXPECT_FALSE(service->GetLeaderboardItems()[0].IsPlayer);
    EXPECT_TRUE(service->playerScore);

    const TestSupport::ScratchFolder scratch("leaderboards");
    const auto folder = scratch.path();
    // Only the score is wrong, a string where a number belongs, so the error can be pinned to that
    // field.
    std::ofstream(folder / "Bad.json") << R"({"type": "FakeLeaderboardLeaderboardServiceDescriptionContainer",
        "description": {"serviceIdentifier": "LeaderboardService", "data": [{"id": 1, "score": "lots", "position": 1}]}})";
    engine::Application::SetContentPath(folder.string());
    try {
        DescriptionsContent::LoadDescription("Bad", ServiceAssets{});
        ADD_FAILURE() << "a bad score was taken";
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        // The message must name the field, so that whoever edits the content can find the mistake.
        EXPECT_NE(std::string(e.what()).find("score"), std::string::npos) << e.what();
    }
    // The content path is shared by the whole process, so it must not keep pointing at this test's
    // scratch folder.
    engine::Application::SetContentPath("");
}

}  // namespace
