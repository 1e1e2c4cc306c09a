/*
 * Registers, under a name, a reader for each component type of the level windows, the trail shop,
 * the head-up views and the inventory. A reader gets the game object, its new component and the
 * JSON fields: plain values go into the component through Read, while references to other objects
 * and to event channels go through the link helpers, which work from the game object. A value that
 * these readers check and find wrong throws with the field's name in the message.
 * RegisterLevelWindowContent is the one entry point and runs the four groups in turn.
 */
#include "DunroFramework/windows/level/LevelWindowsContent.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "DunroFramework/windows/hud/BodyPartsViews.h"
#include "DunroFramework/windows/hud/CataclysmUIView.h"
#include "DunroFramework/windows/hud/InventoryView.h"
#include "DunroFramework/windows/hud/LoadingScreen.h"
#include "DunroFramework/windows/hud/PartOnGroundUiView.h"
#include "DunroFramework/windows/hud/RewardedView.h"
#include "DunroFramework/windows/hud/WhatToDoHint.h"
#include "DunroFramework/windows/level/LevelWindows.h"
#include "DunroFramework/windows/level/TrailShop.h"
#include "DunroFramework/windows/player/CharacterPreview.h"
#include "DunroFramework/windows/stack/WindowContent-inl.h"
#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/player/body/BodyPartOnGround.h"
#include "gameplay/player/body/BodyTypes.h"

