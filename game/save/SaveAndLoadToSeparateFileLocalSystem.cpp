/*
 * Periodically writes the owner's dirty components to a JSON file each, and reads them back on
 * Load. InitSystem records which component types take part, and Targets finds the matching live
 * components again for each save or load. UpdateLocal runs the timer that triggers Save, and
 * SaveComponents and LoadComponents do the file work, handling each component separately so that a
 * failure in one does not stop the others.
 */
#include "game/save/SaveAndLoadToSeparateFileLocalSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "engine/base/Time.h"
#include "serialization/entities/ResolversMap.h"
#include "serialization/entities/SaveManager.h"

namespace Systems {

using Components::ISaveToSeparateFileComponent;
using ZEMTFramework::Core::IComponent;
using ZEMTFramework::Core::ZEMTDebug;
using ZEMTFramework::Engine::SaveManager;

// Type hashes are kept instead of pointers, so a component removed later leaves nothing dangling.
// A type added to the owner after this call is not saved or loaded until InitSystem runs again.
void SaveAndLoadToSeparateFileLocalSystem::InitSystem() {
    components.clear();
    for (auto* c : GetOwner()->GetComponentsByType<ISaveToSeparateFileComponent>())
        if (auto* component = dynamic_cast<IComponent*>(c)) components.push_back(component->GetTypeHashCode());
}

std::vector<ISaveToSeparateFileComponent*> SaveAndLoadToSeparateFileLocalSystem::Targets() const {
    std::vector<ISaveToSeparateFileComponent*> targets;
    // With no recorded types nothing could match, so the owner is not searched.
    if (components.empty()) return targets;
    for (auto* c : GetOwner()->GetComponentsByType<ISaveToSeparateFileComponent>()) {
        auto* component = dynamic_cast<IComponent*>(c);
        if (component &&
            std::find(components.begin(), components.end(), component->GetTypeHashCode()) != components.end())
            targets.push_back(c);
    }
    return targets;
}

void SaveAndLoadToSeparateFileLocalSystem::UpdateLocal() {
    // The time is tested before this frame's delta is added. With a cooldown of 1 and frames of
    // 0.4, a counter at 0 goes to 0.4, 0.8 and 1.2, and the fourth update saves and resets it.
    if (currentCooldown > saveCooldown) {
        Save();
        currentCooldown = 0.f;
    } else {
        currentCooldown += engine::Time::deltaTime();
    }
}

void SaveAndLoadToSeparateFileLocalSystem::Save() {
    // Without a resolvers map nothing is written and the components stay dirty, so a later save
    // can still pick them up.
    if (const auto* map = ZEMTFramework::Core::EntityManager::GetResolversMap()) SaveComponents(Targets(), *map);
}

void SaveAndLoadToSeparateFileLocalSystem::Load() {
    if (const auto* map = ZEMTFramework::Core::EntityManager::GetResolversMap())
        LoadComponents(Targets(), *map, GetOwner()->GetID());
}

void SaveAndLoadToSeparateFileLocalSystem::SaveComponents(const std::vector<ISaveToSeparateFileComponent*>& targets,
                                                          const ZEMTFramework::Core::ResolversMap& map) {
    for (auto* target : targets) {
        auto* component = dynamic_cast<IComponent*>(target);
        // Unchanged components are skipped, which avoids rewriting their files at each interval.
        if (!component || !target->GetIsDirty()) continue;
        std::string path;
        if (!SaveManager::TryGetSeparateFilePath(target->GetFileName(), path)) continue;
        const std::string json = map.GetJSONResolver(*component);
        // An empty text would wipe the file it replaces.
        if (json.empty()) {
            ZEMTDebug::LogError("no JSON form for component " + std::to_string(component->GetTypeHashCode()) + "; " +
                                path + " is left as it was");
            continue;
        }
        try {
            SaveManager::SaveJson(path, json);
        } catch (const std::exception& e) {
            ZEMTDebug::LogError(std::string("Failed to serialize. Reason: ") + e.what());
            continue;
        }
        // Reached after a successful write. The failure paths above continue past it, so a
        // component that could not be written stays dirty and is tried again at the next Save.
        target->SetIsDirty(false);
    }
}

void SaveAndLoadToSeparateFileLocalSystem::LoadComponents(const std::vector<ISaveToSeparateFileComponent*>& targets,
                                                          const ZEMTFramework::Core::ResolversMap& map,
                                                          const std::string& ownerText) {
    for (auto* target : targets) {
        auto* component = dynamic_cast<IComponent*>(target);
        if (!component) continue;
        std::string path, json;
        // If the path cannot be formed or the file cannot be read, the component keeps its current
        // values and no error is logged here.
        if (!SaveManager::TryGetSeparateFilePath(target->GetFileName(), path) || !SaveManager::TryLoadJson(path, json))
            continue;
        try {
            // The JSON is read into the existing component, so pointers to it stay valid. The
            // dirty flag is not changed by this function itself.
            map.DeserializeJSONContainerToObject(component, json, component->GetTypeHashCode());
        } catch (const std::exception&) {
            ZEMTDebug::LogError("we cant load " + std::to_string(component->GetTypeHashCode()) + " component on " +
                                ownerText);
        }
    }
}

}  // namespace Systems
