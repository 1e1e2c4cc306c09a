// The information popup from the bundled content, the language popup, and
// the small UI parts, built from content the way templates are.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/cases/LanguagePopup.h"
#include "DunroFramework/cases/Popups.h"
#include "DunroFramework/services/SmallUIComponents.h"
#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/driver/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITest.h"

namespace {

using namespace DunroFramework;
using engine::UITest::Click;
using nlohmann::json;

// Builds popups and small UI parts from JSON under one canvas and drives them as the game would,
// through event channels, clicks found by object path, and engine frames. Component types have to
// be registered before any JSON is built, and assets that the JSON refers to by name are added
// before the object that uses them. Make serves parts described inside a test, while
// BundledInfoPopup takes the real popup from the content folder. Clones carry " (Clone)" in their
// names, which the click paths must include.
class PopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path starts from the source directory fixed at build time, so the tests do not
        // depend on the directory they are run from.
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        RegisterGameContentTypes();
        channel =
            MorvaneFramework::ScriptableAssets::Current().Add<ShowInfoPopupEventChannel>("ShowInfoPopupEventChannel");
        // The canvas template is a temporary that goes at the end of this statement; only the
        // clone lives on in the scene.
        canvas = engine::Instantiate(*engine::BuildTemplate(json::parse(R"({"name": "Canvas", "components": [
            {"type": "RectTransform"}, {"type": "Canvas", "renderMode": "ScreenSpaceOverlay"}]})")));
    }
    void TearDown() override {
        // The scene goes first, while the component types and the channels its objects listen to
        // still exist.
        game.scene().Clear();
        engine::ComponentRegistry::Reset();
        MorvaneFramework::ScriptableAssets::Reset();
    }
    // A clone of `object`'s JSON under the canvas, one frame on (gone when
    // it destroyed itself).
    engine::Handle<engine::GameObject> Make(const json& object) {
        templates.push_back(engine::BuildTemplate(object));
        // The handle is taken before the frame runs, so a test can ask afterwards whether the
        // object survived; a raw pointer could dangle.
        engine::Handle<engine::GameObject> made = engine::Instantiate(*templates.back(), canvas->transform());
        game.RunFrame(1.f / 60.f);
        return made;
    }
    InfoPopup* BundledInfoPopup() {
        content.Load();
        content.RegisterAssets(game.assets());
        // The load is finished by the frame that follows, so Result is not read before it. The
        // asset handle is released once the clone exists, and another frame lets the clone set
        // itself up before a test uses it.
        auto handle = game.assets().LoadAsync<engine::GameObject>("InfoPopup");
        game.RunFrame(1.f / 60.f);
        engine::GameObject* popup = engine::Instantiate(*handle.Result(), canvas->transform());
        game.assets().Release(handle);
        game.RunFrame(1.f / 60.f);
        return popup->GetComponent<InfoPopup>();
    }

    // Declared first and so destroyed last, after the templates and the content store.
    engine::Engine game;
    ZEMTFramework::Engine::ContentStore content;
    ShowInfoPopupEventChannel* channel = nullptr;
    engine::GameObject* canvas = nullptr;
    std::vector<std::unique_ptr<engine::GameObject>> templates;
};

TEST_F(PopupsTest, TheInfoPopupShowsEachMessageInItsLookAndKeepsTheLastLookForAnUnknownType) {
    InfoPopup* popup = BundledInfoPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    int confirmed = 0;
    // A message holds the look's type index, the text and the action for the confirm button.
    channel->Invoke({1147974971, "No internet connection", [&] { ++confirmed; }});
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->description->text(), "No internet connection");
    const engine::Color critical = popup->background->color;
    EXPECT_EQ(critical, (engine::Color{0.55f, 0.1f, 0.1f, 0.95f}));
    EXPECT_TRUE(popup->icon->enabled());
    EXPECT_EQ(popup->icon->sprite()->key, "ui/warning");

    // No look has the index 12345, so only the text changes: background and button keep what the
    // previous message gave them.
    channel->Invoke({12345, "Unknown look", nullptr});
    EXPECT_EQ(popup->description->text(), "Unknown look");
    EXPECT_EQ(popup->background->color, critical);
    EXPECT_EQ(popup->buttonImage->sprite()->key, "ui/button_red");

    // The "Info" look has no icon: the icon is hidden.
    channel->Invoke({ZEMTFramework::Core::IndexGenerator::GetIndexForType("Info"), "Saved", nullptr});
    EXPECT_FALSE(popup->icon->enabled());
    // The last message came with a null action, so the click has nothing to run and just closes
    // the popup.
    EXPECT_TRUE(Click("Canvas (Clone)/InfoPopup (Clone)/Panel/Confirm"));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(confirmed, 0);  // the last message replaced the action
}

