#include "game/services/DescriptionsContent.h"

#include <map>

#include "game/services/ServiceContent.h"

namespace Game {

using ServiceContent::ContentError;

namespace {

std::shared_ptr<ServiceIdentifier> Identifier(const nlohmann::json& d, const char* field, const std::string& file) {
    return std::make_shared<ServiceIdentifier>(ServiceContent::Text(d, field, file));
}

template <typename T>
std::shared_ptr<T> Setting(const std::function<std::shared_ptr<T>(const std::string&)>& lookup, const nlohmann::json& d,
                           const char* field, const std::string& file) {
    const std::string key = ServiceContent::Text(d, field, file);
    std::shared_ptr<T> setting = lookup ? lookup(key) : nullptr;
    if (!setting) throw ContentError(file, field, "no setting \"" + key + "\"");
    return setting;
}

template <typename Record, typename Container>
DescriptionsContent::Reader LockReader(std::shared_ptr<IBoolSetting> Record::*variable, const char* field) {
    return [variable, field](const nlohmann::json& d, const ServiceAssets& assets, const std::string& file) {
        auto record = std::make_shared<Record>();
        record->serviceIdentifier = Identifier(d, "serviceIdentifier", file);
        (*record).*variable = Setting(assets.boolSetting, d, field, file);
        return std::make_shared<Container>(record);
    };
}

std::map<std::string, DescriptionsContent::Reader>& Readers() {
    static std::map<std::string, DescriptionsContent::Reader> readers = [] {
        std::map<std::string, DescriptionsContent::Reader> r;
        r["MoveLockServiceDescriptionContainer"] =
            LockReader<MoveLockServiceDescription, MoveLockServiceDescriptionContainer>(
                &MoveLockServiceDescription::playerMoveLocked, "playerMoveLocked");
        r["CameraLockServiceDescriptionContainer"] =
            LockReader<CameraLockServiceDescription, CameraLockServiceDescriptionContainer>(
                &CameraLockServiceDescription::playerPlayerCameraLocked, "playerPlayerCameraLocked");
        r["GamePauseLockServiceDescriptionContainer"] =
            LockReader<GamePauseLockServiceDescription, GamePauseLockServiceDescriptionContainer>(
                &GamePauseLockServiceDescription::gamePauseLockVariable, "gamePauseLockVariable");
        r["HUDHideServiceDescriptionContainer"] =
            LockReader<HUDHideServiceDescription, HUDHideServiceDescriptionContainer>(
                &HUDHideServiceDescription::gamePauseLockVariable, "gamePauseLockVariable");
        r["MusicLockServiceDescriptionContainer"] =
            LockReader<MusicLockServiceDescription, MusicLockServiceDescriptionContainer>(
                &MusicLockServiceDescription::gamePauseLockVariable, "gamePauseLockVariable");
        return r;
    }();
    return readers;
}

}  // namespace

std::shared_ptr<ServiceIdentifier> DescriptionsContent::Identifier(const nlohmann::json& description, const char* field,
                                                                   const std::string& file) {
    return ::Game::Identifier(description, field, file);
}

std::shared_ptr<IBoolSetting> DescriptionsContent::BoolSetting(const ServiceAssets& assets,
                                                               const nlohmann::json& description, const char* field,
                                                               const std::string& file) {
    return Setting(assets.boolSetting, description, field, file);
}

std::shared_ptr<IFloatSetting> DescriptionsContent::FloatSetting(const ServiceAssets& assets,
                                                                 const nlohmann::json& description, const char* field,
                                                                 const std::string& file) {
    return Setting(assets.floatSetting, description, field, file);
}

void DescriptionsContent::AddReader(const std::string& containerClass, Reader reader) {
    Readers()[containerClass] = std::move(reader);
}

std::shared_ptr<Description> DescriptionsContent::LoadDescription(const std::string& resourcePath,
                                                                  const ServiceAssets& assets) {
    const nlohmann::json json = ServiceContent::LoadObject(resourcePath);
    const std::string type = ServiceContent::Text(json, "type", resourcePath);
    auto reader = Readers().find(type);
    if (reader == Readers().end()) throw ContentError(resourcePath, "type", "unknown description \"" + type + "\"");
    auto it = json.find("description");
    if (it == json.end() || !it->is_object()) throw ContentError(resourcePath, "description", "expected an object");
    std::shared_ptr<Description> description;
    try {
        description = reader->second(*it, assets, resourcePath);
    } catch (const ContentError& e) {
        // Fields are named from the asset's root.
        throw ContentError(resourcePath, "description." + e.Field, e.Message);
    }
    description->name = resourcePath.substr(resourcePath.find_last_of('/') + 1);
    return description;
}

DescriptionsLibrary DescriptionsContent::Load(const ServiceAssets& assets, const std::string& folder) {
    const std::string file = folder + "/" + LibraryName;
    const nlohmann::json json = ServiceContent::LoadObject(file);
    const nlohmann::json& names = ServiceContent::List(json, "Descriptions", file);
    DescriptionsLibrary library;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string field = "Descriptions[" + std::to_string(i) + "]";
        if (!names[i].is_string() || names[i].get<std::string>().empty())
            throw ContentError(file, field, "expected a description name");
        library.Descriptions.push_back(LoadDescription(folder + "/" + names[i].get<std::string>(), assets));
    }
    return library;
}

}  // namespace Game
