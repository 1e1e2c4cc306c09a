// The physics step with a thousand colliders (half of them triggers) and
// fifty characters walking through them, and raycasts against that scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/driver/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Used both as the fixed delta time and as the frame time given to RunFrame, so a frame covers
// exactly one fixed step's worth of time.
constexpr float kStep = 0.02f;

// The characters are plain pointers that this struct does not own. They are used only while the
// engine member beside them is alive.
struct Course {
    engine::Engine engine;
    std::vector<engine::CharacterController*> characters;

    Course() {
        engine::Time::SetFixedDeltaTime(kStep);
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
        // A grid of 40 columns by 25 rows, 4 units apart. Piece 85 is in column 5, row 2, so it
        // stands at x = -60, z = -42.
        for (int i = 0; i < 1000; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Piece");
            const float x = float(i % 40) * 4.f - 80.f, z = float(i / 40) * 4.f - 50.f;
            go->transform()->SetPosition({x, 0.5f, z});
            auto* box = go->AddComponent<engine::BoxCollider>();
            // A row has an even number of pieces, so even and odd fall the same way in every row:
            // whole columns are triggers 2 units wide, and the columns between them are solid
            // boxes of 0.5.
            box->SetIsTrigger(i % 2 == 0);
            box->SetSize(box->isTrigger() ? glm::vec3(2.f) : glm::vec3(0.5f));
        }
        // The runners line up 3 units apart at z = -52, two units short of the first row of
        // pieces, and then walk towards positive z.
        for (int i = 0; i < 50; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Runner");
            go->transform()->SetPosition({float(i) * 3.f - 75.f, 1.1f, -52.f});
            characters.push_back(go->AddComponent<engine::CharacterController>());
        }
        // One frame runs here so that the first frame after building the scene is not part of any
        // timing.
        engine.RunFrame(kStep);
    }
    void MoveCharacters(int frame) {
        for (std::size_t i = 0; i < characters.size(); ++i) {
            // Each runner sways with its own phase, one radian after its neighbour. The forward
            // speed of 3 times a step of 0.02 gives 0.06 units a call.
            const float a = float(frame) * 0.01f + float(i);
            characters[i]->Move(glm::vec3(std::sin(a) * 0.5f, -0.2f, 3.f) * kStep);
        }
    }
};

void BM_PhysicsStepWithCharacters(benchmark::State& state) {
    Course course;
    int frame = 0;
    for (auto _ : state) {
        course.MoveCharacters(frame++);
        course.engine.RunFrame(kStep);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStepWithCharacters)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    Course course;
    engine::RaycastHit hit;
    int i = 0;
    for (auto _ : state) {
        // The rays sweep x from -80 to 79. Ray 4, at x = -76, runs along a column of solid boxes,
        // while ray 2, at x = -78, passes between two columns.
        const float x = float(i++ % 160) - 80.f;
        benchmark::DoNotOptimize(engine::Physics::Raycast({x, 0.5f, -60.f}, {0, 0, 1}, hit, 200.f));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Raycast);

// A hundred bodies of three colliders each (a compound apiece) tumbling
// onto the ground and over each other.
void BM_PhysicsStepWithCompoundBodies(benchmark::State& state) {
    engine::Engine engine;
    engine::Time::SetFixedDeltaTime(kStep);
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* root = engine::GameObject::Create("Body");
        // A wall of bodies ten wide and ten high. Body 23 starts at x = 4.5, y = 5.
        root->transform()->SetPosition({float(i % 10) * 1.5f, 2.f + float(i / 10) * 1.5f, 0.f});
        root->AddComponent<engine::Rigidbody>();
        for (int k = -1; k <= 1; ++k) {
            engine::GameObject* part = engine::GameObject::Create("Part", root->transform());
            // Parts 0.4 wide at -0.5, 0 and 0.5 make a body 1.4 wide, so neighbours 1.5 apart
            // start without touching.
            part->transform()->SetLocalPosition({float(k) * 0.5f, 0.f, 0.f});
            part->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.4f));
        }
    }
    // The scene is not rebuilt between iterations, so each one continues from where the last left
    // the bodies.
    for (auto _ : state) engine.RunFrame(kStep);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStepWithCompoundBodies)->Unit(benchmark::kMicrosecond);

// Without the sync before each query: what the ray itself costs.
void BM_RaycastNonAllocWithoutAutoSync(benchmark::State& state) {
    Course course;
    engine::Physics::SetAutoSyncTransforms(false);
    std::vector<engine::RaycastHit> hits(16);
    int i = 0;
    for (auto _ : state) {
        const float x = float(i++ % 160) - 80.f;
        benchmark::DoNotOptimize(engine::Physics::RaycastNonAlloc({x, 0.5f, -60.f}, {0, 0, 1}, hits, 200.f));
    }
    state.SetItemsProcessed(state.iterations());
    // The switch above was set through a static call, not on course, whose destructor runs only
    // after this line.
    engine::Physics::Reset();
}
BENCHMARK(BM_RaycastNonAllocWithoutAutoSync);

}  // namespace
