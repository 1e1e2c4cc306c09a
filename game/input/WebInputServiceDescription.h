#pragma once
// The web-input kind's record: the input data and the settings the web input
// service is built with, and the reader of its container class
// ("WebInputServiceDescriptionContainer") for the descriptions library.
#include <memory>

#include "game/services/ServiceDescriptions.h"

namespace Game {

// Keyed by the field `inputServiceIdentifier`.
class WebInputServiceDescription final : public ServiceDescriptionRecord, public IWebInputServiceDescription {
public:
    std::shared_ptr<WebInputService> GetService() const override;
    std::shared_ptr<InputData> inputData;
    std::shared_ptr<IBoolSetting> playerMoveLocked;
    std::shared_ptr<IBoolSetting> playerLookLocked;
    std::shared_ptr<IFloatSetting> sensitivity;
    std::shared_ptr<IFloatSetting> pcSensitivityMultiplier;
    std::shared_ptr<IBoolSetting> isCursorHided;

    // Adds the container's reader to DescriptionsContent.
    static void RegisterDescriptionReader();
};

class WebInputServiceDescriptionContainer final : public DescriptionContainer<WebInputServiceDescription> {
public:
    using DescriptionContainer::DescriptionContainer;
};

}  // namespace Game
