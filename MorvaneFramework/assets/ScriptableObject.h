#pragma once
// The base of every editor-authored asset of the framework (variables,
// channels, actions, conditions, timers, savers, pools). An asset's name is
// its identity: variables save under it, channels report it.
//
// The engine enables an asset when it loads it and disables it when it
// unloads it; the asset catalogue does both (ScriptableAssets.h).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "MorvaneFramework/Fwd.h"

namespace MorvaneFramework {

class ScriptableObject {
public:
    virtual ~ScriptableObject() = default;

    const std::string& name() const { return assetName; }
    void SetName(std::string value) { assetName = std::move(value); }

    virtual void OnEnable() {}
    virtual void OnDisable() {}

    // Takes the authored fields from the asset's JSON; references to other
    // assets are looked up by name in `assets`. Throws ContentError (naming
    // the file and the field) on a field it cannot use.
    virtual void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file);

private:
    std::string assetName;
};

}  // namespace MorvaneFramework
