#pragma once
// A course test bench: an engine, a key-value saver, the course's channels
// and variables as assets, and the bundled course templates built from
// data/Templates/Course. `MakeManager` builds a level manager on those
// templates, configured before it wakes.
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/skins/CosmeticsContent.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Random.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/driver/Engine.h"
#include "gameplay/course/CourseContent.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/LevelElement.h"
#include "gameplay/course/LevelManager.h"
#include "gameplay/course/LevelsConfig.h"
#include "gameplay/course/ParkourFollowBot.h"
#include "gameplay/course/TransformVariable.h"
#include "gameplay/factory/GameplayContent.h"
#include "support/ScriptableTestKit.h"
#include "support/TestFiles.h"

namespace TestSupport {

inline const char* const kCourseTemplates[] = {"CourseCheckpoint", "CourseBigCheckpoint", "CourseBigCheckpointGold",
                                               "ElementBridge",    "ElementBlocks",       "ElementRamp",
                                               "ElementSpheres",   "CourseBot",           "CourseCoin"};

// What the bundled course and player templates need before they are read:
// the bundled content folder, the game's types, every behaviour the
// templates carry (props, culling and cataclysm parts; the stands' and
// figures' cosmetics) and the bundled assets, loaded.
inline MorvaneFramework::ScriptableAssets& LoadBundledGameTypes() {
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    DunroFramework::RegisterDunroTypes();
    Parkour::RegisterGameplayBehaviours();
    DunroFramework::RegisterCosmeticsBehaviours();
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    assets.Load();
    return assets;
}

// The bundled course templates read into `content`, each under its file's
// path as the source's name, or under its key.
inline void LoadCourseTemplates(ZEMTFramework::Engine::ContentStore& content, bool namedByFile) {
    for (const char* key : kCourseTemplates) {
        const std::string file = std::string("Templates/Course/") + key + ".json";
        content.LoadAsset(key, "Template", ReadBundledJson(file), namedByFile ? file : std::string(key));
    }
}

// The bundled course scene read into `content`, and the content's assets
// made the engine's.
inline void LoadCourseScene(ZEMTFramework::Engine::ContentStore& content, engine::Engine& engine) {
    content.LoadAsset("Course", "Scene", ReadBundledJson("Scenes/Course.json"), "Scenes/Course.json");
    content.RegisterAssets(engine.assets());
}

// The whole bundled course: its templates, named by their files, and its
// scene, with the content's assets made the engine's.
inline void LoadBundledCourse(ZEMTFramework::Engine::ContentStore& content, engine::Engine& engine) {
    LoadCourseTemplates(content, true);
    LoadCourseScene(content, engine);
}

// The course scene built on `seed` and given up to three frames of `step`
// to start its level manager; the manager, or null. `eachRoot`, when given,
// sees each of the scene's roots before the first frame.
inline Parkour::LevelManager* StartCourse(ZEMTFramework::Engine::ContentStore& content, engine::Engine& engine,
                                          std::uint32_t seed, float step,
                                          const std::function<void(engine::GameObject*)>& eachRoot = {}) {
    ZEMTFramework::Core::Random::Seed(seed);
    Parkour::LevelManager* manager = nullptr;
    for (engine::GameObject* root : content.BuildScene("Course", engine.scene())) {
        if (!manager) manager = root->GetComponent<Parkour::LevelManager>();
        if (eachRoot) eachRoot(root);
    }
    for (int i = 0; i < 3 && manager && !manager->Started(); ++i) engine.RunFrames(1, step);
    return manager;
}

class CourseFixture : public ScriptableFixture {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        ScriptableFixture::SetUp();
        engine = std::make_unique<engine::Engine>();
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        engine::Application::SetPersistentDataPath(folder.string());
        // Every course behaviour: the templates carry props and cataclysm parts too.
        Parkour::RegisterGameplayBehaviours();
        // The course's stands and figures carry the cosmetics' behaviours.
        DunroFramework::RegisterCosmeticsBehaviours();
        saver = UseSaver<MorvaneFramework::EditorSaver>();
        auto& a = MorvaneFramework::ScriptableAssets::Current();
        onCheckpointActivated = a.Add<Parkour::LevelCheckpointEvent>("OnCheckpointActivated");
        onPlayerFinished = a.Add<MorvaneFramework::VoidEventChannel>("OnPlayerFinished");
        checkpointChanged = a.Add<MorvaneFramework::VoidEventChannel>("CheckpointChanged");
        onElementActivated = a.Add<Vantor::LevelElementTypeEvent>("OnElementActivated");
        playerTransform = a.Add<MorvaneFramework::TransformVariable>("PlayerTransform");
        totalCheckpoints = a.Add<MorvaneFramework::IntVariable>("TotalCheckpoints");
        currentCheckpointIndex = a.Add<MorvaneFramework::IntVariable>("CurrentCheckpointIndex");
        levelCompletedCount = a.Add<MorvaneFramework::IntVariable>("LevelCompletedCount");
        fallHeight = a.Add<MorvaneFramework::FloatVariable>("LastBigCheckpointHeight");
        for (const char* key : kCourseTemplates) LoadTemplate(key);
        levelsConfig = a.Add<Parkour::LevelsConfig>("LevelsConfig");
        levelsConfig->bigCheckpointsPrefabs = {Template<Parkour::BigCheckpoint>("CourseBigCheckpoint"),
                                               Template<Parkour::BigCheckpoint>("CourseBigCheckpointGold")};
    }
    void TearDown() override {
        engine->scene().Clear();
        templates.clear();
        engine.reset();
        ScriptableFixture::TearDown();
    }

