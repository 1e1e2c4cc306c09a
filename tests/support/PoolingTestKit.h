/*
 * Drives the default world's pooling system against templates registered in a real engine's asset
 * loader. A test registers a template, takes views by its reference while engine frames complete
 * the asynchronous request, and reads the probes to see whether a view was newly made or only
 * started and stopped. Engine frames and world frames are run separately, so a test chooses which
 * side advances.
 */
#pragma once
// A running engine with a fresh entity manager, view templates in the asset
// loader under a key and a GUID, and probes that count instantiations and
// pooling hooks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "components/pooling/PoolingInterfaces.h"
#include "core/base/ZEMTDebug.h"
#include "core/base/ZEMTDebugEngineSide.h"
#include "core/bridge/Actor.h"
#include "core/bridge/EntityContainer.h"
#include "core/update/GlobalUpdateSystem.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "support/ActorUser.h"
#include "ui/assets/AssetService.h"
#include "ui/pooling/PoolingSystem.h"

namespace PoolingTest {

using namespace ZEMTFramework;
using Engine::PoolingSystem;

constexpr float kStep = 1.f / 60.f;

// Counts how often objects carrying it are made, started and stopped.
struct Probe : engine::Behaviour, Components::IStartOnPooling, Components::IStopOnPooling {
    // Shared by all probes, unlike the per-object starts and stops, so SetUp sets it back to zero
    // for each test.
    static inline int made = 0;
    int starts = 0;
    int stops = 0;
    void StartOnPooling() override { ++starts; }
    void Stop() override { ++stops; }

protected:
    void Awake() override { ++made; }
};

// An engine component that wants the actor of its view.
using TestSupport::ActorUser;

class PoolingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>();
        // The sink captures this fixture, so TearDown has to replace it before the fixture goes.
        // The text is a view and is copied into the log.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
        Core::ZEMTDebug::Init(std::make_shared<Engine::ZEMTDebugEngineSide>());
        Core::EntityManager::RecreateInstance();
        world = Core::EntityManager::Default();
        pooling = world->GetSingleSystem<PoolingSystem>();
        // A fatal failure here keeps the test body from running with a null pooling pointer;
        // TearDown still runs.
        ASSERT_NE(pooling, nullptr);
        Probe::made = 0;
    }
    void TearDown() override {
        // Scene objects go first, while the worlds and the pooling system they may refer to still
        // exist. The sink is dropped last, so lines logged during shutdown are still kept.
        engine->scene().Clear();
        Core::EntityManager::DestroyOwnedInstance();
        engine.reset();
        engine::Log::SetSink({});
    }

    // A template under `key` and `guid`; `build` adds its components.
    template <class F>
    engine::AssetReference Template(const std::string& key, const std::string& guid, F build) {
        // Key and build are captured by value because the loader may call this factory after
        // Template has returned. The reference handed back names the GUID, not the key.
        engine->assets().AddAsset<engine::GameObject>(
            key,
            [key, build] {
                auto t = engine::GameObject::CreateTemplate(key);
                build(*t);
                return t;
            },
            {}, guid);
        return engine::AssetReference{guid};
    }
    engine::AssetReference ProbeTemplate(const std::string& key = "Crate", const std::string& guid = "guid-crate") {
        return Template(key, guid, [](engine::GameObject& t) { t.AddComponent<Probe>(); });
    }

    // Stops at completion or at the frame limit, whichever is first; the default 30 frames are
    // half a second. A task already completed runs no frame.
    template <class T>
    void RunUntil(const engine::Task<T>& task, int maxFrames = 30) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) engine->RunFrame(kStep);
    }
    template <class T>
    T Await(engine::Task<T>& task) {
        RunUntil(task);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    // Gives the text of the exception Result throws, or an empty string if it throws none. It runs
    // no frames, so drive the task first, for example with RunUntil.
    template <class T>
    static std::string Message(engine::Task<T>& task) {
        try {
            task.Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    engine::GameObject* Take(const engine::AssetReference& reference, glm::vec3 at = glm::vec3(0.f),
                             engine::Transform* parent = nullptr) {
        // The quaternion lists w first, so this is no rotation. The task is a named local because
        // Await takes it by non-const reference.
        auto task = pooling->GetViewFromPool(reference, at, glm::quat(1.f, 0.f, 0.f, 0.f), parent);
        return Await(task);
    }
    // One world frame in the controller's order.
    void WorldFrame() {
        // Does not run an engine frame, so a pending task that needs one has to be driven through
        // RunUntil or Await.
        Core::GlobalUpdateSystem* g = world->GetGlobalUpdateSystem();
        g->Update();
        g->LateUpdate();
        g->PreFinishUpdate.Invoke();
        g->FinishUpdate.Invoke();
    }

    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> log;
    Core::World* world = nullptr;
    PoolingSystem* pooling = nullptr;
};

}  // namespace PoolingTest
