#pragma once
// Staging promotional shots: a posed character that saves transparent
// screenshots from its own camera, and number-pad switches that hide and
// show every UI canvas or every localised text.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UI.h"

namespace MorvaneFramework {

class PromoBot : public engine::Behaviour {
public:
    static constexpr int kShotWidth = 1920;
    static constexpr int kShotHeight = 1080;

    // The prefix of every screenshot's path.
    std::string screenshotPath;
    engine::Handle<engine::Camera> screenshotCamera;
    // The pose, played in place of the clip "Idle".
    std::shared_ptr<engine::AnimationClip> animationClip;
    engine::Handle<engine::Animator> animator;

    void Awake() override;
    void OnAnimationChanged();
    void OnFootstep() {}
    // A 1920 x 1080 picture of the camera's view on a transparent
    // background, without the screen's UI, at `screenshotPath` + the local
    // time + ".png". False (logged) without a camera or a renderer.
    bool Screenshot();

    // "2026-12-27_00_05_07_042": local date and time, then the millisecond.
    // A fixed pattern, so no locale's date text puts a "/" into the name.
    static std::string TimeStamp(std::chrono::system_clock::time_point now);
};

class PromoCanvasDisabler : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Canvas>> canvasList;

    // Number pad 1 gathers every canvas of the scene (inactive ones too),
    // 2 disables them, 3 enables them, tested in that order.
    void Update() override;
};

class PromoLocalizationDisabler : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> localizeList;

    // Number pad 4 appends the object of every active localised text of the
    // scene (again on every press), 5 deactivates them, 6 activates them.
    void Update() override;
};

}  // namespace MorvaneFramework
