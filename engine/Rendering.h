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

// A particle effect; Play restarts it, Stop ends the emission.
class ParticleSystem : public Component {
public:
    void Play() {
        playing = true;
        ++plays;
    }
    void Stop() { playing = false; }
    bool isPlaying() const { return playing; }
    int playCount() const { return plays; }

private:
    bool playing = false;
    int plays = 0;
};

// The legacy clip player of an object: plays its default clip.
class Animation : public Component {
public:
    bool Play() {
        playing = true;
        ++plays;
        return true;
    }
    void Stop() { playing = false; }
    bool isPlaying() const { return playing; }
    int playCount() const { return plays; }

private:
    bool playing = false;
    int plays = 0;
};

}  // namespace engine
