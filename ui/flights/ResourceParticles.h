#pragma once
// What every reward flight shares: the particle made from the draw-rule
// entity's view template, its end, its clock and straight or curved path,
// its landing and the draw's visual-queue lock, and the small lookups around
// them.
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/types/AliveEntity.h"
#include "engine/app/Addressables.h"
#include "engine/base/Object.h"
#include "engine/base/Task.h"

namespace Components {
class DrawMoveConfigComponent;
class MainCameraComponent;
class ParticleResourceCapacityComponent;
}  // namespace Components

namespace Systems::ResourceParticles {

// The transform of the entity's actor, or null.
engine::Transform* TransformOf(ZEMTFramework::Core::Entity* entity);
// Destroys the particle's object when it still exists.
void DestroyParticle(const engine::Handle<engine::Transform>& particle);
// A point inside the unit circle, uniformly.
glm::vec2 InsideUnitCircle();
// Instantiates the particle template at `position`, unparented; its transform
// (null when the instance could not be made). Throws when there is no loader.
engine::Task<engine::Transform*> CreateResource(engine::AssetReference reference, glm::vec3 position);
// Whether the world of `owner` is in its reset state, when the flights freeze.
bool InResetState(ZEMTFramework::Core::Entity* owner);
// The main camera's position, or the origin without one; `cached` keeps the
// camera's component once found (it may come after the flight's system).
glm::vec3 MainCameraPosition(Components::MainCameraComponent*& cached);
// Keeps the default world's main camera in `cached`, when it has one.
void FindMainCamera(Components::MainCameraComponent*& cached);
// Where a draw from `from` starts: its drop point when it provides one (false
// when that provider has no point), else its actor's place or the origin.
bool DrawStartPoint(ZEMTFramework::Core::Entity* from, glm::vec3& start);
// Drops the visual-queue lock of `owner` when it holds no piece of work.
void ReleaseIdleLock(ZEMTFramework::Core::Entity* owner);
// Drops the visual-queue lock of `owner`, whatever it holds (a reset).
void DropLock(ZEMTFramework::Core::Entity* owner);
// The load of each particle for `amount`, as the capacity splits it.
std::vector<int> SplitLoads(const Components::ParticleResourceCapacityComponent& capacity, int amount);

// Makes one particle of a draw at `start`. With `lockOwner`, the particle is
// first counted as a piece of that entity's visual-queue lock, and a piece
// that will never land is taken back. Null when the draw is to stop: the
// particle could not be made (logged), or the draw is no longer `wanted`
// once it is (then it is destroyed, and the lock is left alone: whatever
// ended the draw dealt with it).
engine::Task<engine::Handle<engine::Transform>> MakeParticle(engine::AssetReference reference, glm::vec3 start,
                                                             std::function<bool()> wanted,
                                                             ZEMTFramework::Core::Entity* lockOwner);

// Tells the counter views that `amount` of counter `counterId` landed.
void ReportLanding(int counterId, int amount);
// A landed particle's piece leaves the visual-queue lock of `owner`;
// `missingLock` is logged when there is no lock.
void LandPiece(ZEMTFramework::Core::Entity* owner, const char* missingLock);

// Moves a flight's clock on by the frame: false while it still waits out its
// delay.
bool TickFlight(float& delay, float& currentTime);
// The point at `progress` from `start` to `target`: on the configuration's
// curves when it has them, else on the straight line.
glm::vec3 PathPoint(const Components::DrawMoveConfigComponent* config, float progress, glm::vec3 start,
                    glm::vec3 target);

// The particles of one flight system: those in the air, and those landed or
// cancelled whose objects are destroyed at the end of the step.
template <class Context>
struct Flights {
    std::vector<Context> inAir;
    std::vector<Context> removeQueue;

    void Clear() {
        inAir.clear();
        removeQueue.clear();
    }
    // Advances every particle by one frame; one that lands is swapped out (the
    // record moved into its slot is advanced next frame), handed to
    // `complete` and destroyed.
    template <class Step, class Complete>
    void Advance(Step step, Complete complete) {
        for (std::size_t i = 0; i < inAir.size(); ++i) {
            if (step(inAir[i]) < 1.f) continue;
            const Context done = inAir[i];
            inAir[i] = inAir.back();
            inAir.pop_back();
            complete(done);
            removeQueue.push_back(done);
        }
        Drain();
    }
    // Destroys every particle still in the air: they would outlive a system
    // that is disposed or reset.
    void CancelAll() {
        for (const auto& context : inAir) removeQueue.push_back(context);
        inAir.clear();
        Drain();
    }
    void Drain() {
        // Taken out first: destroying a particle may run code that queues more.
        std::vector<Context> queue;
        queue.swap(removeQueue);
        for (const auto& context : queue) DestroyParticle(context.Resource);
    }
};

// What a flight system shares with its draws, which run on as coroutines and
// may outlive it: `alive` tells them it went, `resets` that a reset ended
// them. The main camera is found at the late start (or later, when asked).
template <class System, class Context>
struct FlightState {
    System* system = nullptr;
    bool alive = false;
    int resets = 0;
    Flights<Context> flights;
    Components::MainCameraComponent* mainCamera = nullptr;

    void Init() {
        alive = true;
        flights.Clear();
    }
    void Dispose() {
        flights.CancelAll();
        alive = false;
        mainCamera = nullptr;
    }
    void LateStart() { FindMainCamera(mainCamera); }
    glm::vec3 CameraPosition() { return MainCameraPosition(mainCamera); }
};

// Whether a draw begun when `state` had counted `resetMark` resets goes on:
// its system and `owner` are still there and no reset came since.
template <class State>
std::function<bool()> DrawGoesOn(std::shared_ptr<State> state, ZEMTFramework::Core::AliveEntity owner, int resetMark) {
    return [state, owner, resetMark] { return state->alive && owner.IsAlive() && state->resets == resetMark; };
}

// A reset ends every draw: the flights in the air go with the lock, and
// `resets` counts it so a draw still making a particle sees it.
template <class Context>
void DropForReset(Flights<Context>& flights, int& resets, ZEMTFramework::Core::Entity* owner) {
    ++resets;
    flights.CancelAll();
    DropLock(owner);
}

}  // namespace Systems::ResourceParticles
