// The content types of the game's windows, previews and popups.
#include <nlohmann/json.hpp>

#include "DunroFramework/cases/LanguagePopup.h"
#include "DunroFramework/cases/Popups.h"
#include "DunroFramework/services/InternetConnection.h"
#include "DunroFramework/services/SmallUIComponents.h"
#include "DunroFramework/windows/menu/MainMenuWindow.h"
#include "DunroFramework/windows/menu/MiniGameLauncher.h"
#include "DunroFramework/windows/menu/RedGreenLightEntry.h"
#include "DunroFramework/windows/player/CharacterPreview.h"
#include "DunroFramework/windows/stack/Window.h"
#include "DunroFramework/windows/stack/WindowContent-inl.h"
#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "core/base/ZEMTDebug.h"
#include "core/blueprints/IdentifierKinds.h"
#include "engine/base/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace DunroFramework {

namespace {

using nlohmann::json;
using namespace Content;

// A list of {"BodyType": name, "object": path} entries.
template <class Owner>
void LinkByBodyType(engine::GameObject& go, const json& j, const char* field,
                    std::vector<std::pair<Game::BodyType, engine::Handle<engine::GameObject>>> Owner::*member) {
    // The field is optional: without it the owner's list stays as it was.
    if (!j.contains(field)) return;
    const json& list = j.at(field);
    if (!list.is_array()) throw std::runtime_error(std::string("field \"") + field + "\" must be an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& e = list[i];
        // Names the entry in error messages, so the third entry of meshes is reported as
        // meshes[2].
        const std::string where = std::string(field) + "[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("BodyType") || !e.at("BodyType").is_string() || !e.contains("object"))
            throw std::runtime_error("field \"" + where + "\" must be {\"BodyType\": name, \"object\": path}");
        // An unknown name throws instead of falling back to a default, so a misspelled body type
        // is reported with its entry.
        std::optional<Game::BodyType> type = Game::BodyTypeFromName(e.at("BodyType").get<std::string>());
        if (!type)
            throw std::runtime_error("field \"" + where + ".BodyType\": no body type \"" +
                                     e.at("BodyType").get<std::string>() + "\"");
        // The body type and the member pointer are captured by value and the owner is looked up on
        // self, so the callback depends on no local of this function. The member pointer lets the
        // same code fill meshes on one type and heads on another.
        Link(go, e, "object", [member, type = *type](engine::GameObject& self, engine::GameObject* target) {
            if (Owner* owner = self.GetComponent<Owner>()) (owner->*member).emplace_back(type, target);
        });
    }
}

template <class A>
A* FindAsset(const std::string& name) {
    // The callers below store the result even when it is null and return whether it was found.
    return MorvaneFramework::ScriptableAssets::Current().Get<A>(name);
}

// The links every panel hider has, to members of the hider H itself.
template <class H>
void LinkPanelHider(engine::GameObject& go, const json& j) {
    // H is spelled out rather than deduced: for an inherited member, &H::hideButton has the base
    // class's pointer type, and deduction would then name the base instead of the hider.
    LinkTo<H, engine::Button>(go, j, "hideButton", &H::hideButton);
    LinkTo<H, engine::RectTransform>(go, j, "objectToHide", &H::objectToHide);
    LinkTo<H, engine::Image>(go, j, "arrowImage", &H::arrowImage);
}

// Pairs each type name used in the content with the function that reads its JSON. Plain values are
// written straight to the component, while references to objects and assets go through LinkTo and
// LinkAsset. A field added to a reader also has to be named in its Only list.
void RegisterSmallComponents() {
    Register<LoadingScreenMonoComponent>("LoadingScreenMonoComponent",
                                         [](engine::GameObject& go, LoadingScreenMonoComponent&, const json& j) {
                                             Only(j, {"progressBar", "progressText"});
                                             LinkTo(go, j, "progressBar", &LoadingScreenMonoComponent::progressBar);
                                             LinkTo(go, j, "progressText", &LoadingScreenMonoComponent::progressText);
                                         });
    // An empty list means the type takes no fields at all; the same goes for the two types after
    // it.
    Register<LookToCamera>("LookToCamera", [](engine::GameObject&, LookToCamera&, const json& j) { Only(j, {}); });
    Register<MainCanvas>("MainCanvas", [](engine::GameObject&, MainCanvas&, const json& j) { Only(j, {}); });
    Register<SaveCallback>("SaveCallback", [](engine::GameObject&, SaveCallback&, const json& j) { Only(j, {}); });
    Register<BodyPartsUIHider>("BodyPartsUIHider", [](engine::GameObject& go, BodyPartsUIHider& h, const json& j) {
        // The first three names belong to LinkPanelHider, which does no such check itself, so each
        // hider lists them beside its own two.
        Only(j, {"hideButton", "objectToHide", "arrowImage", "hidehorizontalOffset", "duration"});
        LinkPanelHider<BodyPartsUIHider>(go, j);
        Read(j, "hidehorizontalOffset", h.hidehorizontalOffset);
        Read(j, "duration", h.duration);
    });
    Register<VerticalUIHider>("VerticalUIHider", [](engine::GameObject& go, VerticalUIHider& h, const json& j) {
        Only(j, {"hideButton", "objectToHide", "arrowImage", "offset", "duration"});
        LinkPanelHider<VerticalUIHider>(go, j);
        Read(j, "offset", h.offset);
        Read(j, "duration", h.duration);
    });
    Register<GameReadyHandler>("GameReadyHandler", [](engine::GameObject& go, GameReadyHandler&, const json& j) {
        Only(j, {"OnSceneLoadFinished"});
        // The callback finds the handler on self and sets its channel. The returned flag tells
        // LinkAsset whether an asset of that name and type exists.
        LinkAsset(go, j, "OnSceneLoadFinished", [](engine::GameObject& self, const std::string& name) {
            auto* channel = FindAsset<MorvaneFramework::VoidEventChannel>(name);
            if (auto* h = self.GetComponent<GameReadyHandler>()) h->OnSceneLoadFinished = channel;
            return channel != nullptr;
        });
    });
    Register<InternetConnectionManager>(
        "InternetConnectionManager", [](engine::GameObject& go, InternetConnectionManager& m, const json& j) {
            Only(j, {"showInfoPopupEventChannel", "checkInterval", "probeAddress"});
            // The settings live in the check object, not in the component, so check has to exist
            // by the time the content is read.
            Read(j, "checkInterval", m.check->checkInterval);
            Read(j, "probeAddress", m.check->probeAddress);
            LinkAsset(go, j, "showInfoPopupEventChannel", [](engine::GameObject& self, const std::string& name) {
                auto* channel = FindAsset<ShowInfoPopupEventChannel>(name);
                // The channel goes into the same check object as the interval and the address,
                // reached through the component found on self.
                if (auto* c = self.GetComponent<InternetConnectionManager>())
                    c->check->showInfoPopupEventChannel = channel;
                return channel != nullptr;
            });
        });
    Register<UILanguageButton>("UILanguageButton", [](engine::GameObject& go, UILanguageButton& b, const json& j) {
        Only(j, {"button", "flag", "background", "nameLabel", "tick", "selectedColor", "defaultColor"});
        LinkTo(go, j, "button", &UILanguageButton::button);
        LinkTo(go, j, "flag", &UILanguageButton::flag);
        LinkTo(go, j, "background", &UILanguageButton::background);
        LinkTo(go, j, "nameLabel", &UILanguageButton::nameLabel);
        LinkTo(go, j, "tick", &UILanguageButton::tick);
        Read(j, "selectedColor", b.selectedColor);
        Read(j, "defaultColor", b.defaultColor);
    });
    Register<UILanguagePopup>("UILanguagePopup", [](engine::GameObject& go, UILanguagePopup& p, const json& j) {
        // The first seven names are the screen flags that ReadScreenFlags takes from the same
        // JSON. UIPopup and InfoPopup repeat them, so a new flag has to be added to all three
        // lists.
        Only(j, {"LockMove", "LockCamera", "PauseGame", "PauseAllSounds", "PauseMusic", "HideHUD", "ShowCursor",
                 "buttonTemplate", "gridParent", "localizationData"});
        ReadScreenFlags(j, p);
        LinkTo(go, j, "buttonTemplate", &UILanguagePopup::buttonTemplate);
        LinkTo(go, j, "gridParent", &UILanguagePopup::gridParent);
        // The asset is asked for by type as well as by name: an entry that is not LocalizationData
        // is not what this popup can use.
        LinkAsset(go, j, "localizationData", [](engine::GameObject& self, const std::string& name) {
            auto* data = FindAsset<MorvaneFramework::LocalizationData>(name);
            if (auto* p = self.GetComponent<UILanguagePopup>()) p->localizationData = data;
            return data != nullptr;
        });
    });
}

// Links Window's own member, so one function serves Window and the windows derived from it. It
// does not check field names; each caller has to list closeButton in its own Only.
void ReadWindow(engine::GameObject& go, Window&, const json& j) { LinkTo(go, j, "closeButton", &Window::closeButton); }

}  // namespace

