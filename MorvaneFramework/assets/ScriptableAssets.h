#pragma once
// The framework's editor-authored assets, read from the content folder and
// found by name. The catalogue "ScriptableObjects.json" lists them:
//
//   {"assets": [{"key": "PlayerScore", "type": "IntVariable", "path": "Scriptable/PlayerScore.json"}]}
//
// Each file holds one asset's fields (data/README.md lists the types and
// their fields). Every asset is made first, then each reads its fields (so
// references by name may point anywhere in the list), then all are enabled in
// catalogue order. A file that cannot be used throws ContentError naming the
// file and the field. Asset types register a factory under their type name;
// a type nobody registered is an unknown type.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MorvaneFramework/assets/ScriptableObject.h"

namespace MorvaneFramework {

class ScriptableAssets {
public:
    using Factory = std::function<std::unique_ptr<ScriptableObject>()>;
    static constexpr const char* CataloguePath = "ScriptableObjects.json";

    // The boot registers every type before the catalogue is loaded: the
    // framework's own (RegisterFrameworkTypes) and the higher folders'.
    static void RegisterType(const std::string& type, Factory factory);
    template <typename T>
    static void RegisterType(const std::string& type) {
        RegisterType(type, [] { return std::make_unique<T>(); });
    }
    static bool HasType(const std::string& type);

    // The assets in use (process-wide, like the engine's resources).
    static ScriptableAssets& Current();
    // Disables and drops every asset of the current set (tests, a new run).
    static void Reset();

    ScriptableAssets() = default;
    ~ScriptableAssets();
    ScriptableAssets(const ScriptableAssets&) = delete;
    ScriptableAssets& operator=(const ScriptableAssets&) = delete;

    // Reads the catalogue and its assets from the content folder and enables
    // them. A missing catalogue is no error (there are no assets).
    void Load(const std::string& catalogue = CataloguePath);
    // Adds an asset made in code (tests, tools), enabled at once.
    template <typename T>
    T* Add(std::string name, std::unique_ptr<T> asset) {
        T* raw = asset.get();
        AddObject(std::move(name), std::move(asset));
        return raw;
    }
    template <typename T>
    T* Add(std::string name) {
        return Add<T>(std::move(name), std::make_unique<T>());
    }

    ScriptableObject* Find(const std::string& name) const;
    template <typename T>
    T* Get(const std::string& name) const {
        return dynamic_cast<T*>(Find(name));
    }
    const std::vector<ScriptableObject*>& All() const { return order; }

    // Disables then enables every asset, as the engine does across a restart
    // of the app (tests).
    void ReEnableAll();

private:
    void AddObject(std::string name, std::unique_ptr<ScriptableObject> asset);
    std::map<std::string, std::unique_ptr<ScriptableObject>> assets;
    std::vector<ScriptableObject*> order;
};

}  // namespace MorvaneFramework
