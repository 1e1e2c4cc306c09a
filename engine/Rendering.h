#pragma once
// What a renderer and effect players would read and be told. Nothing is drawn
// or simulated headless: these hold the switches and play states.
#include "engine/GameObject.h"

namespace engine {

// Draws its object while enabled.
class Renderer : public Component {
public:
    bool enabled = true;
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

// A particle effect; Play restarts it, Stop ends the emission.
class ParticleSystem : public Component, public detail::PlayState {
public:
    void Play() { Start(); }
    void Stop() { End(); }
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
