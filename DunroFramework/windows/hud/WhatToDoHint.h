#pragma once
// The level's what-to-do hint, hidden until it is asked for.
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace Scripts::UI {

class WhatToDoHint : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> text;

    void ShowHint();
    void HideHint();

    void Awake() override { HideHint(); }
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Scripts::UI
