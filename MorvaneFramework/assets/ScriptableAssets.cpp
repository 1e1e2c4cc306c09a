/*
 * Builds sets of named assets from a JSON catalogue and runs their enable and disable calls.
 * Registered factories sit in one static map, which Load consults to turn an entry's type text
 * into an object. A set keeps two views of its assets: a map that owns them by name and a list of
 * plain pointers in enabling order. Types must be registered before Load, or their entries are
 * refused.
 */
#include "MorvaneFramework/assets/ScriptableAssets.h"

#include <set>

#include <nlohmann/json.hpp>

#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Resources.h"

namespace MorvaneFramework {

using ZEMTFramework::Engine::ContentError;

namespace {
std::map<std::string, ScriptableAssets::Factory>& Factories() {
    static std::map<std::string, ScriptableAssets::Factory> factories;
    return factories;
}
std::unique_ptr<ScriptableAssets>& CurrentSet() {
    static std::unique_ptr<ScriptableAssets> current;
    return current;
}
}  // namespace

void ScriptableObject::ReadFields(const nlohmann::json&, const ScriptableAssets&, const std::string&) {}

// Registering a name again replaces its factory; assets already made stay as they are.
void ScriptableAssets::RegisterType(const std::string& type, Factory factory) {
    Factories()[type] = std::move(factory);
}

bool ScriptableAssets::HasType(const std::string& type) { return Factories().count(type) != 0; }

ScriptableAssets& ScriptableAssets::Current() {
    auto& current = CurrentSet();
    if (!current) current = std::make_unique<ScriptableAssets>();
    return *current;
}

// Registered factories stay, and the next Current() starts an empty set. Pointers taken from the
// old set dangle after this.
void ScriptableAssets::Reset() { CurrentSet().reset(); }

// Goes backwards through the enabling order while the map still owns every asset: members are
// destroyed only after this body, so an OnDisable can still reach the others.
ScriptableAssets::~ScriptableAssets() {
    for (auto it = order.rbegin(); it != order.rend(); ++it) (*it)->OnDisable();
}

// `asset` must not be null. A duplicate name throws before the order list or OnEnable is touched,
// and the rejected object is freed.
void ScriptableAssets::AddObject(std::string name, std::unique_ptr<ScriptableObject> asset) {
    asset->SetName(name);
    ScriptableObject* raw = asset.get();
    auto [it, added] = assets.emplace(name, std::move(asset));
    if (!added) throw ContentError(name, "", "a second asset named \"" + name + "\"");
    order.push_back(raw);
    raw->OnEnable();
}

ScriptableObject* ScriptableAssets::Find(const std::string& name) const {
    auto it = assets.find(name);
    return it == assets.end() ? nullptr : it->second.get();
}

// Two full passes: the first OnEnable runs only when every asset has been disabled.
void ScriptableAssets::ReEnableAll() {
    for (auto it = order.rbegin(); it != order.rend(); ++it) (*it)->OnDisable();
    for (ScriptableObject* asset : order) asset->OnEnable();
}

void ScriptableAssets::Load(const std::string& catalogue) {
    if (!engine::Resources::Exists(catalogue)) return;
    std::optional<nlohmann::json> index = engine::Resources::LoadJson(catalogue);
    if (!index || !index->is_object() || !index->contains("assets") || !(*index)["assets"].is_array())
        throw ContentError(catalogue, "assets", "expected {\"assets\": [...]}");
    struct Pending {
        ScriptableObject* asset;
        nlohmann::json fields;
        std::string file;
    };
    std::vector<Pending> pending;
    const nlohmann::json& list = (*index)["assets"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = "assets[" + std::to_string(i) + "]";
        const nlohmann::json& entry = list[i];
        if (!entry.is_object()) throw ContentError(catalogue, at, "expected an object");
        for (const char* member : {"key", "type", "path"})
            if (!entry.contains(member) || !entry[member].is_string())
                throw ContentError(catalogue, at + "." + member, "expected a text");
        const std::string key = entry["key"], type = entry["type"], path = entry["path"];
        auto factory = Factories().find(type);
        if (factory == Factories().end())
            throw ContentError(catalogue, at + ".type", "unknown asset type \"" + type + "\"");
        // Also catches a name that an earlier Load or Add put into the set.
        if (assets.count(key)) throw ContentError(catalogue, at + ".key", "a second asset with key \"" + key + "\"");
        if (!engine::Resources::IsSafeRelativePath(path))
            throw ContentError(catalogue, at + ".path", "not a plain path inside the content folder");
        // Cuts the path to its bare file name: "Scriptable/PlayerScore.json" becomes
        // "PlayerScore.json" (16 characters), then "PlayerScore" (11), which must equal the key. A
        // path without "/" is taken whole.
        std::string stem = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
        if (stem.size() > 5 && stem.compare(stem.size() - 5, 5, ".json") == 0) stem.resize(stem.size() - 5);
        if (stem != key)
            throw ContentError(catalogue, at + ".path",
                               "the file must be named after the asset (\"" + key + ".json\")");
        std::optional<nlohmann::json> body = engine::Resources::LoadJson(path);
        if (!body || !body->is_object()) throw ContentError(path, "", "missing, unreadable or not a JSON object");
        std::unique_ptr<ScriptableObject> asset = factory->second();
        asset->SetName(key);
        // The pointer is taken before the next line moves ownership into the map; the object
        // itself stays put, so it remains valid.
        pending.push_back({asset.get(), std::move(*body), path});
        assets.emplace(key, std::move(asset));
    }
    // Every listed name resolves by now, yet an asset found here may not have read its own fields,
    // so ReadFields can keep a pointer to it but not rely on its contents.
    for (const Pending& p : pending) p.asset->ReadFields(p.fields, *this, p.file);
    for (const Pending& p : pending) {
        order.push_back(p.asset);
        p.asset->OnEnable();
    }
}

}  // namespace MorvaneFramework
