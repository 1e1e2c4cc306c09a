/*
 * Poses a character for stills, saves pictures from its camera, and hides or shows UI by number
 * pad. The two switches work in steps: one key collects handles from the scene, and the other keys
 * act on that stored list alone. Handles are resolved at each use, and one that gives null is
 * passed over.
 */
#include "MorvaneFramework/boot/PromoTools.h"

#include <cstdio>
#include <ctime>

#include "engine/app/Application.h"
#include "engine/app/ScreenCapture.h"
#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "game/localization/LocalizedText.h"

namespace MorvaneFramework {

void PromoBot::Awake() {
    animator = GetComponent<engine::Animator>();
    OnAnimationChanged();
}

// Assigning animationClip does nothing by itself; call this afterwards to put the new clip in
// place of "Idle". Without an animator it does nothing.
void PromoBot::OnAnimationChanged() {
    engine::Animator* a = animator.Get();
    if (!a) return;
    auto overrides = std::make_shared<engine::AnimatorOverrideController>();
    overrides->SetClip("Idle", animationClip);
    a->SetOverrideController(std::move(overrides));
}

std::string PromoBot::TimeStamp(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    // Shifts the moment by the local offset so that gmtime_r, which converts to UTC, yields local
    // fields: 22:05:07.042 UTC with an offset of 7200 s gives 00:05:07 of the next day.
    const auto local = now + seconds(engine::Application::localUtcOffset(now));
    // floor rounds towards the past, which keeps the milliseconds within 0 to 999 even before
    // 1970: -0.25 s becomes second -1 plus 750 ms.
    const auto whole = floor<seconds>(local);
    const auto millis = duration_cast<milliseconds>(local - whole).count();
    const std::time_t t = system_clock::to_time_t(whole);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[40];
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 print as 2026 and 12.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d_%02d_%02d_%03d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(millis));
    return text;
}

bool PromoBot::Screenshot() {
    engine::Camera* camera = screenshotCamera.Get();
    if (!camera) {
        engine::Log::Error("PromoBot " + gameObject()->name() + ": no screenshot camera");
        return false;
    }
    engine::CaptureRequest request;
    request.camera = camera;
    request.width = kShotWidth;
    request.height = kShotHeight;
    request.includeUI = false;
    request.transparentBackground = true;
    // The prefix is joined as it stands, with no separator added, so a folder must end in "/".
    return engine::ScreenCapture::CaptureToFile(screenshotPath + TimeStamp(engine::Application::systemTime()) + ".png",
                                                request);
}

void PromoCanvasDisabler::Update() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    if (!input) return;
    const engine::Keyboard& keys = input->keyboard();
    // The three tests are separate: 1 and 2 pressed in one frame collect and then hide. A canvas
    // created after the last press of 1 is not in the list.
    if (keys.WasPressedThisFrame(engine::Key::Numpad1)) {
        canvasList.clear();
        if (engine::Scene* scene = gameObject()->scene()) {
            std::vector<engine::Canvas*> found;
            scene->FindObjectsOfType(found, true);
            canvasList.assign(found.begin(), found.end());
        }
    }
    if (keys.WasPressedThisFrame(engine::Key::Numpad2))
        for (auto& c : canvasList)
            if (engine::Canvas* canvas = c.Get()) canvas->SetEnabled(false);
    if (keys.WasPressedThisFrame(engine::Key::Numpad3))
        for (auto& c : canvasList)
            if (engine::Canvas* canvas = c.Get()) canvas->SetEnabled(true);
}

void PromoLocalizationDisabler::Update() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    if (!input) return;
    const engine::Keyboard& keys = input->keyboard();
    // The list is not cleared first. The search finds only active texts, so objects hidden by 5
    // would be lost to 6 if a new press of 4 replaced the list.
    if (keys.WasPressedThisFrame(engine::Key::Numpad4))
        if (engine::Scene* scene = gameObject()->scene()) {
            std::vector<Game::LocalizedText*> found;
            scene->FindObjectsOfType(found);
            for (Game::LocalizedText* text : found) localizeList.emplace_back(text->gameObject());
        }
    if (keys.WasPressedThisFrame(engine::Key::Numpad5))
        for (auto& o : localizeList)
            if (engine::GameObject* object = o.Get()) object->SetActive(false);
    if (keys.WasPressedThisFrame(engine::Key::Numpad6))
        for (auto& o : localizeList)
            if (engine::GameObject* object = o.Get()) object->SetActive(true);
}

}  // namespace MorvaneFramework
