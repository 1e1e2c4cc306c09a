/*
 * Opens and closes UI screens and reads the assets that list them. A screen switches its object,
 * tells its listeners, then takes or gives back the movement, camera and cursor holds its flags
 * ask for. The asset readers check the JSON strictly, throwing a ContentError that names the file
 * and field. They resolve channels and layers at once but keep templates only as keys, to be
 * filled in later.
 */
#include "MorvaneFramework/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/AssetFields.h"

namespace MorvaneFramework {

// Returns a reference to the stored pointer, so a service is registered by assigning to the call's
// result. It is null until then, which is why callers test it first.
ILockService*& ScreenLockServices::Move() {
    static ILockService* service = nullptr;
    return service;
}

ILockService*& ScreenLockServices::Camera() {
    static ILockService* service = nullptr;
    return service;
}

void UIScreen::Open() {
    gameObject()->SetActive(true);
    // Listeners run with the object already active but before this call has added its locks or
    // cursor request.
    OnOpened.Invoke();
    const int id = gameObject()->GetInstanceID();
    if (LockMove && ScreenLockServices::Move()) ScreenLockServices::Move()->AddLocker(id);
    if (LockCamera && ScreenLockServices::Camera()) ScreenLockServices::Camera()->AddLocker(id);
    if (ShowCursor && cursorRequestHolder) cursorRequestHolder->AddRequester(this);
}

void UIScreen::Close() {
    gameObject()->SetActive(false);
    OnClosed.Invoke();
    // The same instance id as in Open, so the lock services can match the removal to the locker
    // added there.
    const int id = gameObject()->GetInstanceID();
    // The flags are read again here, so they must not change while the screen is open: a lock
    // taken under a flag since cleared would not be given back.
    if (LockMove && ScreenLockServices::Move()) ScreenLockServices::Move()->RemoveLocker(id);
    if (LockCamera && ScreenLockServices::Camera()) ScreenLockServices::Camera()->RemoveLocker(id);
    if (ShowCursor && cursorRequestHolder) cursorRequestHolder->RemoveRequester(this);
}

namespace {

// Throws at the first member outside the known list, so a misspelt field name is reported rather
// than ignored.
void OnlyMembers(const nlohmann::json& fields, std::initializer_list<const char*> known, const std::string& file) {
    for (const auto& [member, value] : fields.items()) {
        bool ok = false;
        for (const char* k : known) ok = ok || member == k;
        if (!ok) throw ZEMTFramework::Engine::ContentError(file, member, "not a field of this asset");
    }
}

}  // namespace

void UILayer::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    using ZEMTFramework::Engine::ContentError;
    OnlyMembers(fields, {"ScreenMap"}, file);
    // Both lists are emptied before the early return, so reading again without a ScreenMap leaves
    // no old entries.
    ScreenMap.clear();
    ScreenKeys.clear();
    auto map = fields.find("ScreenMap");
    if (map == fields.end() || map->is_null()) return;
    // A ScreenMap that is not an object becomes end() here, so it gets the same error as a missing
    // list.
    auto list = map->is_object() ? map->find("_serializedList") : map->end();
    if (list == map->end() || !list->is_array())
        throw ContentError(file, "ScreenMap", "expected {\"_serializedList\": [{\"Key\": ..., \"Value\": ...}]}");
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Locates the entry for error messages: a bad key in the second pair is reported at
        // "ScreenMap._serializedList[1].Key".
        const std::string at = "ScreenMap._serializedList[" + std::to_string(i) + "]";
        const nlohmann::json& pair = (*list)[i];
        if (!pair.is_object() || !pair.contains("Key") || !pair.contains("Value") || pair.size() != 2)
            throw ContentError(file, at, "expected {\"Key\": <channel>, \"Value\": <template key>}");
        if (!pair["Key"].is_string()) throw ContentError(file, at + ".Key", "expected a channel name");
        if (!pair["Value"].is_string() || pair["Value"].get<std::string>().empty())
            throw ContentError(file, at + ".Value", "expected a template key");
        const std::string channelName = pair["Key"].get<std::string>();
        auto* channel = assets.Get<UIVoidEventChannel>(channelName);
        if (!channel) throw ContentError(file, at + ".Key", "no UIVoidEventChannel \"" + channelName + "\"");
        // Both lists grow together, after all checks of the pair, so index i means the same screen
        // in each.
        ScreenMap.emplace_back(channel, nullptr);
        ScreenKeys.push_back(pair["Value"].get<std::string>());
    }
}

void UISceneContext::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    OnlyMembers(fields, {"HUD", "Layers"}, file);
    HUDKey.clear();
    AssetFields::Read(fields, "HUD", HUDKey, file);
    AssetFields::RefList(fields, "Layers", Layers, assets, file);
}

}  // namespace MorvaneFramework
