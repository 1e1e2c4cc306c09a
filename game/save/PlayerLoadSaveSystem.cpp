/*
 * Loads the owner's saveable components from one file during the player-loading state and writes
 * them back on each SaveCommand. Loading decodes the file into a resolver and applies its
 * containers one by one; saving collects containers from the owner and hands them to SaveManager.
 * The two directions share damagedFileInPlace, which a failed move of a damaged file sets and
 * which holds back later saves.
 */
#include "game/save/PlayerLoadSaveSystem.h"

#include <exception>
#include <filesystem>
#include <vector>

#include "commands/CommandBus.h"
#include "commands/records/UICommands.h"
#include "core/base/ZEMTDebug.h"
#include "engine/base/Log.h"
#include "game/save/ILegacySave.h"
#include "game/services/ServiceLocator.h"
#include "serialization/containers/EntityResolver.h"
#include "serialization/entities/ResolversMap.h"
#include "serialization/entities/SaveManager.h"
#include "serialization/wire/ISavebleComponent.h"

namespace Systems {

using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;
using ZEMTFramework::Engine::SaveManager;

std::string PlayerLoadSaveSystem::DataPath() {
    return SaveManager::GetPersistentDataPath() + std::string(SaveFileName);
}

void PlayerLoadSaveSystem::InitSystem() {
    EntityManager::Command(Commands::SetLoadingProgressMaxCommand{.ProgressMax = kBootProgressMax}, 0);
}

// Listeners of LoadCommand are told first, then the save is read. The state ends last, so the next
// one starts with the player's components already filled in.
void PlayerLoadSaveSystem::ProcessState(int, int) {
    EntityManager::Command(Commands::LoadCommand{}, 0);
    LoadPlayer();
    EndState();
}

void PlayerLoadSaveSystem::OnExitState() {
    // Adds 1 to the bar, whose maximum InitSystem set to 6.
    EntityManager::Command(Commands::AddLoadingProgressCommand{.ProgressWeight = 1.f}, 0);
}

void PlayerLoadSaveSystem::LoadLegacySave() {
    if (auto* legacy = Game::ServiceLocator::TryGet<Game::ILegacySave>()) legacy->Load();
}

bool PlayerLoadSaveSystem::KeepDamagedFile() {
    const std::string path = DataPath();
    const std::string aside = SaveManager::KeepAside(path);
    // KeepAside answers with the new path, and an empty one means the file did not move. The flag
    // is rewritten on each attempt, so a later success lifts the block.
    damagedFileInPlace = aside.empty();
    if (damagedFileInPlace)
        ZEMTDebug::LogError("the damaged save " + path + " could not be moved aside; it is not saved over");
    else ZEMTDebug::LogWarning("the damaged save " + path + " was moved to " + aside);
    return !damagedFileInPlace;
}

bool PlayerLoadSaveSystem::Load(ZEMTFramework::Core::EntityResolver& resolver) {
    switch (SaveManager::LoadFromFile(DataPath(), resolver)) {
        // This is the one result that returns true; the caller treats the other three alike, as
        // having no save to apply.
        case SaveManager::LoadResult::Loaded: return true;
        case SaveManager::LoadResult::Damaged: KeepDamagedFile(); break;
        // Told by the load; it stays where it is, and the next save replaces it.
        case SaveManager::LoadResult::Unreadable:
        case SaveManager::LoadResult::Missing: break;
    }
    return false;
}

void PlayerLoadSaveSystem::LoadPlayer() {
    // The older stores are read even when the resolvers map is missing or no save file exists.
    LoadLegacySave();
    ZEMTFramework::Core::EntityResolver resolver;
    const auto* map = EntityManager::GetResolversMap();
    if (map && Load(resolver)) {
        ZEMTFramework::Core::Entity& owner = *GetOwner();
        if (resolver.Components) {
            for (const auto& container : *resolver.Components) {
                // The try block is inside the loop, so one unknown or broken component is logged
                // and the rest still load. The exception thrown for a missing resolver is caught
                // just below.
                try {
                    // A type this build does not know would load as nothing.
                    if (!ZEMTFramework::Core::ResolversMap::HasResolver(container.TypeHashCode))
                        throw std::invalid_argument("no resolver");
                    map->LoadComponentFromContainer(container, owner, false);
                } catch (const std::exception&) {
                    ZEMTDebug::LogError("we have problem with deserialization of " +
                                        std::to_string(container.TypeHashCode));
                }
            }
        }
    } else {
        ZEMTDebug::Log("No save file found");
    }
    // Sent whether or not a save was found, so listeners can rely on it for a new player too.
    EntityManager::Command(Commands::PlayerWasLoadedCommand{}, 0);
}

void PlayerLoadSaveSystem::CommandGlobalReact(const Commands::SaveCommand&) {
    const auto* map = EntityManager::GetResolversMap();
    if (!map) return;
    std::error_code ec;
    // The file may have been removed since the failed move, and then nothing is left to protect.
    // symlink_status does not follow links, so a link with a missing target still counts as
    // present.
    if (damagedFileInPlace && !std::filesystem::exists(std::filesystem::symlink_status(DataPath(), ec)))
        damagedFileInPlace = false;
    // The move is tried again before each blocked save. If it fails, nothing is written and the
    // damaged file keeps its content.
    if (damagedFileInPlace && !KeepDamagedFile()) return;
    std::vector<ZEMTFramework::Core::ResolverDataContainer> containers;
    // Eight is an initial capacity, not a limit.
    containers.reserve(8);
    for (auto* saveable : GetOwner()->GetComponentsByType<Components::ISavebleComponent>())
        if (auto* component = dynamic_cast<ZEMTFramework::Core::IComponent*>(saveable))
            containers.push_back(map->GetComponentContainer(*component));
    ZEMTFramework::Core::EntityResolver resolver;
    resolver.Components = std::move(containers);
    try {
        SaveManager::SaveToFile(DataPath(), resolver);
    } catch (const std::exception& e) {
        // The write is atomic: the previous save is still whole.
        ZEMTDebug::LogError(std::string("Failed to serialize. Reason: ") + e.what());
        return;
    }
    engine::Log::Info("Save complete");
}

}  // namespace Systems
