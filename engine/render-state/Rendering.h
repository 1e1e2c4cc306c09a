#pragma once
// What a renderer and effect players would read and be told. Nothing is drawn
// or simulated headless: these hold the switches and play states.
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render-state/Material.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Draws its object while enabled, with its materials (one a slot). A slot
// refers to a shared material that content or code owns; asking for
// `material()` gives the renderer an instance of its own, a copy of the
// shared one, and from then on that instance is what the slot draws with.
class Renderer : public Component {
public:
    Renderer() = default;
    // A clone refers to the same shared materials and copies the instances.
    Renderer(const Renderer& other);

    bool enabled = true;

    // Slot 0: the instance when one was made, else the shared material.
    Material* sharedMaterial() const;
    // Sets slot 0 (dropping its instance).
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // Slot 0's own instance, made on first use; null without any material.
    Material* material();
    std::vector<Material*> materials();
    bool HasInstanceMaterial(std::size_t slot = 0) const;

private:
    struct Slot {
        Handle<Material> shared;
        std::unique_ptr<Material> instance;
    };
    Material* Instance(Slot& slot);
    std::vector<Slot> slots_;
};

namespace detail {
// What a player of effects or clips remembers: whether it plays, and how often
// it was started.
class PlayState {
public:
    bool isPlaying() const { return playing; }
    int playCount() const { return plays; }

protected:
    void Start() {
        playing = true;
        ++plays;
    }
    void End() { playing = false; }

private:
    bool playing = false;
    int plays = 0;
};
}  // namespace detail

// A particle effect; Play restarts it, Stop ends the emission. Nothing is
// simulated: emitted particles are counted (up to main.maxParticles) until
// Clear.
class ParticleSystem : public Component, public detail::PlayState {
public:
    struct MainModule {
        Color startColor = Color::white();
        float duration = 5.f;
        bool loop = true;
        float startLifetime = 5.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        int maxParticles = 1000;
    };
    MainModule main;

    void Play() { Start(); }
    void Stop() { End(); }
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    void Clear() { particleCount_ = 0; }
    int particleCount() const { return particleCount_; }
    int emittedCount() const { return emitted_; }

private:
    int particleCount_ = 0;
    int emitted_ = 0;
};

// The legacy clip player of an object: plays its default clip.
class Animation : public Component, public detail::PlayState {
public:
    bool Play() {
        Start();
        return true;
    }
    void Stop() { End(); }
};

}  // namespace engine
