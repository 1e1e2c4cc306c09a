// The store-review prompt across launches: the popup comes on the second
// launch (or once the review timer ended) unless a review was left; closing
// it starts the timer and stops the asking; OK saves the review as left
// before the store's flow runs, and the popup goes whatever the flow answers.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/review/PlayerReviewService.h"
#include "DunroFramework/services/SmallUIComponents.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Application.h"
#include "engine/driver/Engine.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "serialization/entities/SaveManager.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace Game;
using namespace MorvaneFramework;
using sdk::review::ReviewErrorCode;

// Plays several launches of the game inside one test by rebuilding the review service over
// variables that persist through a real save file. Launch() drops the old service, restarts the
// fixture's state, builds a new service and raises the main-menu event, on which the service
// decides whether to open the popup. Tests steer that decision beforehand through the launch
// count, the review flag and the timer. Popup clicks are invoked directly, and Frames() then lets
// the simulated store flow and the popup's removal run.
class PlayerReviewServiceTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        UseSaver<EditorSaver>();
        auto& assets = ScriptableAssets::Current();
        leftReview = assets.Add<HasPlayerLeftReviewVariable>("HasPlayerLeftReview");
        // Marking both variables as saving puts them in the save file, which is how the count and
        // the flag carry from one Launch() to the next.
        leftReview->saving = true;
        launches = assets.Add<PlayerGameLaunchCountVariable>("PlayerGameLaunchCount");
        launches->saving = true;
        enteredMenu = assets.Add<VoidEventChannel>("OnEnteredMainMenu");
        timer = assets.Add<Timer>("ReviewTimer");
        timer->defaultCooldown = 60.f;

        popupTemplate = engine::GameObject::CreateTemplate("ReviewPopup");
        popupTemplate->AddComponent<PlayerReviewPopup>();
        popupTemplate->CreateChild("Ok")->AddComponent<engine::Button>();
        popupTemplate->CreateChild("Close")->AddComponent<engine::Button>();
    }
    void TearDown() override {
        // The service was handed raw pointers to the assets and the template, so it goes first,
        // before the scene and the fixture's assets.
        service.reset();
        engine.scene().Clear();
        ScriptableFixture::TearDown();
    }

    // One run of the game up to its first main-menu entry.
    void Launch() {
        // Without this reset the assignment below would build the new service while the old one
        // still existed, and both could be listening to the menu event.
        service.reset();
        Restart();
        service =
            std::make_unique<AndroidPlayerReviewService>(leftReview, launches, enteredMenu, timer, popupTemplate.get());
        enteredMenu->Invoke();
    }
    void Frames(int n) { engine.RunFrames(n, 1.0f / 60); }

    engine::Engine engine;
    sdk::SimulatedSdks sdks;
    HasPlayerLeftReviewVariable* leftReview = nullptr;
    PlayerGameLaunchCountVariable* launches = nullptr;
    VoidEventChannel* enteredMenu = nullptr;
    Timer* timer = nullptr;
    // The service receives this template as a raw pointer. It is declared before `service`, so it
    // is destroyed after it.
    std::unique_ptr<engine::GameObject> popupTemplate;
    std::unique_ptr<AndroidPlayerReviewService> service;
};

