/*
 * Content-side builder that turns a UI scene context's catalogue keys into loaded templates and
 * then creates a configured UIController. Awake starts one load per key, Update waits until every
 * handle is done, and Build writes the templates into the context before it creates the controller
 * on a child object. With nothing to load, Awake builds at once. OnDestroy takes the templates
 * back out of the shared context and then releases the handles. The register function at the end
 * binds the JSON fields to the builder's members.
 */
#include "DunroFramework/course/UIControllerContent.h"

#include <nlohmann/json.hpp>

#include "DunroFramework/windows/stack/WindowContent-inl.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/ui/UIController.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/ZEMTDebug.h"

namespace DunroFramework {

using ZEMTFramework::Core::ZEMTDebug;

// Only the two scene object handles are mapped. The context, channels and variables are assets,
// which a copy goes on sharing.
void UIControllerBuilder::RemapReferences(const engine::CloneMap& map) {
    levelCanvas = map.Map(levelCanvas.Get());
    infoPopup = map.Map(infoPopup.Get());
}

void UIControllerBuilder::Awake() {
    std::vector<std::string> keys;
    if (context) {
        // An empty HUD key means the context has no HUD; it is skipped here, and Build then sets
        // HUD to null.
        if (!context->HUDKey.empty()) keys.push_back(context->HUDKey);
        for (MorvaneFramework::UILayer* layer : context->Layers)
            if (layer) keys.insert(keys.end(), layer->ScreenKeys.begin(), layer->ScreenKeys.end());
    } else {
        ZEMTDebug::LogError("[UIController] '" + gameObject()->name() + "' has no scene context");
    }
    if (!keys.empty()) {
        loader = engine::Addressables::Current();
        if (!loader) {
            ZEMTDebug::LogError("[UIController] no asset loader for the screen templates");
        } else {
            // The generation is kept beside the pointer so that Release can tell whether these
            // handles still belong to the loader's current state.
            loaderGeneration = loader->Generation();
            for (const std::string& key : keys) loads.emplace_back(key, loader->LoadAsync<engine::GameObject>(key));
        }
    }
    // Covers a missing context, a context without keys and a missing loader. The controller is
    // still created in each case, only without templates.
    if (loads.empty()) Build();
}

void UIControllerBuilder::Update() {
    if (built) return;
    // A failed load also has to count as done here, since Build is where a null result is
    // reported.
    for (const auto& [key, handle] : loads)
        if (!handle.IsDone()) return;
    Build();
}

void UIControllerBuilder::Build() {
    // Set first, so Update stops polling and OnDestroy knows that the context has been written to.
    built = true;
    // Finds a template by key in the order the loads were started. A key listed twice has two
    // loads, and the first one answers for both.
    auto templateOf = [this](const std::string& key) -> engine::GameObject* {
        for (const auto& [k, handle] : loads)
            if (k == key) {
                if (engine::GameObject* t = handle.Result()) return t;
                ZEMTDebug::LogError("[UIController] screen template \"" + key + "\" did not load: " + handle.Error());
                return nullptr;
            }
        return nullptr;
    };
    if (context) {
        context->HUD = context->HUDKey.empty() ? nullptr : templateOf(context->HUDKey);
        for (MorvaneFramework::UILayer* layer : context->Layers) {
            if (!layer) continue;
            // Entries pair up by position: ScreenKeys[i] supplies the template for ScreenMap[i].
            // With three map entries and two keys, only entries 0 and 1 are written.
            for (std::size_t i = 0; i < layer->ScreenMap.size() && i < layer->ScreenKeys.size(); ++i)
                layer->ScreenMap[i].second = templateOf(layer->ScreenKeys[i]);
        }
    }
    // On a child of its own, made inactive, so the controller is configured
    // before it wakes (it builds the screens then) and nothing beside the
    // builder is switched off and on.
    engine::GameObject* holder = engine::GameObject::Create("UIController", transform());
    holder->SetActive(false);
    auto* c = holder->AddComponent<MorvaneFramework::UIController>();
    c->singleton = singleton;
    c->context = context;
    c->levelCanvas = levelCanvas.Get();
    c->infoPopup = infoPopup.Get();
    c->onSceneLoadStarted = onSceneLoadStarted;
    c->isScreenShowed = isScreenShowed;
    c->closeAllScreensEvent = closeAllScreensEvent;
    c->playerMoveLocked = playerMoveLocked;
    c->playerLookLocked = playerLookLocked;
    controller = c;
    // Activation comes last, after every field is set, because the controller reads them as it
    // wakes.
    holder->SetActive(true);
    std::size_t screens = 0;
    if (context)
        for (MorvaneFramework::UILayer* layer : context->Layers)
            if (layer) screens += layer->ScreenMap.size();
    ZEMTDebug::Log("[UIController] '" + gameObject()->name() + "' holds " + std::to_string(screens) + " screens in " +
                   std::to_string(context ? context->Layers.size() : 0) + " layers");
}

void UIControllerBuilder::Release() {
    // The pointer is compared before Generation() is called on it, so a loader that has been
    // replaced is not dereferenced. If either check fails, the handles are dropped without being
    // released.
    const bool live = loader && loader == engine::Addressables::Current() && loader->Generation() == loaderGeneration;
    if (live)
        for (auto& [key, handle] : loads) loader->Release(handle);
    loads.clear();
    loader = nullptr;
}

void UIControllerBuilder::OnDestroy() {
    // The context is shared: a later controller fills its templates in again.
    if (context && built) {
        context->HUD = nullptr;
        for (MorvaneFramework::UILayer* layer : context->Layers)
            if (layer)
                for (auto& entry : layer->ScreenMap) entry.second = nullptr;
    }
    Release();
}

void RegisterUIControllerContent() {
    using namespace Content;
    using MorvaneFramework::ScriptableAssets;
    Register<UIControllerBuilder>(
        "UIController", [](engine::GameObject& go, UIControllerBuilder& b, const nlohmann::json& j) {
            Only(j, {"singleton", "context", "levelCanvas", "infoPopup", "onSceneLoadStarted", "isScreenShowed",
                     "closeAllScreensEvent", "playerMoveLocked", "playerLookLocked"});
            Read(j, "singleton", b.singleton);
            LinkTo(go, j, "levelCanvas", &UIControllerBuilder::levelCanvas);
            LinkTo(go, j, "infoPopup", &UIControllerBuilder::infoPopup);
            // Links one asset field. The asset type is deduced from the member pointer: for
            // &UIControllerBuilder::context, A is UISceneContext. The callback looks the builder
            // up on the object it is handed instead of capturing b, and returns false when no
            // asset has that name, leaving the member null.
            auto asset = [&go, &j](const char* field, auto member) {
                LinkAsset(go, j, field, [member](engine::GameObject& self, const std::string& name) {
                    using A = std::remove_pointer_t<
                        std::remove_reference_t<decltype(std::declval<UIControllerBuilder&>().*member)>>;
                    A* found = ScriptableAssets::Current().Get<A>(name);
                    if (auto* owner = self.GetComponent<UIControllerBuilder>()) owner->*member = found;
                    return found != nullptr;
                });
            };
            asset("context", &UIControllerBuilder::context);
            asset("onSceneLoadStarted", &UIControllerBuilder::onSceneLoadStarted);
            asset("isScreenShowed", &UIControllerBuilder::isScreenShowed);
            asset("closeAllScreensEvent", &UIControllerBuilder::closeAllScreensEvent);
            asset("playerMoveLocked", &UIControllerBuilder::playerMoveLocked);
            asset("playerLookLocked", &UIControllerBuilder::playerLookLocked);
        });
}

}  // namespace DunroFramework
