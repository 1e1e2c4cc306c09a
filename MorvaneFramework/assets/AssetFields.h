#pragma once
// Reading an asset's authored fields, with errors that name the file and the
// field.
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "core/bridge/EntityContainerContent.h"

namespace MorvaneFramework::AssetFields {

using ZEMTFramework::Engine::ContentError;

// A whole number that fits an int: get<int>() wraps a larger one quietly.
inline bool FitsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    return v.is_number_integer() && v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
}

// A pool of copies of one content-made template: its "maxSize" and the
// template (an object description) in `templateField`, each kept as it is
// when absent.
void ReadTemplatePool(const nlohmann::json& fields, const char* templateField, const std::string& file, int& maxSize,
                      std::shared_ptr<engine::GameObject>& itemTemplate);

template <typename T>
void Read(const nlohmann::json& fields, const char* name, T& target, const std::string& file) {
    auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return;
    try {
        if constexpr (std::is_same_v<T, bool>) {
            if (!it->is_boolean()) throw ContentError(file, name, "expected true or false");
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (!it->is_number()) throw ContentError(file, name, "expected a number");
            if constexpr (std::is_integral_v<T>)
                if (!it->is_number_integer()) throw ContentError(file, name, "expected an integer");
            if constexpr (std::is_same_v<T, int>)
                if (!FitsInt(*it)) throw ContentError(file, name, "expected an integer that fits an int");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!it->is_string()) throw ContentError(file, name, "expected a text");
        }
        target = it->get<T>();
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(file, name, e.what());
    }
}

// A reference to another asset by name; null or absent leaves it null.
template <typename T>
void Ref(const nlohmann::json& fields, const char* name, T*& target, const ScriptableAssets& assets,
         const std::string& file) {
    auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_string()) throw ContentError(file, name, "expected an asset name");
    target = assets.Get<T>(it->get<std::string>());
    if (!target) throw ContentError(file, name, "no asset \"" + it->get<std::string>() + "\" of the right type");
}

template <typename T>
void RefList(const nlohmann::json& fields, const char* name, std::vector<T*>& target, const ScriptableAssets& assets,
             const std::string& file) {
    auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_array()) throw ContentError(file, name, "expected a list of asset names");
    target.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
        const std::string at = std::string(name) + "[" + std::to_string(i) + "]";
        const auto& entry = (*it)[i];
        if (entry.is_null()) {
            target.push_back(nullptr);
            continue;
        }
        if (!entry.is_string()) throw ContentError(file, at, "expected an asset name");
        T* found = assets.Get<T>(entry.get<std::string>());
        if (!found) throw ContentError(file, at, "no asset \"" + entry.get<std::string>() + "\" of the right type");
        target.push_back(found);
    }
}

}  // namespace MorvaneFramework::AssetFields
