#pragma once
// Plays the object's particles and/or its legacy clip when the view is taken
// from the pool, and stops the particles when it goes back.
#include <vector>

#include "components/pooling/PoolingInterfaces.h"
#include "engine/base/NotCloned.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/GameObject.h"

namespace Components {

enum class ObjectsToEnable { ParticlesOnly = 0, ParticlesAndAnimationClip = 1, AnimationClipOnly = 2 };

ZEMT_DOC(Doc::Poolable, Doc::FX, "turns the view's effects on when it is taken from the pool")
class EnableFxOnPoolingComponent : public engine::Behaviour, public IStartOnPooling, public IStopOnPooling {
public:
    EnableFxOnPoolingComponent() = default;
    // A clone finds its own effects.
    EnableFxOnPoolingComponent(const EnableFxOnPoolingComponent&) = default;

    ObjectsToEnable objectsToEnable = ObjectsToEnable::ParticlesAndAnimationClip;

    void StartOnPooling() override;
    void Stop() override;

protected:
    // The clip player of the object; the particles of it and its active
    // children.
    void Awake() override;

private:
    void PlayParticles();

    engine::NotCloned<std::vector<engine::Handle<engine::ParticleSystem>>> particleSystems;
    engine::NotCloned<engine::Handle<engine::Animation>> animationClip;
};

}  // namespace Components
