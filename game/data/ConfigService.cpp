/*
 * Loads the static records at Init and then serves lookups from them. Trails are gathered from a
 * folder and keyed by purchase ID, while the other records each come from one fixed path. A record
 * that fails to load is logged and stays null, so callers check the pointer they get. The body
 * type lookups go through BodyTypes(), which throws instead.
 */
#include "game/data/ConfigService.h"

#include <algorithm>
#include <filesystem>

#include "core/base/Exceptions.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Application.h"
#include "engine/app/Resources.h"
#include "game/services/ServiceContent.h"

namespace Game {

using ZEMTFramework::Core::ZEMTDebug;

namespace {

template <typename T>
std::unique_ptr<T> LoadRecord(const char* path) {
    // Reading and parsing both sit inside the try, so either failure ends as a logged null.
    try {
        return std::make_unique<T>(T::FromJson(ServiceContent::LoadObject(path), path));
    } catch (const std::exception& e) {
        ZEMTDebug::LogError(std::string("[ConfigService] ") + e.what());
        return nullptr;
    }
}

// Every resource of the folder, by name (an empty list when the folder is missing).
std::vector<std::string> FolderResources(const std::string& folder) {
    std::vector<std::string> names;
    if (!engine::Resources::IsSafeRelativePath(folder)) return names;
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::path(engine::Application::contentPath()) / folder;
    // With the error code a missing folder gives an end iterator instead of throwing. Subfolders
    // are not entered, and names lose their extension: "Trails/Red.json" is listed as
    // "Trails/Red".
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(folder + "/" + entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the load order the same on each run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void ConfigService::Init() {
    for (const std::string& file : FolderResources(TrailConfig::Folder)) {
        TrailConfig trail;
        try {
            trail = TrailConfig::FromJson(ServiceContent::LoadObject(file), file);
        } catch (const std::exception& e) {
            ZEMTDebug::LogError(std::string("[ConfigService] ") + e.what());
            // One bad trail is skipped and the rest still load.
            continue;
        }
        trail.name = file.substr(file.find_last_of('/') + 1);
        const int id = trail.Purchase.ID;
        // This throw is outside the try, so a shared ID ends Init before the records below load
        // and before isInitialized is set. Loaded trails stay in the map, so running Init again
        // would throw on the first of them.
        if (!_trailConfigs.try_emplace(id, std::move(trail)).second)
            throw ZEMTFramework::Core::ArgumentException("An item with the same key has already been added. Key: " +
                                                         std::to_string(id));
    }
    _bodyStaticData = LoadRecord<BodyColorStaticData>(BodyColorStaticData::Path);
    _bodyTypesPerLevel = LoadRecord<BodyTypesPerLevelStaticData>(BodyTypesPerLevelStaticData::Path);
    _factoryStaticData = LoadRecord<GameFactoryStaticData>(GameFactoryStaticData::Path);
    _redGreenLightConfig = LoadRecord<RedGreenLightConfig>(RedGreenLightConfig::Path);
    _babyPhaseStaticData = LoadRecord<BabyPhaseStaticData>(BabyPhaseStaticData::Path);
    _cataclysmStaticData = LoadRecord<CataclysmStaticData>(CataclysmStaticData::Path);
    _characterSelectWindowConfig = LoadRecord<CharacterSelectWindowConfig>(CharacterSelectWindowConfig::Path);
    // Set even when some records failed, so it does not promise non-null getters.
    isInitialized = true;
}

const TrailConfig* ConfigService::GetTrailConfig(int id) const {
    auto it = _trailConfigs.find(id);
    return it == _trailConfigs.end() ? nullptr : &it->second;
}

const std::string* ConfigService::GetCharacterFaceSprite(BodyType type) const {
    if (!_bodyStaticData) return nullptr;
    auto it = _bodyStaticData->Sprites.find(type);
    return it == _bodyStaticData->Sprites.end() ? nullptr : &it->second;
}

const BodyTypesPerLevelStaticData& ConfigService::BodyTypes() const {
    if (!_bodyTypesPerLevel)
        throw ZEMTFramework::Core::InvalidOperationException(std::string("ConfigService: ") +
                                                             BodyTypesPerLevelStaticData::Path + " is not loaded");
    return *_bodyTypesPerLevel;
}

std::vector<BodyType> ConfigService::GetAvailableBodyTypes(ModeId mode) const {
    return BodyTypes().GetTypesForLevel(mode);
}

std::vector<BodyType> ConfigService::GetOptionalBodyTypes(ModeId mode) const {
    return BodyTypes().GetOptionalForLevel(mode);
}

}  // namespace Game