    void LoadTemplate(const std::string& key) {
        const std::string file = "Templates/Course/" + key + ".json";
        std::ifstream in(std::string(ZEMT_SOURCE_DIR) + "/data/" + file);
        content.LoadAsset(key, "Template", nlohmann::json::parse(in), file);
        templates[key] = content.BuildTemplate(key);
    }
    template <class T>
    T* Template(const std::string& key) const {
        return templates.at(key)->GetComponent<T>();
    }
    std::vector<Parkour::LevelElement*> Elements(std::initializer_list<const char*> keys) const {
        std::vector<Parkour::LevelElement*> list;
        for (const char* k : keys) list.push_back(Template<Parkour::LevelElement>(k));
        return list;
    }

    // A manager on the bundled templates (all four elements, no opening
    // list), changed by `configure` before it wakes; started on the next frame.
    Parkour::LevelManager* MakeManager(const std::function<void(Parkour::LevelManager&)>& configure = {}) {
        engine::GameObject* go = engine::GameObject::Create("LevelManager");
        go->SetActive(false);
        auto* m = go->AddComponent<Parkour::LevelManager>();
        m->worldName = "World";
        m->elements = Elements({"ElementBridge", "ElementBlocks", "ElementRamp", "ElementSpheres"});
        m->checkpointPrefab = Template<Parkour::LevelCheckpoint>("CourseCheckpoint");
        m->botPrefab = Template<Parkour::ParkourFollowBot>("CourseBot");
        m->levelsConfig = levelsConfig;
        m->onCheckpointActivated = onCheckpointActivated;
        m->onPlayerFinished = onPlayerFinished;
        m->checkpointChangedEvent = checkpointChanged;
        m->onElementActivated = onElementActivated;
        m->playerTransform = playerTransform;
        m->totalCheckpoints = totalCheckpoints;
        m->currentCheckpointIndex = currentCheckpointIndex;
        m->levelCompletedCount = levelCompletedCount;
        m->lastBigCheckpointHeight = fallHeight;
        if (configure) configure(*m);
        go->SetActive(true);
        engine->RunFrame(kFrame);
        return m;
    }

    static std::vector<std::string> Names(const std::vector<engine::Handle<Parkour::LevelElement>>& list) {
        std::vector<std::string> names;
        for (const auto& e : list) names.push_back(e ? e->gameObject()->name() : "<gone>");
        return names;
    }

    std::unique_ptr<engine::Engine> engine;
    ZEMTFramework::Engine::ContentStore content;
    std::map<std::string, std::unique_ptr<engine::GameObject>> templates;
    MorvaneFramework::EditorSaver* saver = nullptr;
    Parkour::LevelCheckpointEvent* onCheckpointActivated = nullptr;
    MorvaneFramework::VoidEventChannel* onPlayerFinished = nullptr;
    MorvaneFramework::VoidEventChannel* checkpointChanged = nullptr;
    Vantor::LevelElementTypeEvent* onElementActivated = nullptr;
    MorvaneFramework::TransformVariable* playerTransform = nullptr;
    MorvaneFramework::IntVariable* totalCheckpoints = nullptr;
    MorvaneFramework::IntVariable* currentCheckpointIndex = nullptr;
    MorvaneFramework::IntVariable* levelCompletedCount = nullptr;
    MorvaneFramework::FloatVariable* fallHeight = nullptr;
    Parkour::LevelsConfig* levelsConfig = nullptr;
};

}  // namespace TestSupport
