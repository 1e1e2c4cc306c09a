/*
 * Turns one authored asset into the objects that start the game. ReadFields checks and stores the
 * entries while assets load; Start later walks them, finds or creates a scene object for each,
 * fills its component and passes the objects, in authored order, to a new GameInitializer. The
 * asset set must be loaded before Start, which looks the setup up by name. Type names are checked
 * in ReadFields, so Start has no branch for an unknown one.
 */
#include "MorvaneFramework/boot/ScriptableBoot.h"

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/channels/GameInitializer.h"
#include "MorvaneFramework/timers/PauseManager.h"
#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/timers/TimerManager.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/ZEMTDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::ZEMTDebug;
using ZEMTFramework::Engine::ContentError;

void ScriptableBootSetup::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                     const std::string& file) {
    AssetFields::Read(fields, "loadSceneName", loadSceneName, file);
    auto list = fields.find("initializableObjectList");
    // Without the list the setup has no entries, and Start still creates a GameInitializer, with
    // nothing in its list.
    if (list == fields.end()) return;
    if (!list->is_array()) throw ContentError(file, "initializableObjectList", "expected a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = "initializableObjectList[" + std::to_string(i) + "]";
        const nlohmann::json& spec = (*list)[i];
        if (!spec.is_object()) throw ContentError(file, at, "expected an object");
        Entry e;
        // Passed to the field readers in place of the file name, so that an error points at the
        // entry too: the third entry of "Boot.json" reads "Boot.json initializableObjectList[2]".
        const std::string where = file + " " + at;
        AssetFields::Read(spec, "name", e.name, where);
        AssetFields::Read(spec, "type", e.type, where);
        if (e.name.empty()) throw ContentError(file, at + ".name", "expected a name");
        // Only the fields of the entry's own type are read; the rest of the Entry keeps its
        // initial values.
        if (e.type == "PauseManager") {
            AssetFields::Ref(spec, "IsGamePaused", e.IsGamePaused, assets, where);
            AssetFields::Ref(spec, "PlayerLookLocked", e.PlayerLookLocked, assets, where);
            AssetFields::Ref(spec, "OnPaused", e.OnPaused, assets, where);
            AssetFields::Ref(spec, "OnResumed", e.OnResumed, assets, where);
            AssetFields::Read(spec, "logging", e.logging, where);
        } else if (e.type == "TimerManager") {
            AssetFields::RefList(spec, "timerArray", e.timerArray, assets, where);
        } else if (e.type == "SOInitializer") {
            AssetFields::RefList(spec, "scriptableObjects", e.scriptableObjects, assets, where);
        } else if (e.type != "None" && e.type != "SceneObject") {
            // The comparison is exact, so "timerManager" is refused here instead of becoming an
            // object without a component in Start.
            throw ContentError(file, at + ".type",
                               "expected \"PauseManager\", \"TimerManager\", \"SOInitializer\", \"SceneObject\" "
                               "or \"None\"");
        }
        initializableObjectList.push_back(std::move(e));
    }
}

GameInitializer* ScriptableBootSetup::Start(const ScriptableAssets& assets) {
    // Null both when no asset has that name and when the one found is of another class; nothing
    // has been created by then.
    const auto* setup = assets.Get<ScriptableBootSetup>(AssetName);
    if (!setup) return nullptr;
    std::vector<engine::Handle<engine::GameObject>> objects;
    for (const Entry& e : setup->initializableObjectList) {
        if (e.type == "SceneObject") {
            // Uses an object the active scene already has. A miss, or no active scene, still adds
            // a null entry, so the list keeps one slot per authored entry.
            engine::Scene* scene = engine::Scene::Active();
            engine::GameObject* found = scene ? scene->Find(e.name) : nullptr;
            // A scene without it passes the entry over.
            if (!found) ZEMTDebug::LogWarning("GameInitializer: no scene object \"" + e.name + "\"");
            objects.emplace_back(found);
            continue;
        }
        // A "None" entry gets this object without a component. The other types have their fields
        // filled after AddComponent returns, so a component's constructor cannot use them.
        engine::GameObject* object = engine::GameObject::Create(e.name);
        if (e.type == "PauseManager") {
            auto* pause = object->AddComponent<PauseManager>();
            pause->IsGamePaused = e.IsGamePaused;
            pause->PlayerLookLocked = e.PlayerLookLocked;
            pause->OnPaused = e.OnPaused;
            pause->OnResumed = e.OnResumed;
            pause->logging = e.logging;
        } else if (e.type == "TimerManager") {
            object->AddComponent<TimerManager>()->timerArray = e.timerArray;
        } else if (e.type == "SOInitializer") {
            object->AddComponent<SOInitializer>()->scriptableObjects = e.scriptableObjects;
        }
        objects.emplace_back(object);
    }
    // Made last, when every entry has its slot, so the list can be moved over complete.
    auto* initializer = engine::GameObject::Create(setup->name())->AddComponent<GameInitializer>();
    initializer->loadSceneName = setup->loadSceneName;
    initializer->initializableObjectList = std::move(objects);
    return initializer;
}

}  // namespace MorvaneFramework
