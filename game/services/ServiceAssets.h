#pragma once
// The editor-authored assets that service content names by key (settings,
// actions, the input data), looked up through the layer that owns them: the
// scriptable framework supplies its variables and actions when it boots the
// services. A lookup that is not set, or finds nothing, gives null.
#include <functional>
#include <memory>
#include <string>

#include "game/services/SettingVariable.h"

namespace Game {

class InputData;

// An editor-authored action (run in order by boosters and the like).
class IServiceAction {
public:
    virtual ~IServiceAction() = default;
    virtual void Invoke() = 0;
};

struct ServiceAssets {
    std::function<std::shared_ptr<IBoolSetting>(const std::string&)> boolSetting;
    std::function<std::shared_ptr<IFloatSetting>(const std::string&)> floatSetting;
    std::function<std::shared_ptr<ISettingVariable<std::string>>(const std::string&)> stringSetting;
    std::function<std::shared_ptr<IServiceAction>(const std::string&)> action;
    std::function<std::shared_ptr<InputData>()> inputData;
    // Writes the key-value save (where saving settings keep their values) to its file.
    std::function<void()> saveStore;
    // That file's path, for messages and for keeping a damaged copy of it.
    std::function<std::string()> storeFile;
};

}  // namespace Game
