/*
 * Wraps event channels, variables and analytics so that callers need no null or lifetime checks,
 * and handles the blocks of a course. BlocksOf gathers the live blocks under a parent, and
 * HandBlocks passes that list to the manager. No helper keeps state: whatever must last between
 * calls, such as the smoothing velocity, belongs to the caller.
 */
#pragma once
// Small helpers the colour modes' files share.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "MorvaneFramework/channels/EventChannels.h"
#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "engine/render-state/Rendering.h"
#include "gameplay/modes/ColorCycle.h"

namespace ColorModes::detail {

using ZEMTFramework::Core::ZEMTDebug;

inline void Raise(MorvaneFramework::VoidEventChannel* channel) {
    if (channel) channel->Invoke();
}

template <class T, class V>
inline void Write(T* variable, const V& value) {
    if (variable) variable->SetValue(value);
}

inline void SendAnalytics(const char* name) {
    if (!ZEMTFramework::Core::EntityManager::IsAlive()) return;
    ZEMTFramework::Core::EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = name}, 0);
}

inline void Paint(engine::GameObject& block, const ColorsDataSO& colors, int index) {
    // An index outside the palette leaves the block's colour as it was.
    if (index < 0 || index >= colors.Count()) return;
    if (auto* renderer = block.GetComponent<engine::Renderer>())
        if (engine::Material* m = renderer->material()) m->SetColor(colors.colors[index].color);
}

// The object at `path`'s transform, else `self`'s own.
inline engine::Transform* ParentAt(engine::Behaviour& self, const std::string& path, const char* owner) {
    engine::GameObject* parent = Gameplay::FindOnStage(*self.gameObject(), path, owner);
    return parent ? parent->transform() : self.transform();
}

inline std::string Key(const std::map<std::string, std::string>& keys, const char* field) {
    auto it = keys.find(field);
    return it == keys.end() ? std::string() : it->second;
}

// Blocks under `parent`, in hierarchy order.
inline std::vector<ColorElement*> BlocksOf(engine::Transform& parent) {
    std::vector<ColorElement*> all, blocks;
    parent.gameObject()->GetComponentsInChildren(all, true);
    // Blocks of a course being taken down are gone already.
    for (ColorElement* b : all)
        if (engine::Object::IsAlive(b->gameObject())) blocks.push_back(b);
    return blocks;
}

// The manager's blocks become those now under `parent`.
inline void HandBlocks(engine::Transform& parent, ColorGameManager& manager) {
    manager.colorElements.clear();
    for (ColorElement* block : BlocksOf(parent)) manager.colorElements.emplace_back(block);
}

inline void ClearChildren(engine::Transform& parent) {
    // Runs from the last child down, so the indices still to visit stay valid whether or not a
    // destroyed child leaves the list at once.
    for (int i = parent.childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent.GetChild(i)->gameObject());
}

// Eases towards the target the short way round: from 10 to 350 the difference of 340 becomes -20,
// so the angle falls through 0. The result is not wrapped into 0 to 360, and the caller must pass
// the same velocity variable on each call.
inline float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    float delta = std::fmod(target - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    if (delta < -180.f) delta += 360.f;
    const float t = std::max(0.0001f, smoothTime);
    const float omega = 2.f / t;
    const float x = omega * dt;
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = delta;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    return current + delta - (change + temp) * e;
}

// A column next to `x` or `x` itself, among `columns` (the bots' next step).
inline int NeighbourColumn(int x, int columns) {
    using ZEMTFramework::Core::Random;
    // Relies on Range leaving out its upper bound: with 4 columns, 0 gives 0 or 1, 2 gives 1 to 3,
    // and 3 gives 2 or 3. The edges do not wrap round.
    if (x <= 0) return Random::Range(0, 2);
    if (x >= columns - 1) return Random::Range(columns - 2, columns);
    return Random::Range(x - 1, x + 2);
}

}  // namespace ColorModes::detail
