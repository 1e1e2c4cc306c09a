/*
 * Builds the web input service from a content record. The registered reader turns one JSON
 * description into a record wrapped in its container, resolving each setting through the supplied
 * assets, and GetService later passes those shared objects to a new service.
 */
#include "game/input/WebInputServiceDescription.h"

#include <nlohmann/json.hpp>

#include "game/input/InputData.h"
#include "game/input/WebInputService.h"
#include "game/services/DescriptionsContent.h"
#include "game/services/ServiceContent.h"

namespace Game {

// Each call makes a separate service, but all services from one record share the same InputData
// and settings.
std::shared_ptr<WebInputService> WebInputServiceDescription::GetService() const {
    return std::make_shared<WebInputService>(inputData, playerMoveLocked, playerLookLocked, sensitivity,
                                             pcSensitivityMultiplier, isCursorHided);
}

void WebInputServiceDescription::RegisterDescriptionReader() {
    DescriptionsContent::AddReader("WebInputServiceDescriptionContainer", [](const nlohmann::json& d,
                                                                             const ServiceAssets& assets,
                                                                             const std::string& file) {
        auto record = std::make_shared<WebInputServiceDescription>();
        record->serviceIdentifier = DescriptionsContent::Identifier(d, "inputServiceIdentifier", file);
        // An unset provider and a provider that returns null both end in the content error below,
        // so a record from this reader never relies on the service's private InputData.
        record->inputData = assets.inputData ? assets.inputData() : nullptr;
        if (!record->inputData) throw ServiceContent::ContentError(file, "inputData", "no input data");
        record->playerMoveLocked = DescriptionsContent::BoolSetting(assets, d, "playerMoveLocked", file);
        record->playerLookLocked = DescriptionsContent::BoolSetting(assets, d, "playerLookLocked", file);
        record->sensitivity = DescriptionsContent::FloatSetting(assets, d, "sensitivity", file);
        record->pcSensitivityMultiplier = DescriptionsContent::FloatSetting(assets, d, "pcSensitivityMultiplier", file);
        record->isCursorHided = DescriptionsContent::BoolSetting(assets, d, "isCursorHided", file);
        return std::make_shared<WebInputServiceDescriptionContainer>(record);
    });
}

}  // namespace Game