TEST_F(PopupsTest, TheInfoPopupBoundTwiceConfirmsOnceThenCloses) {
    InfoPopup* popup = BundledInfoPopup();
    ASSERT_NE(popup, nullptr);
    // The popup is already bound when BundledInfoPopup returns it. If a second Init added its
    // listeners again, one click could confirm twice.
    popup->Init();  // as the screen manager's set-up does
    std::vector<std::string> order;
    popup->OnClosed.Subscribe([&] { order.push_back("closed"); });
    channel->Invoke({1147974971, "Retry?", [&] { order.push_back("confirm"); }});
    EXPECT_TRUE(Click("Canvas (Clone)/InfoPopup (Clone)/Panel/Confirm"));
    // Comparing the whole list checks the order and also that each step happened exactly once.
    EXPECT_EQ(order, (std::vector<std::string>{"confirm", "closed"}));
}

TEST_F(PopupsTest, TheLanguagePopupSelectsTheCurrentLanguageAndMovesTheSelectionOnAClick) {
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto* data = assets.Add<MorvaneFramework::LocalizationData>("LocalizationData");
    for (const char* name : {"English", "Russian", "Turkish"}) {
        auto* language = assets.Add<MorvaneFramework::Language>(name);
        language->Name = name;
        language->LanguageCode = name;
        data->LanguagesList.push_back(language);
    }
    // Russian is chosen before the change listener is added, so this call is not part of the count
    // checked at the end.
    data->SetCurrentLanguage(data->LanguagesList[1]);
    int changes = 0;
    data->OnCurrentLanguageChanged.Subscribe([&] { ++changes; });
    // The button template is an inactive child that the popup clones into the grid, once per
    // language. The grid starts with a leftover child to show that the popup clears it first.
    engine::GameObject* made = Make(json::parse(R"({"name": "Languages", "components": [
        {"type": "RectTransform", "sizeDelta": [600, 600]},
        {"type": "UILanguagePopup", "buttonTemplate": "Template", "gridParent": "Grid", "localizationData": "LocalizationData"}],
      "children": [
        {"name": "Template", "active": false, "components": [
            {"type": "RectTransform", "sizeDelta": [200, 60]}, {"type": "Image"}, {"type": "Button", "targetGraphic": ""},
            {"type": "UILanguageButton", "background": "", "nameLabel": "Name", "tick": "Tick"}],
         "children": [{"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]},
                      {"name": "Tick", "components": [{"type": "RectTransform"}]}]},
        {"name": "Grid", "components": [{"type": "RectTransform", "sizeDelta": [600, 400]},
                                        {"type": "VerticalLayoutGroup", "spacing": 10}],
         "children": [{"name": "Stale", "components": [{"type": "RectTransform"}]}]}]})"))
                                   .Get();
    auto* popup = made->GetComponent<UILanguagePopup>();
    ASSERT_EQ(popup->Buttons().size(), 3u);
    // Three languages give three children; with the leftover still there it would be four.
    EXPECT_EQ(made->transform()->Find("Grid")->childCount(), 3);  // the stale child is gone
    std::vector<bool> selected;
    // Buttons follow the order of the language list, so the second one, Russian, is the one
    // selected.
    for (const auto& b : popup->Buttons()) selected.push_back(b->IsSelected());
    EXPECT_EQ(selected, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(popup->Buttons()[2]->nameLabel->text(), "Turkish");

    // All three clones have the same path, and the click lands on the first of them.
    EXPECT_TRUE(Click("Canvas (Clone)/Languages (Clone)/Grid/Template (Clone)"));  // English
    EXPECT_EQ(data->CurrentLanguage()->Name, "English");
    EXPECT_FALSE(popup->Buttons()[1]->IsSelected());
    EXPECT_FALSE(popup->Buttons()[1]->tick->activeSelf());
    popup->OnLanguageButtonClicked(popup->Buttons()[0].Get());  // the selected one again
    EXPECT_TRUE(popup->Buttons()[0]->IsSelected());
    // The click from Russian to English is the first change. Choosing English again is the second,
    // so the event is raised even when the language stays the same.
    EXPECT_EQ(changes, 2);
}

TEST_F(PopupsTest, TheLoadingViewShowsTheWholePercentBelowTheValue) {
    engine::GameObject* made = Make(json::parse(R"({"name": "Loading", "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "LoadingScreenMonoComponent", "progressBar": "Bar", "progressText": "Bar/Text"}],
      "children": [{"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider"}],
                    "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})"))
                                   .Get();
    auto* view = made->GetComponent<LoadingScreenMonoComponent>();
    // The percent is cut down, not rounded: 0.999 gives 99.9 and shows "99%", so "100%" appears
    // only at the full value. The bar itself keeps the exact value. The values also go down, from
    // 0.999 to 0, and the view follows.
    for (auto [value, text] : {std::pair{0.5f, "50%"}, {0.999f, "99%"}, {0.f, "0%"}, {1.f, "100%"}}) {
        view->SetProgress(value);
        EXPECT_EQ(view->progressText->text(), text);
        EXPECT_FLOAT_EQ(view->progressBar->value(), value);
    }
    // The blocking is done by the image on the view's own object, whose raycast flag this call
    // turns off.
    view->SetRaycastBlock(false);
    EXPECT_FALSE(made->GetComponent<engine::Image>()->raycastTarget);
}

