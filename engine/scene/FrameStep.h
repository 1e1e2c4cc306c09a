#pragma once
// A behaviour that the scene steps once a frame, after Update and before
// LateUpdate, by the frame's scaled delta: the animators implement it. The
// scene keeps such behaviours in the order they were added and steps the
// enabled ones; after each step the object's other enabled behaviours hear
// OnAnimatorMove.
namespace engine {

class FrameStepped {
public:
    virtual void StepFrame(float deltaTime) = 0;

protected:
    ~FrameStepped() = default;
};

}  // namespace engine
