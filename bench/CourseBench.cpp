// One frame of the bundled course: a generated part of three elements
// between its big checkpoints (with the kept checkpoint of the part before),
// bots running it on their character controllers (in the headgear the
// bundled skins catalogue gives them, as in the game), and the physics step;
// at 10, 100 and 1000 bots, beside the same course with none as its floor.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/skins/CosmeticsContent.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "core/base/Random.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/driver/Engine.h"
#include "gameplay/course/AIFollowPathBehaviour.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/LevelElement.h"
#include "gameplay/course/LevelManager.h"
#include "gameplay/course/LevelsConfig.h"
#include "gameplay/course/ParkourFollowBot.h"
#include "gameplay/factory/GameplayContent.h"

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr const char* kTemplates[] = {"CourseCheckpoint", "CourseBigCheckpoint", "ElementBridge", "ElementBlocks",
                                      "ElementRamp",      "ElementSpheres",      "CourseBot"};

struct CourseScene {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zemt-course-bench-" + std::to_string(::getpid()));
    ZEMTFramework::Engine::ContentStore content;
    std::map<std::string, std::unique_ptr<engine::GameObject>> templates;
    std::unique_ptr<engine::Engine> engine;
    Parkour::LevelManager* manager = nullptr;
    std::vector<Parkour::ParkourFollowBot*> bots;

    template <class T>
    T* Template(const std::string& key) {
        return templates.at(key)->GetComponent<T>();
    }

    explicit CourseScene(int botCount) {
        engine = std::make_unique<engine::Engine>();
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Time::SetFixedDeltaTime(kStep);         // one physics step a frame
        Parkour::RegisterGameplayBehaviours();          // the elements carry props (culling) too
        DunroFramework::RegisterCosmeticsBehaviours();  // and the big checkpoints skin stands
        auto& assets = MorvaneFramework::ScriptableAssets::Current();
        // The bundled assets: the bots' skin handlers take their headgear
        // from the skins catalogue, as in the game.
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        DunroFramework::RegisterDunroTypes();
        assets.Load();
        auto* activated = assets.Get<Parkour::LevelCheckpointEvent>("OnCheckpointActivated");
        auto* finished = assets.Get<MorvaneFramework::VoidEventChannel>("OnPlayerFinished");
        for (const char* key : kTemplates) {
            const std::string file = std::string("Templates/Course/") + key + ".json";
            std::ifstream in(std::string(ZEMT_SOURCE_DIR) + "/data/" + file);
            content.LoadAsset(key, "Template", nlohmann::json::parse(in), file);
            templates[key] = content.BuildTemplate(key);
        }
        // Its own levels config: the bundled one finds its templates through
        // the game's addressables.
        auto* config = assets.Add<Parkour::LevelsConfig>("CourseBenchLevelsConfig");
        config->bigCheckpointsPrefabs = {Template<Parkour::BigCheckpoint>("CourseBigCheckpoint")};

        ZEMTFramework::Core::Random::Seed(7);
        engine::GameObject* go = engine::GameObject::Create("LevelManager");
        go->SetActive(false);
        manager = go->AddComponent<Parkour::LevelManager>();
        for (const char* key : {"ElementBridge", "ElementBlocks", "ElementRamp", "ElementSpheres"})
            manager->elements.push_back(Template<Parkour::LevelElement>(key));
        manager->checkpointPrefab = Template<Parkour::LevelCheckpoint>("CourseCheckpoint");
        manager->levelsConfig = config;
        manager->onCheckpointActivated = activated;
        manager->onPlayerFinished = finished;
        manager->partElementsCountMin = manager->partElementsCountMax = 3;
        go->SetActive(true);
        engine->RunFrame(kStep);
        finished->Invoke();  // the second part: the first one's end checkpoint stays as its start
        // Ten bots stand in two rows of five; larger crowds in rows of ten.
        const int columns = botCount <= 10 ? 5 : 10;
        for (int i = 0; i < botCount; ++i) {
            engine::Transform* at = Start()->TeleportPoint();
            const glm::vec3 offset{float(i % columns) * 1.4f - 0.7f * float(columns - 1), 0.f,
                                   float(i / columns) * 1.4f - 0.7f};
            engine::GameObject* bot =
                engine::Instantiate(*templates.at("CourseBot"), at->position() + offset, at->rotation());
            bots.push_back(bot->GetComponent<Parkour::ParkourFollowBot>());
            bots.back()->SpawnAtCheckpoint(Start());
        }
        engine->RunFrame(kStep);
    }
    ~CourseScene() {
        engine->scene().Clear();
        engine.reset();
        MorvaneFramework::GlobalData::Reset();
        MorvaneFramework::ScriptableAssets::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    Parkour::LevelCheckpoint* Start() const { return manager->currentCheckpointList.front().Get(); }

    void Frame() {
        engine->RunFrame(kStep);
        // Bots that reached the end run the part again, so every frame steers them all.
        for (Parkour::ParkourFollowBot* bot : bots)
            if (!bot->followPathBehaviour->hasTarget) {
                bot->transform()->SetPosition(Start()->TeleportPosition());
                bot->SpawnAtCheckpoint(Start());
            }
    }
};

void BM_CourseFrame(benchmark::State& state) {
    CourseScene course(static_cast<int>(state.range(0)));
    for (auto _ : state) course.Frame();
    state.counters["bots"] = static_cast<double>(course.bots.size());
    state.counters["elements"] = static_cast<double>(course.manager->currentElementList.size());
}
BENCHMARK(BM_CourseFrame)->Arg(0)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