TEST_F(PopupsTest, HidersSlideOnTheirAxisAndOnlyTheVerticalOneKillsARunningSlide) {
    engine::GameObject* made = Make(json::parse(R"({"name": "Hud", "components": [{"type": "RectTransform"}],
      "children": [
        {"name": "Side", "components": [{"type": "RectTransform", "anchoredPosition": [50, 0], "sizeDelta": [300, 200]},
            {"type": "BodyPartsUIHider", "hideButton": "Toggle", "objectToHide": "", "arrowImage": "Toggle", "duration": 1}],
         "children": [{"name": "Toggle", "components": [{"type": "RectTransform", "sizeDelta": [50, 50]}, {"type": "Image"},
                                                          {"type": "Button", "targetGraphic": ""}]}]},
        {"name": "Top", "components": [{"type": "RectTransform", "anchoredPosition": [0, 400], "sizeDelta": [300, 100]},
            {"type": "Image"}, {"type": "Button", "targetGraphic": ""},
            {"type": "VerticalUIHider", "hideButton": "", "objectToHide": "", "arrowImage": "", "offset": 20, "duration": 1}]}]})"))
                                   .Get();
    auto* side = made->transform()->Find("Side")->gameObject()->GetComponent<BodyPartsUIHider>();
    auto* top = made->transform()->Find("Top")->gameObject()->GetComponent<VerticalUIHider>();
    // Each hider is toggled twice with no frame in between, so the second slide starts while the
    // first is still running. The side hider is left with both tweens; the top one kills the first
    // and keeps one.
    side->Toggle();
    side->Toggle();
    top->Toggle();
    top->Toggle();
    EXPECT_EQ(engine::Tweens::TweensOf(side, true).size(), 2u);
    EXPECT_EQ(engine::Tweens::TweensOf(top, true).size(), 1u);
    // The third toggle leaves both hiders hidden, since the first two cancelled each other out.
    top->Toggle();   // hide: offset minus the height
    side->Toggle();  // hide: minus the width
    // 90 frames of 1/60 second make 1.5 seconds, enough for slides of 1 second to finish.
    for (int i = 0; i < 90; ++i) game.RunFrame(1.f / 60.f);
    // The offset of 20 minus the height of 100 puts it at -80. The arrow is flipped on the same
    // axis as the slide.
    EXPECT_FLOAT_EQ(top->objectToHide->anchoredPosition().y, 20.f - 100.f);
    EXPECT_EQ(top->arrowImage->transform()->localScale().y, -1.f);
    EXPECT_TRUE(top->isHidden);
    // The width of 300 alone decides the place; the starting x of 50 plays no part. The last
    // toggle must win although the earlier slides were not killed.
    EXPECT_FLOAT_EQ(side->objectToHide->anchoredPosition().x, -300.f);
    EXPECT_EQ(side->arrowImage->transform()->localScale().x, -1.f);
}

TEST_F(PopupsTest, TheFirstMainCanvasStaysAndTheGameReadyHandlerGoesOnTheFirstRaise) {
    const json canvasJson =
        json::parse(R"({"name": "Main", "components": [{"type": "RectTransform"}, {"type": "MainCanvas"}]})");
    engine::GameObject* first = Make(canvasJson).Get();
    // The second canvas destroys itself during the frame that Make runs, so its handle is already
    // empty here and the instance is still the first one.
    engine::Handle<engine::GameObject> second = Make(canvasJson);
    EXPECT_EQ(MainCanvas::Instance(), first->GetComponent<MainCanvas>());
    EXPECT_FALSE(second);

    // Added before the handler is built, because the handler's JSON refers to the channel by this
    // name.
    auto* loaded = MorvaneFramework::ScriptableAssets::Current().Add<MorvaneFramework::VoidEventChannel>("SceneLoaded");
    engine::Handle<engine::GameObject> ready = Make(json::parse(
        R"({"name": "Ready", "components": [{"type": "GameReadyHandler", "OnSceneLoadFinished": "SceneLoaded"}]})"));
    auto* handler = ready->GetComponent<GameReadyHandler>();
    // The handler has already lived through one frame in Make, and calling Init here must still
    // leave a single raise enough to finish it.
    handler->Init();
    EXPECT_TRUE(handler->IsInitialized());
    loaded->Invoke();
    EXPECT_TRUE(handler->gameReady);
    // The handler stops listening during the raise itself, but its object goes only with the next
    // frame, which is why its fields can still be read here.
    EXPECT_EQ(loaded->ListenerCount(), 0u);
    game.RunFrame(1.f / 60.f);
    EXPECT_FALSE(ready);
    loaded->Invoke();  // nobody listens any more

    // An action without a channel must do nothing when invoked, so a button with none set up does
    // not crash.
    RewardedAction action;
    action.Invoke();  // no channel: nothing
    int raised = 0;
    action.eventChannel = loaded;
    // The handler has already left the channel, so this listener is the only one and a single
    // Invoke raises the count to exactly 1.
    loaded->AddListener([&] { ++raised; });
    action.Invoke();
    EXPECT_EQ(raised, 1);
}

}  // namespace
