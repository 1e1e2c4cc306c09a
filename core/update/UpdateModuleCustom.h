#pragma once
// The interval module: every ICustomUpdatable registrant gets its own engine
// routine on the host behaviour, which waits the registrant's Interval (game
// time) and then calls UpdateCustom, forever until the registrant is
// unregistered. Intervals are engine waits, so nothing polls per frame.
#include <functional>
#include <unordered_map>

#include "core/update/IUpdatable.h"
#include "engine/base/Cancellation.h"
#include "engine/scene/GameObject.h"

namespace ZEMTFramework::Core {

class UpdateModuleCustom final : public IRegisterUpdate<Engine::ICustomUpdatable> {
public:
    explicit UpdateModuleCustom(engine::Behaviour* owner);
    UpdateModuleCustom(const UpdateModuleCustom&) = delete;
    UpdateModuleCustom& operator=(const UpdateModuleCustom&) = delete;

    // Adding a registrant not yet listed starts its routine; anything else
    // (a removal, or a second add) stops the running routine and forgets the
    // registrant, so a third add starts it afresh with a full first interval.
    void Register(Engine::ICustomUpdatable* updatable, bool add) override;

    bool IsRegistered(Engine::ICustomUpdatable* updatable) const { return customUpdatables.contains(updatable); }

private:
    std::unordered_map<Engine::ICustomUpdatable*, engine::CancellationTokenSource> customUpdatables;
    engine::Behaviour* owner;
};

}  // namespace ZEMTFramework::Core

namespace ZEMTFramework::Engine {

// Calls the action every `interval` seconds and sums the time in Elapsed.
class CustomUpdateHandler final : public ICustomUpdatable {
public:
    CustomUpdateHandler(float interval, std::function<void()> onUpdate)
        : onUpdate(std::move(onUpdate)), interval(interval) {}
    void UpdateCustom() override {
        onUpdate();
        Elapsed += interval;
    }
    float Interval() const override { return interval; }
    float GetElapsed() const { return Elapsed; }

private:
    const std::function<void()> onUpdate;
    const float interval;
    float Elapsed = 0.f;
};

// Calls the action every `interval` seconds and counts the rounds.
class CustomUpdateCounterHandler final : public ICustomUpdatable {
public:
    CustomUpdateCounterHandler(float interval, std::function<void()> onUpdate)
        : onUpdate(std::move(onUpdate)), interval(interval) {}
    void UpdateCustom() override {
        onUpdate();
        ++RoundsPassed;
    }
    float Interval() const override { return interval; }
    int GetRoundsPassed() const { return RoundsPassed; }

private:
    const std::function<void()> onUpdate;
    const float interval;
    int RoundsPassed = 0;
};

}  // namespace ZEMTFramework::Engine
