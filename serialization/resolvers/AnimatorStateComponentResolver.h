/*
 * Carries an animator state component through serialization by delegating its State to a nested
 * record, with the serialization hooks run around the copy.
 */
#pragma once
// Resolver record of Strategies::AnimatorStateComponent.
#include <tuple>

#include "serialization/AnimatorState.h"
#include "serialization/IResolver.h"
#include "serialization/MessagePackFormatters.h"
#include "strategies/AnimatorStateComponent.h"

namespace ZEMTFramework::Core {

struct AnimatorStateComponentResolver : IData {
    AnimatorStateResolver State;

    AnimatorStateComponentResolver In(Strategies::AnimatorStateComponent& data) {
        ZEMTFramework::Serialize::CallBeforeSyncAndSave(data, *this);
        // Starts from a fresh nested record, so nothing from an earlier In call carries over.
        State = AnimatorStateResolver{}.In(data.State);
        return *this;
    }
    void Out(Strategies::AnimatorStateComponent& data) {
        ZEMTFramework::Serialize::CallLoad(data, *this);
        State.Out(data.State);
        // Comes last, so the hook sees the component with its state already restored.
        ZEMTFramework::Serialize::CallAfterSync(data);
    }
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() { return std::tuple{&AnimatorStateComponentResolver::State}; }
};

}  // namespace ZEMTFramework::Core
