/*
 * Turns the spinner image with an endless tween that OnEnable starts and OnDisable has to kill, as
 * it never finishes by itself.
 */
#include "DunroFramework/windows/hud/LoadingScreen.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Scripts::UI {

void LoadingScreen::OnEnable() {
    engine::Image* image = loadingImage.Get();
    if (!image) return;
    // A 360 degree turn ends where it began, so without FastBeyond360 there would be no rotation
    // to see.
    _tween = engine::Tweens::LocalRotate(image->transform(), glm::vec3(0.f, 0.f, 360.f), duration,
                                         engine::RotateMode::FastBeyond360)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetTarget(gameObject());
    _tween.Play();
}

void LoadingScreen::OnDisable() {
    if (_tween.IsActive()) _tween.Kill();
}

void LoadingScreen::RemapReferences(const engine::CloneMap& map) { loadingImage = map.Map(loadingImage.Get()); }

}  // namespace Scripts::UI