TEST_F(PlayerReviewServiceTest, ThePopupComesOnTheSecondLaunchOnlyAndClosingItStopsTheAsking) {
    Launch();
    EXPECT_EQ(launches->Value(), 1);
    EXPECT_EQ(service->Popup(), nullptr);
    // The first launch counts 1 and shows nothing, but it starts the timer.
    EXPECT_TRUE(timer->Started());

    Launch();
    EXPECT_EQ(launches->Value(), 2);
    PlayerReviewPopup* popup = service->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    // The two logged values tell whether the template and the main canvas are missing. This test
    // creates no canvas, so the second is True, yet the popup still opens.
    EXPECT_TRUE(Logged("$False, True"));

    // Taken before the click, because closing must remove exactly one listener: the service's own.
    const std::size_t listening = enteredMenu->ListenerCount();
    popup->CloseButton()->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(service->Popup(), nullptr);
    EXPECT_FALSE(service->IsAsking());
    EXPECT_EQ(enteredMenu->ListenerCount(), listening - 1);
    // With the timer ended, a menu entry could bring the popup back; it does not, because closing
    // has already unsubscribed the service for this launch.
    timer->EndTimer();
    enteredMenu->Invoke();
    EXPECT_EQ(service->Popup(), nullptr);

    // The third launch asks again only once the timer has ended.
    Launch();
    EXPECT_EQ(service->Popup(), nullptr);
    // This service has not been closed, so it still listens, and a second menu entry in the same
    // launch opens the popup once the timer has ended.
    timer->EndTimer();
    enteredMenu->Invoke();
    EXPECT_NE(service->Popup(), nullptr);
}

// The scene's main canvas holds the popup; the log names neither the
// template nor the canvas as missing.
TEST_F(PlayerReviewServiceTest, ThePopupOpensUnderTheScenesMainCanvas) {
    // The canvas must exist before Launch(), since the popup picks its parent when it opens.
    engine::GameObject* canvas = engine::GameObject::Create("MainCanvas");
    canvas->AddComponent<DunroFramework::MainCanvas>();
    ASSERT_EQ(DunroFramework::MainCanvas::Instance(), canvas->GetComponent<DunroFramework::MainCanvas>());
    // Launch() adds one, so storing 1 makes the next run count as the second launch, the one that
    // asks. Other tests use the same step.
    launches->SetValue(1);
    Launch();
    ASSERT_NE(service->Popup(), nullptr);
    EXPECT_EQ(service->Popup()->transform()->parent(), canvas->transform());
    EXPECT_TRUE(Logged("$False, False"));
}

