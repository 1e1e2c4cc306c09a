#pragma once
// The loading spinner: its image turns while the screen is shown.
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace Scripts::UI {

class LoadingScreen : public engine::Behaviour {
public:
    engine::Handle<engine::Image> loadingImage;
    float duration = 5.f;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Tween _tween;
};

}  // namespace Scripts::UI
