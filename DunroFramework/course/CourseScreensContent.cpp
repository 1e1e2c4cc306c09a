// The course screens, the currency widgets and the shop screen as content
// names them (fields: data/README.md, "Course screens, currency and shop").
#include "DunroFramework/course/CourseScreensContent.h"

#include <nlohmann/json.hpp>

#include "DunroFramework/cases/InfoPopupCommand.h"
#include "DunroFramework/course/CourseScreens.h"
#include "DunroFramework/windows/stack/WindowContent-inl.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/shop/Shop.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizedText.h"
#include "gameplay/course/LevelCheckpoint.h"

namespace DunroFramework {

namespace {

using nlohmann::json;
using namespace Content;

// A scriptable asset of kind A by name.
template <class Owner, class A>
void AssetTo(engine::GameObject& go, const json& j, const char* field, A* Owner::*member) {
    // The callback captures only the member pointer and works on `self`, the object handed to it,
    // so nothing from this call or from the JSON has to stay alive until the asset is resolved.
    // Owner is deduced from the member pointer: for an inherited member that is the base class
    // declaring it, and GetComponent then looks for that base.
    LinkAsset(go, j, field, [member](engine::GameObject& self, const std::string& name) {
        A* asset = MorvaneFramework::ScriptableAssets::Current().Get<A>(name);
        // The member is written even when the lookup gives null, so an unknown name replaces any
        // default with null. The returned false is how LinkAsset learns that the name matched no
        // asset of kind A.
        if (Owner* owner = self.GetComponent<Owner>()) owner->*member = asset;
        return asset != nullptr;
    });
}

// A button whose click runs `handler` on the owner (the editor's wiring).
template <class Owner>
void ClickTo(engine::GameObject& go, const json& j, const char* field, void (Owner::*handler)()) {
    // Unlike AssetTo, this stores nothing in the owner: the field is just a path to an object
    // whose button gets a listener. A missing object, button or owner ends the callback with no
    // listener and no message from here.
    Link(go, j, field, [handler](engine::GameObject& self, engine::GameObject* target) {
        auto* button = target ? target->GetComponent<engine::Button>() : nullptr;
        Owner* owner = self.GetComponent<Owner>();
        if (!button || !owner) return;
        // The listener belongs to the button, which may sit on another object and outlive the
        // owner. It therefore holds a Handle and asks for the live pointer at each click; once the
        // owner is gone, the click does nothing.
        button->onClick.AddListener([o = engine::Handle<Owner>(owner), handler] {
            if (Owner* live = o.Get()) (live->*handler)();
        });
    });
}

// The frame a player at a shop stand sees: the stand's skin, its price and
// the button that buys it.
void RegisterBuySkinFrameContent() {
    using DunroFramework::UIBuySkinFrame;
    Register<UIBuySkinFrame>("UIBuySkinFrame", [](engine::GameObject& go, UIBuySkinFrame&, const json& j) {
        // The names here have to match the reads below: a new field needs an entry in this list as
        // well as its own AssetTo, LinkTo or Read call.
        Only(j, {"showReceiveSkinScreen", "content", "activeStand", "skinIcon", "skinFrameBackground",
                 "skinFrameBorder", "buyButton", "skinUnlockedByStand", "cursorRequestHolder"});
        AssetTo(go, j, "showReceiveSkinScreen", &UIBuySkinFrame::showReceiveSkinScreen);
        AssetTo(go, j, "activeStand", &UIBuySkinFrame::activeStand);
        AssetTo(go, j, "skinUnlockedByStand", &UIBuySkinFrame::skinUnlockedByStand);
        AssetTo(go, j, "cursorRequestHolder", &UIBuySkinFrame::cursorRequestHolder);
        LinkTo(go, j, "content", &UIBuySkinFrame::content);
        LinkTo(go, j, "skinIcon", &UIBuySkinFrame::skinIcon);
        LinkTo(go, j, "skinFrameBackground", &UIBuySkinFrame::skinFrameBackground);
        LinkTo(go, j, "skinFrameBorder", &UIBuySkinFrame::skinFrameBorder);
        // The button is only stored. This reader attaches no listener to it, in contrast to the
        // buttons that go through ClickTo.
        LinkTo(go, j, "buyButton", &UIBuySkinFrame::buyButton);
    });
}

}  // namespace

// Has to run before a template naming one of these types is loaded, since a type can be named only
// once its reader is registered. Flags, numbers and sprites go into the component as the JSON is
// read; asset names and object paths become callbacks that fill the members later.
void RegisterCourseScreenContent() {
    using DunroFramework::UIFailedScreen;
    using DunroFramework::UIVictoryScreen;
    Register<UIVictoryScreen>("UIVictoryScreen", [](engine::GameObject& go, UIVictoryScreen& s, const json& j) {
        Only(j, {"LockMove",         "LockCamera",
                 "HideHUD",          "ShowCursor",
                 "starSoundSource",  "baseReward",
                 "gemBonus",         "trophyForCompleted",
                 "coinForCompleted", "activeLeaderboards",
                 "gemsAmount",       "trophyAmount",
                 "coinAmount",       "showInfoPopupEventChannel",
                 "gemAmountMesh",    "trophyAmountMesh",
                 "gemBonusMesh",     "coinAmountMesh",
                 "rewardedButton",   "continueButton"});
        // LockMove, LockCamera, HideHUD and ShowCursor are read in this one call, which is why
        // they stand in the list above but have no Read line of their own.
        ReadScreenFlags(j, s);
        Read(j, "baseReward", s.baseReward);
        Read(j, "gemBonus", s.gemBonus);
        Read(j, "trophyForCompleted", s.trophyForCompleted);
        Read(j, "coinForCompleted", s.coinForCompleted);
        // From here on the JSON holds names, not values: LinkTo fields name scene objects and
        // AssetTo fields name scriptable assets. Swapping one helper for the other would look the
        // name up in the wrong place.
        LinkTo(go, j, "starSoundSource", &UIVictoryScreen::starSoundSource);
        LinkTo(go, j, "gemAmountMesh", &UIVictoryScreen::gemAmountMesh);
        LinkTo(go, j, "trophyAmountMesh", &UIVictoryScreen::trophyAmountMesh);
        LinkTo(go, j, "gemBonusMesh", &UIVictoryScreen::gemBonusMesh);
        LinkTo(go, j, "coinAmountMesh", &UIVictoryScreen::coinAmountMesh);
        AssetTo(go, j, "activeLeaderboards", &UIVictoryScreen::activeLeaderboards);
        AssetTo(go, j, "gemsAmount", &UIVictoryScreen::gemsAmount);
        AssetTo(go, j, "trophyAmount", &UIVictoryScreen::trophyAmount);
        AssetTo(go, j, "coinAmount", &UIVictoryScreen::coinAmount);
        AssetTo(go, j, "showInfoPopupEventChannel", &UIVictoryScreen::showInfoPopupEventChannel);
        // These two fields leave no pointer in the screen, since the path serves only to add the
        // listener. Code that must also show, hide or disable one of the buttons needs a LinkTo on
        // the same field too.
        ClickTo(go, j, "rewardedButton", &UIVictoryScreen::OnRewardedButtonPressed);
        ClickTo(go, j, "continueButton", &UIVictoryScreen::Close);
    });
    Register<UIFailedScreen>("UIFailedScreen", [](engine::GameObject& go, UIFailedScreen& s, const json& j) {
        Only(j, {"LockMove", "LockCamera", "HideHUD", "ShowCursor", "skipElementEvent", "showInfoPopupEventChannel",
                 "retryEvent", "skipButton", "closeButton"});
        ReadScreenFlags(j, s);
        AssetTo(go, j, "skipElementEvent", &UIFailedScreen::skipElementEvent);
        AssetTo(go, j, "showInfoPopupEventChannel", &UIFailedScreen::showInfoPopupEventChannel);
        AssetTo(go, j, "retryEvent", &UIFailedScreen::retryEvent);
        ClickTo(go, j, "skipButton", &UIFailedScreen::OnSkipButtonPressed);
        ClickTo(go, j, "closeButton", &UIFailedScreen::OnCloseButtonPressed);
    });
    Register<DunroFramework::UILevelElementHint>(
        "UILevelElementHint", [](engine::GameObject& go, DunroFramework::UILevelElementHint& h, const json& j) {
            Only(j, {"animator", "hintMesh", "OnLevelElementActivated", "availableHits"});
            LinkTo(go, j, "animator", &DunroFramework::UILevelElementHint::animator);
            LinkTo(go, j, "hintMesh", &DunroFramework::UILevelElementHint::hintMesh);
            AssetTo(go, j, "OnLevelElementActivated", &DunroFramework::UILevelElementHint::OnLevelElementActivated);
            // This return ends the whole reader, not just the list handling, so a link added below
            // it would be skipped for a hint that has no `availableHits`. Keep new fields above.
            if (!j.contains("availableHits")) return;
            // Needed because a range-for over a JSON scalar visits the scalar itself once: a bare
            // string would otherwise pass as a list of one kind.
            if (!j.at("availableHits").is_array())
                throw std::runtime_error("field \"availableHits\" must be a list of element kinds");
            for (const json& kind : j.at("availableHits")) {
                Parkour::LevelElementType type{};
                // The string test comes first, as get<std::string> on a number would throw the
                // JSON library's own error. With it, an entry of 7 ends in the message below as
                // `no element kind 7`, and an unknown name appears there in quotes.
                if (!kind.is_string() || !Parkour::ParseLevelElementType(kind.get<std::string>().c_str(), type))
                    throw std::runtime_error("field \"availableHits\": no element kind " + kind.dump());
                // Kinds are appended in file order and duplicates are kept.
                h.availableHits.push_back(type);
            }
        });
    Register<UI_FloatTimerCounter>("UI_FloatTimerCounter",
                                   [](engine::GameObject& go, UI_FloatTimerCounter&, const json& j) {
                                       Only(j, {"variable", "textMesh"});
                                       AssetTo(go, j, "variable", &UI_FloatTimerCounter::variable);
                                       LinkTo(go, j, "textMesh", &UI_FloatTimerCounter::textMesh);
                                   });

    using DunroFramework::IndicatorWidget;
    using DunroFramework::UIIndicatorController;
    // The controller below takes an IndicatorWidget component as its template, so the object that
    // `indicatorPrefab` names has to carry this type.
    Register<IndicatorWidget>("IndicatorWidget", [](engine::GameObject& go, IndicatorWidget&, const json& j) {
        Only(j, {"iconImage", "nameValueMesh", "progressBar"});
        LinkTo(go, j, "iconImage", &IndicatorWidget::iconImage);
        LinkTo(go, j, "nameValueMesh", &IndicatorWidget::nameValueMesh);
        LinkTo(go, j, "progressBar", &IndicatorWidget::progressBar);
    });
    Register<UIIndicatorController>(
        "UIIndicatorController", [](engine::GameObject& go, UIIndicatorController&, const json& j) {
            Only(j, {"container", "aimIndicatorPanel", "indicatorPrefab", "enableAimIndicatorEvent"});
            LinkTo(go, j, "container", &UIIndicatorController::container);
            LinkTo(go, j, "aimIndicatorPanel", &UIIndicatorController::aimIndicatorPanel);
            AssetTo(go, j, "enableAimIndicatorEvent", &UIIndicatorController::enableAimIndicatorEvent);
            // The widget template is a switched-off object of the panel's own.
            Link(go, j, "indicatorPrefab", [](engine::GameObject& self, engine::GameObject* target) {
                auto* widget = target ? target->GetComponent<IndicatorWidget>() : nullptr;
                if (!widget)
                    engine::Log::Error("link \"indicatorPrefab\" of '" + self.name() + "': no IndicatorWidget");
                // The pointer is stored either way: after a failed link the controller holds null,
                // and the logged error is this callback's only sign of it.
                if (auto* owner = self.GetComponent<UIIndicatorController>()) owner->indicatorPrefab = widget;
            });
        });

    using MorvaneFramework::UICurrencyBuyButton;
    using MorvaneFramework::UICurrencyCounter;
    Register<UICurrencyCounter>("UICurrencyCounter", [](engine::GameObject& go, UICurrencyCounter&, const json& j) {
        Only(j, {"icon", "textMesh", "definition"});
        LinkTo(go, j, "icon", &UICurrencyCounter::icon);
        LinkTo(go, j, "textMesh", &UICurrencyCounter::textMesh);
        AssetTo(go, j, "definition", &UICurrencyCounter::definition);
    });
    Register<UICurrencyBuyButton>("UICurrencyBuyButton", [](engine::GameObject& go, UICurrencyBuyButton& b,
                                                            const json& j) {
        Only(j, {"currency", "background", "icon", "enoughMoneySprite", "notEnoughMoneySprite", "button", "textMesh"});
        // The sprites are plain values that reach the component at once, while the currency and
        // the scene objects wait for their links.
        Read(j, "enoughMoneySprite", b.enoughMoneySprite);
        Read(j, "notEnoughMoneySprite", b.notEnoughMoneySprite);
        AssetTo(go, j, "currency", &UICurrencyBuyButton::currency);
        LinkTo(go, j, "background", &UICurrencyBuyButton::background);
        LinkTo(go, j, "icon", &UICurrencyBuyButton::icon);
        LinkTo(go, j, "button", &UICurrencyBuyButton::button);
        LinkTo(go, j, "textMesh", &UICurrencyBuyButton::textMesh);
    });
    using MorvaneFramework::HorizontalScrollSnap;
    using MorvaneFramework::UIShopScreen;
    Register<HorizontalScrollSnap>("HorizontalScrollSnap",
                                   [](engine::GameObject& go, HorizontalScrollSnap&, const json& j) {
                                       Only(j, {"scroll"});
                                       LinkTo(go, j, "scroll", &HorizontalScrollSnap::scroll);
                                   });
    Register<UIShopScreen>("UIShopScreen", [](engine::GameObject& go, UIShopScreen& s, const json& j) {
        Only(j, {"LockMove", "LockCamera", "HideHUD", "ShowCursor", "selectedPage", "snap", "openCurrencyScreenEvent",
                 "closeButton"});
        ReadScreenFlags(j, s);
        AssetTo(go, j, "selectedPage", &UIShopScreen::selectedPage);
        AssetTo(go, j, "openCurrencyScreenEvent", &UIShopScreen::openCurrencyScreenEvent);
        LinkTo(go, j, "snap", &UIShopScreen::snap);
        // A call through a member pointer still dispatches virtually, so if Close is virtual, the
        // override of the actual screen runs.
        ClickTo(go, j, "closeButton", &UIShopScreen::Close);
    });
    RegisterBuySkinFrameContent();
}

}  // namespace DunroFramework
