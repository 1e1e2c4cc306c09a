#pragma once
// The bool and float parameters the game has set on an entity's animator,
// kept beside it so they survive packing. Integer parameters and triggers
// are not recorded.
#include <map>
#include <tuple>

#include "core/base/Attributes.h"
#include "engine/animation/Animator.h"
#include "engine/base/Object.h"
#include "serialization/wire/IResolver.h"
#include "serialization/wire/MessagePackFormatters.h"

namespace ZEMTFramework::Core {

struct BoolParameterResolver {
    bool Value = false;
    static constexpr auto MessagePackFields() { return std::tuple{&BoolParameterResolver::Value}; }
    friend bool operator==(const BoolParameterResolver&, const BoolParameterResolver&) = default;
};

struct IntParameterResolver {
    int Value = 0;
    static constexpr auto MessagePackFields() { return std::tuple{&IntParameterResolver::Value}; }
    friend bool operator==(const IntParameterResolver&, const IntParameterResolver&) = default;
};

struct FloatParameterResolver {
    float Value = 0.0f;
    static constexpr auto MessagePackFields() { return std::tuple{&FloatParameterResolver::Value}; }
    friend bool operator==(const FloatParameterResolver&, const FloatParameterResolver&) = default;
};

class AnimatorState;

struct AnimatorStateResolver {
    std::map<int, BoolParameterResolver> BoolStates;
    std::map<int, IntParameterResolver> IntStates;
    std::map<int, FloatParameterResolver> FloatStates;
    int AnimatorID = 0;

    AnimatorStateResolver In(AnimatorState& state);
    void Out(AnimatorState& state);
    // Into the state of the entity's AnimatorStateComponent; nothing when it
    // has none.
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() {
        return std::tuple{&AnimatorStateResolver::BoolStates, &AnimatorStateResolver::IntStates,
                          &AnimatorStateResolver::FloatStates, &AnimatorStateResolver::AnimatorID};
    }
};

ZEMT_DOC(Doc::Animation, Doc::JSONSerialization, "the saved state of an animator")
class AnimatorState : public ISaveToResolver<AnimatorStateResolver>, public ILoadFromResolver<AnimatorStateResolver> {
public:
    AnimatorState() = default;

    int GetAnimatorID() const { return AnimatorID; }

    void SetAnimator(engine::Animator* target) { animator = target; }
    engine::Animator* GetAnimator() const { return animator.Get(); }

    // Records the value, then sets it on the animator when one is attached
    // and still alive.
    void SetBool(int id, bool value);
    // Records the target value, then moves the animator's parameter toward it
    // over `damp` seconds (at once when `damp` or `deltaTime` is 0).
    void SetFloat(int id, float value, float deltaTime, float damp);
    bool TryGetBool(int id, bool& value) const;
    bool TryGetFloat(int id, float& value) const;

    // Replaces the record's bool and float maps with this state's.
    void Save(AnimatorStateResolver& resolver) override;
    // Merges the record into this state; the animator is not touched.
    void Load(AnimatorStateResolver& resolver) override;

private:
    std::map<int, bool> boolParameters;
    std::map<int, float> floatParameters;
    int AnimatorID = 0;
    // Not owned; a destroyed animator counts as none.
    engine::Handle<engine::Animator> animator;
};

// A parameter of an animator with the value last set through it.
class AnimatorParameter {
public:
    explicit AnimatorParameter(int id) : ParameterAnimatorHashCode(id) {}
    virtual ~AnimatorParameter() = default;
    int ParameterAnimatorHashCode = 0;
    bool IsDirty = false;
    engine::Animator* Animator = nullptr;
};

template <typename T>
class AnimatorParameterOf : public AnimatorParameter {
public:
    explicit AnimatorParameterOf(int id) : AnimatorParameter(id) {}
    AnimatorParameterOf(int id, T value) : AnimatorParameter(id), Value(value) {}
    T Value{};

    // `force` has no effect: the value is always pushed at once.
    void Set(T value, bool /*force*/ = false) {
        IsDirty = true;
        LocalSet(value);
        SetValueToAnimator();
    }

protected:
    virtual void LocalSet(T value) = 0;
    virtual void SetValueToAnimator() {}
};

class BoolParameter : public AnimatorParameterOf<bool> {
public:
    using AnimatorParameterOf<bool>::AnimatorParameterOf;

protected:
    void LocalSet(bool value) override { Value = value; }
    void SetValueToAnimator() override {
        if (Animator) Animator->SetBool(ParameterAnimatorHashCode, Value);
    }
};

class IntParameter : public AnimatorParameterOf<int> {
public:
    using AnimatorParameterOf<int>::AnimatorParameterOf;

protected:
    void LocalSet(int value) override { Value = value; }
    void SetValueToAnimator() override {
        if (Animator) Animator->SetInteger(ParameterAnimatorHashCode, Value);
    }
};

class FloatParameter : public AnimatorParameterOf<float> {
public:
    using AnimatorParameterOf<float>::AnimatorParameterOf;

protected:
    void LocalSet(float value) override { Value = value; }
    void SetValueToAnimator() override {
        if (Animator) Animator->SetFloat(ParameterAnimatorHashCode, Value);
    }
};

}  // namespace ZEMTFramework::Core
