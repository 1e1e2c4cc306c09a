#pragma once
// The authored content in the content folder (data/), read at boot: entity
// containers with their component and system blueprints, templates and
// scenes. The catalogue ("catalogue.json") lists every asset with its key,
// type and file; each file holds one asset and is named after it. The whole
// content is read and checked at once, so a wrong file stops the boot with
// an error naming the file and the field (data/README.md has the format).
//
// Templates and scenes are also offered to the addressable loader under their
// keys, so the asset service can load and instantiate templates and scenes
// can be loaded by key.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Fwd.h"
#include "core/blueprints/BluePrint.h"
#include "core/bridge/EntityContainer.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace ZEMTFramework::Engine {

// A content file that cannot be used. The text names the file and, when a
// field is at fault, the field.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string field, std::string message)
        : std::runtime_error(Compose(file, field, message)),
          File(std::move(file)),
          Field(std::move(field)),
          Message(std::move(message)) {}
    std::string File;
    std::string Field;
    std::string Message;

private:
    static std::string Compose(const std::string& file, const std::string& field, const std::string& message) {
        return file + (field.empty() ? std::string(": ") : ": field \"" + field + "\": ") + message;
    }
};

class ContentStore {
public:
    ContentStore();
    ~ContentStore();
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    // Reads the catalogue and every asset it lists from the engine's content
    // folder. Throws ContentError on the first wrong file.
    void Load(const std::string& catalogue = "catalogue.json");
    // Reads one asset from JSON already in memory (tests, tools); `file` is
    // the name errors use. Assets it names must be loaded already.
    void LoadAsset(const std::string& key, const std::string& type, const nlohmann::json& json,
                   const std::string& file);
    // Offers every template and scene to the loader under its key (scenes
    // then load by key through engine::SceneLoader).
    void RegisterAssets(engine::Addressables& loader) const;

    EntityContainer* GetContainer(const std::string& key) const;
    ComponentBluePrint* GetComponentBluePrint(const std::string& key) const;
    // UI blueprints are offered to the loader under their catalogue labels
    // (LoadAsset gives them UIBluePrintLabel).
    UIBluePrint* GetUIBluePrint(const std::string& key) const;
    static constexpr const char* UIBluePrintLabel = "UIBluePrints";
    SystemBaseBluePrint* GetSystemBluePrint(const std::string& key) const;
    bool HasScene(const std::string& key) const { return scenes.count(key) != 0; }
    std::vector<std::string> SceneKeys() const;

    // Creates the scene's objects in `scene` (made active). Root objects are
    // built inactive and activated once configured, those with a game
    // controller first, so every behaviour wakes with its authored settings.
    std::vector<engine::GameObject*> BuildScene(const std::string& key, engine::Scene& scene) const;
    // A new template root built from the template's file.
    std::unique_ptr<engine::GameObject> BuildTemplate(const std::string& key) const;

private:
    // Deeper object trees are refused: the checks and the build recurse.
    static constexpr int kMaxObjectDepth = 64;

    struct Source {
        std::string file;
        // Shared by the copies a template or scene keeps; never changed once read.
        std::shared_ptr<const nlohmann::json> json;
        std::vector<std::string> labels;  // the catalogue's, offered to the loader
    };
    void ReadBluePrint(const std::string& key, const std::string& type, const Source& source);
    void MakeContainer(const std::string& key, const std::string& type, const Source& source);
    void FillContainer(const std::string& key, const Source& source);
    void ReadUIBluePrint(const std::string& key, const Source& source, std::vector<std::string> labels);
    engine::GameObject* BuildObject(const nlohmann::json& spec, const std::string& file, const std::string& path,
                                    engine::GameObject* parent, bool asTemplate,
                                    std::unique_ptr<engine::GameObject>* templateRoot) const;
    void AddBehaviour(engine::GameObject* object, const nlohmann::json& spec, const std::string& file,
                      const std::string& path) const;
    void CheckScene(const nlohmann::json& scene, const std::string& file) const;
    void CheckObject(const nlohmann::json& spec, const std::string& file, const std::string& path, int depth) const;
    EntityContainer* ContainerField(const nlohmann::json& value, const std::string& file,
                                    const std::string& field) const;

    std::map<std::string, std::unique_ptr<ComponentBluePrint>> componentBluePrints;
    std::map<std::string, std::unique_ptr<SystemBaseBluePrint>> systemBluePrints;
    std::map<std::string, std::unique_ptr<EntityContainer>> containers;
    std::map<std::string, Source> templates;
    std::map<std::string, Source> scenes;
    std::map<std::string, std::pair<std::unique_ptr<UIBluePrint>, std::vector<std::string>>> uiBluePrints;
};

}  // namespace ZEMTFramework::Engine
