#pragma once
// The descriptions library as content. The library resource lists
// description assets by name, in the designer's order:
//
//   {"Descriptions": ["MoveLockServiceDescription", "CameraLockServiceDescription"]}
//
// and each asset is a resource beside it, naming its container class and the
// record's fields (settings by asset key):
//
//   {"type": "MoveLockServiceDescriptionContainer",
//    "description": {"serviceIdentifier": "MoveLockService", "playerMoveLocked": "PlayerMoveLocked"}}
//
// Subsystems that own other kinds add readers for their container classes.
// A wrong file throws ContentError naming the file and the field.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/services/DescriptionsLibrary.h"
#include "game/services/ServiceAssets.h"

namespace Game {

class DescriptionsContent {
public:
    static constexpr const char* DefaultFolder = "StaticData/Services";
    static constexpr const char* LibraryName = "DescriptionsLibrary";

    // Reads a record from the asset's "description" object.
    using Reader = std::function<std::shared_ptr<Description>(const nlohmann::json& description,
                                                              const ServiceAssets& assets, const std::string& file)>;
    // Replaces a reader of the same class name.
    static void AddReader(const std::string& containerClass, Reader reader);

    // For readers: the record's identifier asset named by the field, and the
    // settings it names (ContentError when the lookup finds none).
    static std::shared_ptr<ServiceIdentifier> Identifier(const nlohmann::json& description, const char* field,
                                                         const std::string& file);
    static std::shared_ptr<IBoolSetting> BoolSetting(const ServiceAssets& assets, const nlohmann::json& description,
                                                     const char* field, const std::string& file);
    static std::shared_ptr<IFloatSetting> FloatSetting(const ServiceAssets& assets, const nlohmann::json& description,
                                                       const char* field, const std::string& file);

    // The library of "<folder>/DescriptionsLibrary", not yet indexed.
    static DescriptionsLibrary Load(const ServiceAssets& assets, const std::string& folder = DefaultFolder);
    // One description asset of the folder.
    static std::shared_ptr<Description> LoadDescription(const std::string& resourcePath, const ServiceAssets& assets);
};

}  // namespace Game
