#pragma once
// A scriptable action that raises a void event channel.
#include <nlohmann/json_fwd.hpp>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/channels/ScriptableActions.h"

namespace MorvaneFramework {

class InvokeEventAction : public ScriptableAction {
public:
    VoidEventChannel* channel = nullptr;

    // Raises `channel`; logs and does nothing when it is not set.
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

}  // namespace MorvaneFramework
