#pragma once
// What the loading screen's system needs of its view script: a behaviour on
// the view that shows a fraction from 0 to 1. The UI layer implements it.
#include "engine/scene/GameObject.h"

namespace Game {

class ILoadingScreenView : public engine::Behaviour {
public:
    virtual void SetProgress(float fraction) = 0;
};

}  // namespace Game