TEST_F(PlayerReviewServiceTest, OkSavesTheReviewFirstAndTheFlowClosesThePopupWhateverItAnswers) {
    // Each case sets what the simulated store answers at the two stages, request and launch. The
    // third case succeeds at the request but delivers no review information, which must fail with
    // its own message.
    const struct {
        const char* name;
        ReviewErrorCode request, launch;
        bool noInfo;
        const char* logged;
    } cases[] = {
        {"success", ReviewErrorCode::NoError, ReviewErrorCode::NoError, false, "Success"},
        {"request fails", ReviewErrorCode::NetworkError, ReviewErrorCode::NoError, false,
         "Review Failed:Error requesting review: NetworkError"},
        {"no information", ReviewErrorCode::NoError, ReviewErrorCode::NoError, true,
         "Review Failed:Review information is missing"},
        {"launch fails", ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, false,
         "Review Failed:Error launching review flow: ErrorLaunchingFlow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the flag true, which would suppress the popup in this one.
        leftReview->SetValue(false);
        launches->SetValue(1);
        sdks.review.requestOutcome = c.request;
        sdks.review.launchOutcome = c.launch;
        sdks.review.requestGivesNoInfo = c.noInfo;
        // An emptied log ensures that the message found below belongs to this case.
        debug->lines.clear();
        Launch();
        ASSERT_NE(service->Popup(), nullptr);
        service->Popup()->OkButton()->onClick.Invoke();
        // Both checks come before any frame runs, so the flag and the save file must be written
        // within the click itself, ahead of the store's answer.
        EXPECT_TRUE(leftReview->Value());
        EXPECT_NE(ReadFile(SavePath()).find("HasPlayerLeftReview"), std::string::npos);
        Frames(6);
        EXPECT_EQ(service->Popup(), nullptr);
        EXPECT_TRUE(Logged(c.logged));
        // A failed flow does not take the flag back: the player counts as having reviewed in all
        // four cases.
        EXPECT_TRUE(leftReview->Value());
        // A review left: never asked again.
        launches->SetValue(1);
        // The count is 2 again here, so the flag alone keeps the popup away.
        Launch();
        EXPECT_EQ(service->Popup(), nullptr);
    }
}

TEST_F(PlayerReviewServiceTest, NoReviewPromptOnceTheReviewWasLeftAndNoneFromAServiceThatIsGone) {
    leftReview->SetValue(true);
    launches->SetValue(1);
    Launch();
    EXPECT_EQ(service->Popup(), nullptr);

    leftReview->SetValue(false);
    launches->SetValue(1);
    Launch();
    // The button is fetched now because the popup is reached through the service, which the next
    // line destroys.
    engine::Button* close = service->Popup()->CloseButton();
    service.reset();
    // The channel and the popup outlive the service: neither reaches it.
    enteredMenu->Invoke();
    // There is no expectation after this: the test passes if neither call reaches the destroyed
    // service.
    close->onClick.Invoke();
}

TEST_F(PlayerReviewServiceTest, TheBundledPopupTemplateOpensWithBothButtons) {
    // Component types are registered before the content is loaded and the template built from it.
    DunroFramework::RegisterGameContentTypes();
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    ZEMTFramework::Engine::ContentStore content;
    content.Load();
    // Replaces the hand-made template from SetUp(). It must happen before Launch(), which hands
    // the current raw pointer to the service.
    popupTemplate = content.BuildTemplate("PlayerReviewPopup");
    engine::Application::SetContentPath("");
    launches->SetValue(1);
    Launch();
    ASSERT_NE(service->Popup(), nullptr);
    service->Popup()->CloseButton()->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(service->Popup(), nullptr);
}

TEST_F(PlayerReviewServiceTest, ALaunchCountAtTheTopOfItsRangeStaysThere) {
    // The save is written by hand before the launch that reads it. 2147483647 is the largest
    // 32-bit signed value, so one more would overflow; the count must stay put both in memory and
    // in the file.
    WriteFile(SavePath(), R"({"timestamp":0,"intSaveDict":{"_serializedList":[{"Key":"PlayerGameLaunchCount",)"
                          R"("Value":2147483647}]},"boolSaveDict":{"_serializedList":[]},)"
                          R"("floatSaveDict":{"_serializedList":[]},"stringSaveDict":{"_serializedList":[]},)"
                          R"("longSaveDict":{"_serializedList":[]}})");
    Launch();
    EXPECT_EQ(launches->Value(), 2147483647);
    EXPECT_NE(ReadFile(SavePath()).find(R"({"Key":"PlayerGameLaunchCount","Value":2147483647})"), std::string::npos);
}

// A full disk at launch: the game goes on, says so once, and saves again later.
TEST_F(PlayerReviewServiceTest, AFullDiskAtLaunchIsToldOnceAndTheNextLaunchSaves) {
    // A normal first launch leaves a good save file, kept in `before` to compare with after the
    // failed writes.
    Launch();
    const std::string before = ReadFile(SavePath());
    // Stands in for the system's write call: -1 with errno set to ENOSPC is how a full disk
    // reports itself.
    ZEMTFramework::Engine::SaveManager::SetWriteFunctionForTesting([](int, const void*, std::size_t) -> long {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_NO_THROW(Launch());
    EXPECT_NO_THROW(MorvaneFramework::SaveNow());
    // The launch and the explicit SaveNow() both fail, yet the message appears once.
    EXPECT_EQ(CountLogged("the game could not be saved"), 1);
    EXPECT_TRUE(Logged("No space left on device"));
    // A failed save must leave the previous file intact, while the count in memory still moves on
    // to 2.
    EXPECT_EQ(ReadFile(SavePath()), before);
    EXPECT_EQ(launches->Value(), 2);

    // Passing nullptr ends the failing writes. The hook is static, so leaving it set would also
    // break the tests that run after this one.
    ZEMTFramework::Engine::SaveManager::SetWriteFunctionForTesting(nullptr);
    EXPECT_TRUE(MorvaneFramework::SaveNow());
    EXPECT_TRUE(Logged("the game is saved again"));
    EXPECT_NE(ReadFile(SavePath()).find(R"({"Key":"PlayerGameLaunchCount","Value":2})"), std::string::npos);
}

}  // namespace
