/*
 * Registers the leaderboard row, the table, the like button and a plain UI screen as content
 * types. Each registration pairs a type name with a function that reads simple fields from JSON
 * into the component and sets up links to other objects or assets. The components' own Awake and
 * Start methods then work with what was filled in here.
 */
#include "DunroFramework/leaderboards/LeaderboardsContent.h"

#include <nlohmann/json.hpp>

#include "DunroFramework/leaderboards/LeaderboardView.h"
#include "DunroFramework/leaderboards/LikeButton.h"
#include "DunroFramework/windows/stack/WindowContent-inl.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "engine/ui/Selectable.h"

namespace DunroFramework {

namespace {

using nlohmann::json;

void RegisterLeaderboardTable() {
    using Game::LeaderboardTableItem;
    using Game::LeaderboardView;
    Content::Register<LeaderboardTableItem>(
        "LeaderboardTableItem", [](engine::GameObject& go, LeaderboardTableItem& i, const json& j) {
            // The list holds each key that is read or linked below, so a new field has to be added
            // in both places.
            Content::Only(j, {"anonimPlayerTerm", "PlayerTerm", "nameMesh", "scoreMesh", "placeMesh", "localize",
                              "playerInnerColor", "playerOuterColor", "defaultInnerColor", "defaultOuterColor", "inner",
                              "outer"});
            Content::Read(j, "anonimPlayerTerm", i.anonimPlayerTerm);
            Content::Read(j, "PlayerTerm", i.PlayerTerm);
            Content::Read(j, "playerInnerColor", i.playerInnerColor);
            Content::Read(j, "playerOuterColor", i.playerOuterColor);
            // These two defaults are replaced in LeaderboardTableItem::Awake by the colours of the
            // inner and outer images when those are linked.
            Content::Read(j, "defaultInnerColor", i.defaultInnerColor);
            Content::Read(j, "defaultOuterColor", i.defaultOuterColor);
            Content::LinkTo(go, j, "nameMesh", &LeaderboardTableItem::nameMesh);
            Content::LinkTo(go, j, "scoreMesh", &LeaderboardTableItem::scoreMesh);
            Content::LinkTo(go, j, "placeMesh", &LeaderboardTableItem::placeMesh);
            Content::LinkTo(go, j, "localize", &LeaderboardTableItem::localize);
            Content::LinkTo(go, j, "inner", &LeaderboardTableItem::inner);
            Content::LinkTo(go, j, "outer", &LeaderboardTableItem::outer);
        });
    Content::Register<LeaderboardView>("LeaderboardView",
                                       [](engine::GameObject& go, LeaderboardView& v, const json& j) {
                                           Content::Only(j, {"tableItem", "layoutParent", "positionsLimit"});
                                           // Sets how many rows LeaderboardView::Awake makes from
                                           // tableItem: 10 gives places 1 to 10, and zero or less
                                           // gives no rows.
                                           Content::Read(j, "positionsLimit", v.positionsLimit);
                                           Content::LinkTo(go, j, "tableItem", &LeaderboardView::tableItem);
                                           Content::LinkTo(go, j, "layoutParent", &LeaderboardView::layoutParent);
                                       });
    Content::Register<Game::LikeButton>("LikeButton", [](engine::GameObject& go, Game::LikeButton& b, const json& j) {
        Content::Only(j, {"modeName", "isShowLikeBtn", "button"});
        Content::Read(j, "modeName", b.modeName);
        // When the key is left out, LikeButton::Start looks for a button on its own object.
        Content::LinkTo(go, j, "button", &Game::LikeButton::button);
        // The result tells whether a bool variable of that name was found. The component is
        // fetched from the object passed in, not captured, so the flag goes to the like button of
        // that very object. With a null flag the button hides itself in Start.
        Content::LinkAsset(go, j, "isShowLikeBtn", [](engine::GameObject& self, const std::string& name) {
            auto* flag = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::BoolVariable>(name);
            if (auto* like = self.GetComponent<Game::LikeButton>()) like->isShowLikeBtn = flag;
            return flag != nullptr;
        });
    });
}

// {"type": "UIScreen", the screen flags, "closeButton": path}.
void RegisterPlainScreen() {
    using MorvaneFramework::UIScreen;
    Content::Register<UIScreen>("UIScreen", [](engine::GameObject& go, UIScreen& s, const json& j) {
        Content::Only(j, {"LockMove", "LockCamera", "HideHUD", "ShowCursor", "PauseGame", "PauseMusic", "closeButton"});
        Content::ReadScreenFlags(j, s);
        // The click can be wired only when the target has a Button and this object has a UIScreen;
        // otherwise nothing is connected.
        Content::Link(go, j, "closeButton", [](engine::GameObject& self, engine::GameObject* target) {
            auto* button = target ? target->GetComponent<engine::Button>() : nullptr;
            auto* screen = self.GetComponent<UIScreen>();
            if (!button || !screen) return;
            // The listener belongs to the button, which may outlive the screen. It therefore holds
            // a handle and asks for the live screen at each click, where a raw pointer could
            // dangle.
            button->onClick.AddListener([h = engine::Handle<UIScreen>(screen)] {
                if (UIScreen* live = h.Get()) live->Close();
            });
        });
    });
}

}  // namespace

void RegisterLeaderboardsContent() {
    RegisterLeaderboardTable();
    RegisterPlainScreen();
}

}  // namespace DunroFramework
