#pragma once
// Plays several UI tweeners at once.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/tweens/UiTweener.h"

namespace ZEMTFramework::Engine {

class UiTweenPlayer : public engine::Behaviour {
public:
    std::vector<engine::Handle<UiTweener>> m_tweeners;

    // Plays every tweener, in list order; destroyed ones are passed over.
    void Play();
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace ZEMTFramework::Engine
