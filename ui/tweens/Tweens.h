#pragma once
// Plain tween settings that designers fill in: how long, after what delay,
// with which ease, and the values each kind of tween goes between.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenEase.h"

namespace ZEMTFramework::Engine::Tweens {

class TweenParams {
public:
    float Duration = 0.f;
    float Delay = 0.f;
    engine::Ease Ease = engine::Ease::OutQuad;
};

class AnchorMoveParams : public TweenParams {
public:
    glm::vec2 StartPosition{0.f};
    glm::vec2 TargetPosition{0.f};
};

class CountParams : public TweenParams {
public:
    bool AddThousandsSeparator = false;
};

class FadeParams : public TweenParams {
public:
    float StartFade = 0.f;
    float TargetFade = 0.f;
};

class MaxVisibleCharactersParams : public TweenParams {
public:
    int StartValue = 0;
    int TargetValue = 0;
};

class PunchParams : public TweenParams {
public:
    glm::vec3 Punch{0.f};
    int Vibrato = 10;
    float Elasticity = 1.f;
};

class ScaleParams : public TweenParams {
public:
    float StartScale = 0.f;
    float Target = 0.f;
};

class TweenLoopParams {
public:
    int Loops = 0;
    engine::LoopType Type = engine::LoopType::Restart;
};

}  // namespace ZEMTFramework::Engine::Tweens