namespace DunroFramework {

namespace {

using nlohmann::json;
using namespace Content;
using Parkour::PartType;
using Scripts::UI::BodyPartColors;

// The close button belongs to the Window base, so every window reader here calls this and lists
// "closeButton" among its own fields.
void ReadWindow(engine::GameObject& go, const json& j) { LinkTo(go, j, "closeButton", &Window::closeButton); }

// Compares the name with ToString of each part type, so content must spell a part exactly as
// ToString does, case included. The loop relies on the types being numbered from 0 to
// PartTypeCount - 1. `field` serves only the message.
PartType PartByName(const std::string& name, const std::string& field) {
    for (int i = 0; i < Parkour::PartTypeCount; ++i)
        if (name == Parkour::ToString(PartType(i))) return PartType(i);
    throw std::runtime_error("field \"" + field + "\": no part type \"" + name + "\"");
}

// {"LeftHand": path, ...}: a link per part type to the V at the path.
template <class Owner, class V>
void LinkByPart(engine::GameObject& go, const json& j, const char* field,
                std::map<PartType, engine::Handle<V>> Owner::*member) {
    // The field is optional: when it is absent, the owner's map stays as it is.
    if (!j.contains(field)) return;
    const json& parts = j.at(field);
    // Iterating an array would give its indexes "0", "1" as names and end in a misleading part
    // type message, so the shape is checked first.
    if (!parts.is_object()) throw std::runtime_error(std::string("field \"") + field + "\" must be {part type: path}");
    for (const auto& [name, path] : parts.items()) {
        // Names the exact entry in messages: the key "LeftHand" under "partsImages" becomes
        // "partsImages.LeftHand".
        const std::string where = std::string(field) + "." + name;
        // The name is resolved before the link is made, so a misspelt part throws while the
        // content is being read.
        const PartType part = PartByName(name, where);
        // Link takes an object and the name of a field in it, so the bare path is wrapped:
        // {"LeftHand": "a/b"} leads to the entry {"path": "a/b"}.
        const json entry = {{"path", path}};
        // The callback keeps copies of the part and the name and takes the owner from the object
        // it is handed, so it refers to nothing that is local to this loop.
        Link(go, entry, "path", [member, part, where](engine::GameObject& self, engine::GameObject* target) {
            // A target that was not found and a target without a V both end up as null and give
            // the same error.
            V* value = target ? target->GetComponent<V>() : nullptr;
            if (!value) engine::Log::Error("link \"" + where + "\" of '" + self.name() + "': nothing fitting");
            // A failed link still makes an entry, holding null. Code that uses the map must
            // therefore test the handle, not just whether the part has a key.
            if (Owner* owner = self.GetComponent<Owner>()) (owner->*member)[part] = value;
        });
    }
}

// Shared by the two body parts readers, which both hold a BodyPartColors. The three names sit
// beside the other fields in the JSON, not in an object of their own, so both readers list them.
void ReadColors(const json& j, BodyPartColors& colors) {
    Read(j, "noPartColor", colors.noPartColor);
    Read(j, "fittablePartColor", colors.fittablePartColor);
    Read(j, "notFittablePartColor", colors.notFittablePartColor);
}

void RegisterLevelWindows() {
    // The component parameter is unnamed because nothing is written into it directly: both fields
    // are references, linked through the game object. The same holds for the other readers that
    // leave it unnamed.
    Register<NextGameButton>("NextGameButton", [](engine::GameObject& go, NextGameButton&, const json& j) {
        // This list names the very fields that the lines below read. Keep the two in step when a
        // field is added or removed.
        Only(j, {"image", "button"});
        LinkTo(go, j, "image", &NextGameButton::image);
        LinkTo(go, j, "button", &NextGameButton::button);
    });
    Register<WinWindow>("WinWindow", [](engine::GameObject& go, WinWindow&, const json& j) {
        // "closeButton" is listed here although ReadWindow is what reads it. The roster is not a
        // content field: WinWindow looks it up in Initialize.
        Only(j, {"closeButton", "buttonTemplate", "buttonsParent"});
        ReadWindow(go, j);
        LinkTo(go, j, "buttonTemplate", &WinWindow::buttonTemplate);
        LinkTo(go, j, "buttonsParent", &WinWindow::buttonsParent);
    });
    Register<LoseWindow>("LoseWindow", [](engine::GameObject& go, LoseWindow&, const json& j) {
        Only(j, {"closeButton", "mainMenuButton", "restartButton"});
        ReadWindow(go, j);
        LinkTo(go, j, "mainMenuButton", &LoseWindow::mainMenuButton);
        LinkTo(go, j, "restartButton", &LoseWindow::restartButton);
    });
    Register<ChangeCharacterWindow>("ChangeCharacterWindow",
                                    [](engine::GameObject& go, ChangeCharacterWindow&, const json& j) {
                                        // Only the button and the image come from content; the
                                        // body type and its sprite arrive at run time through
                                        // SetCharacterType.
                                        Only(j, {"closeButton", "changeButton", "characterImage"});
                                        ReadWindow(go, j);
                                        LinkTo(go, j, "changeButton", &ChangeCharacterWindow::changeButton);
                                        LinkTo(go, j, "characterImage", &ChangeCharacterWindow::characterImage);
                                    });
    Register<ExitConfirmWindow>("ExitConfirmWindow", [](engine::GameObject& go, ExitConfirmWindow&, const json& j) {
        Only(j, {"closeButton", "confirmExitButton"});
        ReadWindow(go, j);
        LinkTo(go, j, "confirmExitButton", &ExitConfirmWindow::confirmExitButton);
    });
    Register<InDevelopmentWindow>("InDevelopmentWindow",
                                  [](engine::GameObject& go, InDevelopmentWindow&, const json& j) {
                                      // This window adds no field of its own to the close button.
                                      Only(j, {"closeButton"});
                                      ReadWindow(go, j);
                                  });
    Register<CharacterSelectElement>("CharacterSelectElement",
                                     [](engine::GameObject& go, CharacterSelectElement&, const json& j) {
                                         Only(j, {"selectButton", "icon", "selectedBorder"});
                                         LinkTo(go, j, "selectButton", &CharacterSelectElement::selectButton);
                                         LinkTo(go, j, "icon", &CharacterSelectElement::icon);
                                         LinkTo(go, j, "selectedBorder", &CharacterSelectElement::selectedBorder);
                                     });
    Register<CharacterSelectWindow>(
        "CharacterSelectWindow", [](engine::GameObject& go, CharacterSelectWindow&, const json& j) {
            // Two of these are templates that the window clones in Initialize: the element once
            // per character, the preview figure once.
            Only(j, {"closeButton", "elementsParent", "characterElementTemplate", "changeButton",
                     "charactersPreviewTemplate", "touchRotator"});
            ReadWindow(go, j);
            LinkTo(go, j, "elementsParent", &CharacterSelectWindow::elementsParent);
            LinkTo(go, j, "characterElementTemplate", &CharacterSelectWindow::characterElementTemplate);
            LinkTo(go, j, "changeButton", &CharacterSelectWindow::changeButton);
            LinkTo(go, j, "charactersPreviewTemplate", &CharacterSelectWindow::charactersPreviewTemplate);
            LinkTo(go, j, "touchRotator", &CharacterSelectWindow::touchRotator);
        });
}

void RegisterTrailShop() {
    using Scripts::UI::Windows::Trails::TrailItem;
    using Scripts::UI::Windows::Trails::TrailShopWindow;
    Register<TrailItem>("TrailItem", [](engine::GameObject& go, TrailItem&, const json& j) {
        Only(j, {"trailIcon", "noneIcon", "applyButton", "buyRewardedButton", "appliedCurtain"});
        LinkTo(go, j, "trailIcon", &TrailItem::trailIcon);
        LinkTo(go, j, "noneIcon", &TrailItem::noneIcon);
        LinkTo(go, j, "applyButton", &TrailItem::applyButton);
        LinkTo(go, j, "buyRewardedButton", &TrailItem::buyRewardedButton);
        LinkTo(go, j, "appliedCurtain", &TrailItem::appliedCurtain);
    });
    // The component is named here because the trail ids are plain values, written straight into
    // it.
    Register<TrailShopWindow>("TrailShopWindow", [](engine::GameObject& go, TrailShopWindow& w, const json& j) {
        Only(j, {"closeButton", "trailItemTemplate", "noTrailConfig", "trailPurchasesConfigs", "contentParent"});
        ReadWindow(go, j);
        LinkTo(go, j, "trailItemTemplate", &TrailShopWindow::trailItemTemplate);
        LinkTo(go, j, "contentParent", &TrailShopWindow::contentParent);
        Read(j, "noTrailConfig", w.noTrailConfig);
        // The list is optional. Its ids are appended in the order given, so [3, 5] adds 3 and then
        // 5 after anything the component already holds.
        if (j.contains("trailPurchasesConfigs")) {
            const json& list = j.at("trailPurchasesConfigs");
            if (!list.is_array())
                throw std::runtime_error("field \"trailPurchasesConfigs\" must be an array of trail ids");
            for (const json& id : list) {
                // The check has to come before get<int>, which converts other numbers silently:
                // 2.7 would become 2, and true would become 1.
                if (!MorvaneFramework::AssetFields::FitsInt(id))
                    throw std::runtime_error("field \"trailPurchasesConfigs\" must be an array of trail ids");
                w.trailPurchasesConfigs.push_back(id.get<int>());
            }
        }
    });
}

void RegisterHeadUpViews() {
    using namespace Scripts::UI;
    Register<BodyPartsUIWidget>("BodyPartsUIWidget", [](engine::GameObject& go, BodyPartsUIWidget& w, const json& j) {
        Only(j, {"partsImages", "noPartColor", "fittablePartColor", "notFittablePartColor"});
        // The owner type is spelled out, and it is the type the link callback looks for on the
        // object.
        LinkByPart<BodyPartsUIWidget, engine::Image>(go, j, "partsImages", &BodyPartsUIWidget::partsImages);
        ReadColors(j, w.colors);
    });
    Register<BodyPartsUIView>("BodyPartsUIView", [](engine::GameObject& go, BodyPartsUIView& v, const json& j) {
        Only(j, {"partsImages", "dropButtons", "noPartColor", "fittablePartColor", "notFittablePartColor"});
        LinkByPart<BodyPartsUIView, engine::Image>(go, j, "partsImages", &BodyPartsUIView::partsImages);
        // Owner and V are deduced from the member pointer here, so the class that declares
        // dropButtons is the one looked up on the object.
        LinkByPart(go, j, "dropButtons", &BodyPartsUIView::dropButtons);
        ReadColors(j, v.colors);
    });
    Register<CataclysmUIView>("CataclysmUIView", [](engine::GameObject& go, CataclysmUIView&, const json& j) {
        Only(j, {"warningText"});
        LinkTo(go, j, "warningText", &CataclysmUIView::warningText);
    });
    Register<PartOnGroundUiView>("PartOnGroundUiView",
                                 [](engine::GameObject& go, PartOnGroundUiView& v, const json& j) {
                                     // Six references and three plain values: the references are
                                     // linked through the game object, while the duration and the
                                     // two text colours are written into the component.
                                     Only(j, {"partOnGround", "canvas", "pcTipContainer", "yoursText", "bodyTypeText",
                                              "actionText", "animationDuration", "yourTextColor", "notYourTextColor"});
                                     LinkTo(go, j, "partOnGround", &PartOnGroundUiView::partOnGround);
                                     LinkTo(go, j, "canvas", &PartOnGroundUiView::canvas);
                                     LinkTo(go, j, "pcTipContainer", &PartOnGroundUiView::pcTipContainer);
                                     LinkTo(go, j, "yoursText", &PartOnGroundUiView::yoursText);
                                     LinkTo(go, j, "bodyTypeText", &PartOnGroundUiView::bodyTypeText);
                                     LinkTo(go, j, "actionText", &PartOnGroundUiView::actionText);
                                     Read(j, "animationDuration", v.animationDuration);
                                     Read(j, "yourTextColor", v.yourTextColor);
                                     Read(j, "notYourTextColor", v.notYourTextColor);
                                 });
    Register<RewardedView>("RewardedView", [](engine::GameObject& go, RewardedView& v, const json& j) {
        Only(j, {"id", "progressBar", "activateButton", "currencyImage", "_animateTime"});
        // The starting value is itself a valid name, so content that leaves "id" out gets the
        // MoveSpeed booster.
        std::string id = "MoveSpeed";
        Read(j, "id", id);
        // Maps the names used in content to the enum. A new RewardedId can be used in content only
        // once it has an entry here.
        const std::map<std::string, RewardedId> ids = {{"MoveSpeed", RewardedId::MoveSpeed},
                                                       {"JumpForce", RewardedId::JumpForce},
                                                       {"Hint", RewardedId::Hint},
                                                       {"Shield", RewardedId::Shield}};
        auto it = ids.find(id);
        // An unknown name throws instead of falling back to MoveSpeed, so a misspelt id does not
        // quietly become another booster.
        if (it == ids.end()) throw std::runtime_error("field \"id\": no booster \"" + id + "\"");
        v.id = it->second;
        LinkTo(go, j, "progressBar", &RewardedView::progressBar);
        LinkTo(go, j, "activateButton", &RewardedView::activateButton);
        LinkTo(go, j, "currencyImage", &RewardedView::currencyImage);
        // The key carries the member's leading underscore, and content has to write it so.
        Read(j, "_animateTime", v._animateTime);
    });
    Register<WhatToDoHint>("WhatToDoHint", [](engine::GameObject& go, WhatToDoHint&, const json& j) {
        Only(j, {"text"});
        LinkTo(go, j, "text", &WhatToDoHint::text);
    });
    Register<LoadingScreen>("LoadingScreen", [](engine::GameObject& go, LoadingScreen& s, const json& j) {
        Only(j, {"loadingImage", "duration"});
        LinkTo(go, j, "loadingImage", &LoadingScreen::loadingImage);
        Read(j, "duration", s.duration);
    });
}

void RegisterInventoryView() {
    using namespace Scripts::UI::Inventory;
    // A slot has no fields; it is registered so that content can name the type.
    Register<ItemSlot>("ItemSlot", [](engine::GameObject&, ItemSlot&, const json& j) { Only(j, {}); });
    // The three links that both item types share, named on their common base. The field check
    // stays with each caller, because the hook item allows one field more.
    auto readItem = [](engine::GameObject& go, const json& j) {
        LinkTo(go, j, "interactButton", &ToggledInventoryItem::interactButton);
        LinkTo(go, j, "image", &ToggledInventoryItem::image);
        LinkTo(go, j, "activeImage", &ToggledInventoryItem::activeImage);
    };
    // The reader captures readItem by copy, since the original is local to this function and ends
    // with it.
    Register<VehicleInventoryItem>("VehicleInventoryItem",
                                   [readItem](engine::GameObject& go, VehicleInventoryItem&, const json& j) {
                                       Only(j, {"interactButton", "image", "activeImage"});
                                       readItem(go, j);
                                   });
    Register<GrabHookInventoryItem>("GrabHookInventoryItem", [readItem](engine::GameObject& go, GrabHookInventoryItem&,
                                                                        const json& j) {
        Only(j, {"interactButton", "image", "activeImage", "enableAimIndicatorEvent"});
        readItem(go, j);
        // The channel is an asset found by name, not an object found by path, hence LinkAsset
        // instead of LinkTo.
        LinkAsset(go, j, "enableAimIndicatorEvent", [](engine::GameObject& self, const std::string& name) {
            auto* channel =
                MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::EnableAimIndicatorPanelEvent>(name);
            // The result is assigned even when the lookup gave null, so a wrong name leaves the
            // item without a channel; the return value then reports the failure.
            if (auto* item = self.GetComponent<GrabHookInventoryItem>()) item->enableAimIndicatorEvent = channel;
            return channel != nullptr;
        });
    });
    Register<InventoryView>("InventoryView", [](engine::GameObject& go, InventoryView& v, const json& j) {
        // "slotsPatent" is spelled as the member is, and content must use the same spelling.
        Only(j, {"slotsPatent", "slotTemplate", "defaultSlotCount", "vehicleItemTemplate", "grabHookItemTemplate",
                 "enableAimIndicatorEvent"});
        LinkTo(go, j, "slotsPatent", &InventoryView::slotsPatent);
        LinkTo(go, j, "slotTemplate", &InventoryView::slotTemplate);
        LinkTo(go, j, "vehicleItemTemplate", &InventoryView::vehicleItemTemplate);
        LinkTo(go, j, "grabHookItemTemplate", &InventoryView::grabHookItemTemplate);
        Read(j, "defaultSlotCount", v.defaultSlotCount);
        // Checked after the read, on the value the component now holds. Zero is accepted; -1
        // throws.
        if (v.defaultSlotCount < 0) throw std::runtime_error("field \"defaultSlotCount\" must not be negative");
        // The view gets its own link to the channel, separate from the one a hook item reads for
        // itself. Both look the name up in the current ScriptableAssets.
        LinkAsset(go, j, "enableAimIndicatorEvent", [](engine::GameObject& self, const std::string& name) {
            auto* channel =
                MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::EnableAimIndicatorPanelEvent>(name);
            if (auto* view = self.GetComponent<InventoryView>()) view->enableAimIndicatorEvent = channel;
            return channel != nullptr;
        });
    });
}

}  // namespace

// The groups do not depend on one another, so their order does not matter here. A component type
// added to this content needs a Register call in one of them before its name can be used.
void RegisterLevelWindowContent() {
    RegisterLevelWindows();
    RegisterTrailShop();
    RegisterHeadUpViews();
    RegisterInventoryView();
}

}  // namespace DunroFramework
