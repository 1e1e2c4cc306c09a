/*
 * Lets whatever can run a scriptable action raise a void event channel, by passing Invoke on to
 * the channel that the asset refers to.
 */
#include "MorvaneFramework/channels/InvokeEventAction.h"

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "core/base/ZEMTDebug.h"

namespace MorvaneFramework {

void InvokeEventAction::Invoke() {
    // The log carries the asset's name so that the incomplete asset can be found.
    if (!channel) {
        ZEMTFramework::Core::ZEMTDebug::LogError("[InvokeEventAction] \"" + name() + "\" has no channel");
        return;
    }
    channel->Invoke();
}

void InvokeEventAction::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                   const std::string& file) {
    AssetFields::Ref(fields, "channel", channel, assets, file);
}

}  // namespace MorvaneFramework