// The one function here that is visible outside: content of these types can be read only after it
// has run.
void RegisterWindowContent() {
    RegisterSmallComponents();
    Register<Window>("Window", [](engine::GameObject& go, Window& w, const json& j) {
        Only(j, {"closeButton"});
        ReadWindow(go, w, j);
    });
    Register<WindowOpener>("WindowOpener", [](engine::GameObject& go, WindowOpener& o, const json& j) {
        Only(j, {"window", "openButton", "selfInitialized"});
        std::string window;
        Read(j, "window", window);
        // An absent or empty name creates no identifier and leaves the opener's windowIdentifier
        // as it was.
        if (!window.empty()) o.windowIdentifier = std::make_shared<WindowIdentifier>(window);
        Read(j, "selfInitialized", o.selfInitialized);
        LinkTo(go, j, "openButton", &WindowOpener::openButton);
    });
    // The entry takes no settings because it finds or makes its factories itself in Start.
    Register<RedGreenLightEntry>("RedGreenLightEntry",
                                 [](engine::GameObject&, RedGreenLightEntry&, const json& j) { Only(j, {}); });
    Register<UIMiniGameButton>("UIMiniGameButton", [](engine::GameObject&, UIMiniGameButton& b, const json& j) {
        Only(j, {"sceneName"});
        // This is the name the click passes to MiniGameLauncher::Enter, which refuses an empty
        // one.
        Read(j, "sceneName", b.sceneName);
    });
    Register<MainMenuWindow>("MainMenuWindow", [](engine::GameObject& go, MainMenuWindow& w, const json& j) {
        // Eleven names are allowed: closeButton is handled by ReadWindow and the other ten have a
        // LinkTo each below. Keep the list and the links in step when a field is added or renamed.
        Only(j, {"closeButton", "confirmCharacterButton", "elementTemplate", "elementParent", "previewTouchRotator",
                 "nextButton", "previousButton", "returnButton", "modePickParent", "voteForModeButton", "playButton"});
        ReadWindow(go, w, j);
        LinkTo(go, j, "confirmCharacterButton", &MainMenuWindow::confirmCharacterButton);
        LinkTo(go, j, "elementTemplate", &MainMenuWindow::elementTemplate);
        LinkTo(go, j, "elementParent", &MainMenuWindow::elementParent);
        LinkTo(go, j, "previewTouchRotator", &MainMenuWindow::previewTouchRotator);
        LinkTo(go, j, "nextButton", &MainMenuWindow::nextButton);
        LinkTo(go, j, "previousButton", &MainMenuWindow::previousButton);
        LinkTo(go, j, "returnButton", &MainMenuWindow::returnButton);
        LinkTo(go, j, "modePickParent", &MainMenuWindow::modePickParent);
        LinkTo(go, j, "voteForModeButton", &MainMenuWindow::voteForModeButton);
        LinkTo(go, j, "playButton", &MainMenuWindow::playButton);
    });
    Register<QuitConfirmWindow>("QuitConfirmWindow", [](engine::GameObject& go, QuitConfirmWindow& w, const json& j) {
        Only(j, {"closeButton", "confirmQuitButton", "labelTerms"});
        ReadWindow(go, w, j);
        LinkTo(go, j, "confirmQuitButton", &QuitConfirmWindow::confirmQuitButton);
        // The terms are optional and are written as an object that maps a label's path to its
        // term.
        if (j.contains("labelTerms")) {
            const json& terms = j.at("labelTerms");
            if (!terms.is_object())
                throw std::runtime_error("field \"labelTerms\": expected {\"<label path>\": \"<term>\"}");
            // This JSON type keeps object keys sorted, so the pairs are added in path order, not
            // in the order written. With "b/Text" written before "a/Text", "a/Text" is stored
            // first.
            for (const auto& [path, term] : terms.items()) {
                // A number or a nested object throws here with the label's path in the message,
                // instead of failing later when the label is shown.
                if (!term.is_string())
                    throw std::runtime_error("field \"labelTerms\": \"" + path + "\": expected a term (a string)");
                w.labelTerms.emplace_back(path, term.get<std::string>());
            }
        }
    });
    Register<ModeElement>("ModeElement", [](engine::GameObject& go, ModeElement& e, const json& j) {
        Only(j, {"button", "activationOutline", "comingSoonBlock", "ModeId", "IsFake"});
        LinkTo(go, j, "button", &ModeElement::button);
        LinkTo(go, j, "activationOutline", &ModeElement::activationOutline);
        LinkTo(go, j, "comingSoonBlock", &ModeElement::comingSoonBlock);
        // The default is itself a valid name, so an element without a ModeId field passes the
        // check below and gets ModeId::Unknown.
        std::string mode = "Unknown";
        Read(j, "ModeId", mode);
        bool known = false;
        // The name is matched exactly against ToString of each mode in this list. A mode added to
        // the game also has to be added here before content can name it.
        for (ModeId m : {ModeId::Unknown, ModeId::MainMode, ModeId::Parkour, ModeId::BigLocation})
            if (ToString(m) == mode) {
                e.ModeId = m;
                known = true;
            }
        // A name that matched nothing throws, which keeps a misspelling from passing as the
        // Unknown mode.
        if (!known) throw std::runtime_error("field \"ModeId\": no mode \"" + mode + "\"");
        Read(j, "IsFake", e.IsFake);
    });
    Register<CharacterElement>("CharacterElement", [](engine::GameObject& go, CharacterElement&, const json& j) {
        Only(j, {"previewImage", "pickButton", "activatedOutlineImage"});
        LinkTo(go, j, "previewImage", &CharacterElement::previewImage);
        LinkTo(go, j, "pickButton", &CharacterElement::pickButton);
        LinkTo(go, j, "activatedOutlineImage", &CharacterElement::activatedOutlineImage);
    });
    Register<PreviewTouchRotator>("PreviewTouchRotator",
                                  [](engine::GameObject&, PreviewTouchRotator&, const json& j) { Only(j, {}); });
    Register<PreviewBodyPartPlace>("PreviewBodyPartPlace",
                                   [](engine::GameObject& go, PreviewBodyPartPlace&, const json& j) {
                                       Only(j, {"meshes"});
                                       // One mesh object is linked per entry, each stored with the
                                       // body type it is for.
                                       LinkByBodyType(go, j, "meshes", &PreviewBodyPartPlace::meshes);
                                   });
    Register<ColoredCharacterPreview>(
        "ColoredCharacterPreview", [](engine::GameObject& go, ColoredCharacterPreview& p, const json& j) {
            Only(j, {"bodyType", "heads"});
            // The default name goes through the same lookup as a written one, so an absent field
            // and an explicit "Unknown" give the same result.
            std::string type = "Unknown";
            Read(j, "bodyType", type);
            std::optional<Game::BodyType> value = Game::BodyTypeFromName(type);
            if (!value) throw std::runtime_error("field \"bodyType\": no body type \"" + type + "\"");
            p.bodyType = *value;
            // Uses the same entry format as meshes above, so a wrong head entry is reported as
            // heads with its index.
            LinkByBodyType(go, j, "heads", &ColoredCharacterPreview::heads);
        });
    Register<CharacterPreview>("CharacterPreview", [](engine::GameObject& go, CharacterPreview& p, const json& j) {
        Only(j, {"rotateSpeed", "parentPreview", "bodyPartPlaces", "layer"});
        Read(j, "rotateSpeed", p.rotateSpeed);
        Read(j, "layer", p.layer);
        LinkTo(go, j, "parentPreview", &CharacterPreview::parentPreview);
        if (j.contains("bodyPartPlaces")) {
            const json& list = j.at("bodyPartPlaces");
            if (!list.is_array()) throw std::runtime_error("field \"bodyPartPlaces\" must be an array of paths");
            for (std::size_t i = 0; i < list.size(); ++i) {
                // Link reads a named field of an object, while this list holds bare paths, so each
                // path is wrapped: "Body/Hat" becomes {"place": "Body/Hat"}. The double braces
                // matter, as single ones would make an array of two strings.
                const json entry = {{"place", list[i]}};
                Link(go, entry, "place", [](engine::GameObject& self, engine::GameObject* target) {
                    // A target that is missing or lacks the component is logged, not thrown, so
                    // the rest of the preview still loads. The null is added to the list all the
                    // same, so code that walks bodyPartPlaces can meet an empty handle.
                    auto* place = target ? target->GetComponent<PreviewBodyPartPlace>() : nullptr;
                    if (!place)
                        engine::Log::Error("CharacterPreview of '" + self.name() +
                                           "': a socket has no PreviewBodyPartPlace");
                    if (auto* preview = self.GetComponent<CharacterPreview>())
                        preview->bodyPartPlaces.emplace_back(place);
                });
            }
        }
    });
    Register<UIPopup>("UIPopup", [](engine::GameObject&, UIPopup& p, const json& j) {
        // A plain popup has the screen flags and nothing else.
        Only(j, {"LockMove", "LockCamera", "PauseGame", "PauseAllSounds", "PauseMusic", "HideHUD", "ShowCursor"});
        ReadScreenFlags(j, p);
    });
    Register<InfoPopup>("InfoPopup", [](engine::GameObject& go, InfoPopup& p, const json& j) {
        Only(j, {"LockMove", "LockCamera", "HideHUD", "PauseGame", "PauseAllSounds", "PauseMusic", "ShowCursor",
                 "description", "confirmButton", "showEventChannel", "background", "icon", "buttonImage",
                 "visualTypeContainers", "changeWindowColor", "changeButtonSprite", "changeIconSprite"});
        ReadScreenFlags(j, p);
        // These three switches are plain values and are set at once; the parts they concern are
        // linked by the lines that follow.
        Read(j, "changeWindowColor", p.changeWindowColor);
        Read(j, "changeButtonSprite", p.changeButtonSprite);
        Read(j, "changeIconSprite", p.changeIconSprite);
        LinkTo(go, j, "description", &InfoPopup::description);
        LinkTo(go, j, "confirmButton", &InfoPopup::confirmButton);
        LinkTo(go, j, "background", &InfoPopup::background);
        LinkTo(go, j, "icon", &InfoPopup::icon);
        LinkTo(go, j, "buttonImage", &InfoPopup::buttonImage);
        // The popup looks its channel up by the same asset type as InternetConnectionManager, so
        // content that gives both the same name connects the sender with the popup.
        LinkAsset(go, j, "showEventChannel", [](engine::GameObject& self, const std::string& name) {
            auto* channel = FindAsset<ShowInfoPopupEventChannel>(name);
            if (auto* popup = self.GetComponent<InfoPopup>()) popup->showEventChannel = channel;
            return channel != nullptr;
        });
        if (j.contains("visualTypeContainers")) {
            const json& list = j.at("visualTypeContainers");
            if (!list.is_array()) throw std::runtime_error("field \"visualTypeContainers\" must be an array");
            for (std::size_t i = 0; i < list.size(); ++i) {
                const json& e = list[i];
                const std::string where = "visualTypeContainers[" + std::to_string(i) + "]";
                // The check knows only the names inside the entry, so its error is caught and
                // thrown again with the position in front, such as visualTypeContainers[1] for the
                // second entry.
                try {
                    Only(e, {"Type", "BackgroundColor", "Icon", "ButtonSprite"});
                } catch (const std::exception& error) {
                    throw std::runtime_error("field \"" + where + "\": " + error.what());
                }
                VisualTypeContainer c;
                // Strings start empty and stay so when their field is absent, which is what the
                // sprite lines below test for.
                std::string type, icon, button;
                Read(e, "Type", type);
                Read(e, "Icon", icon);
                Read(e, "ButtonSprite", button);
                c.Type = std::make_shared<SelmFramework::Engine::Identifiers::VisualTypeIdentifier>(type);
                // A sprite is looked up only when a name was given; otherwise the container keeps
                // its default Icon, and likewise its ButtonSprite.
                if (!icon.empty()) c.Icon = engine::Sprite::Get(icon);
                if (!button.empty()) c.ButtonSprite = engine::Sprite::Get(button);
                // A malformed colour is reported with the entry's position too, since the field
                // name alone would not tell which of several containers is wrong.
                try {
                    Read(e, "BackgroundColor", c.BackgroundColor);
                } catch (const std::exception& error) {
                    throw std::runtime_error(where + ": " + error.what());
                }
                // Added only after the whole entry has been read, so an entry that throws leaves
                // no half-filled container in the popup.
                p.visualTypeContainers.push_back(std::move(c));
            }
        }
    });
}

}  // namespace DunroFramework
