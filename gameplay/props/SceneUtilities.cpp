/*
 * Runs small scene behaviours that work from engine callbacks: movers advance by frame, the menu
 * and loading code switch objects on and off, and the sound and effect code reacts to pointer,
 * enable and particle state. References to other objects are handles, tested before use, so an
 * empty one mostly means that step is skipped. The button sounds share one MySounder, which must
 * have run Awake before a button can be heard. Loading runs as a chain of tasks, from a short
 * delay through the filling bar to StartGame.
 */
#include "gameplay/props/SceneUtilities.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/base/Random.h"
#include "engine/audio/Audio.h"
#include "engine/base/Euler.h"
#include "engine/base/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace Parkour {

namespace {

void TurnAboutZ(engine::Transform& t, float degrees) {
    t.Rotate(glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 0.f, 1.f)));
}

// The shortest rotation taking direction `from` onto `to`.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
    // Both inputs must be non-zero, since they are normalised here.
    from = glm::normalize(from);
    to = glm::normalize(to);
    const float d = glm::dot(from, to);
    if (d >= 1.f - 1e-6f) return glm::quat(1, 0, 0, 0);
    // Opposite directions have a zero cross product and 1 + d near 0, so the general formula has
    // nothing to normalise. Any perpendicular axis serves for the half turn; the second cross
    // product covers a `from` that lies along x.
    if (d <= -1.f + 1e-6f) {
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), from);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), from);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    // Using 1 + dot as the real part gives the half angle without trigonometry. From x to y, d is
    // 0 and the cross product is z, so (1, 0, 0, 1) normalises to a 90 degree turn about z.
    return glm::normalize(glm::quat(1.f + d, glm::cross(from, to)));
}

}  // namespace

void FerrisWheel_Rotation::Update() { TurnAboutZ(*transform(), speed * engine::Time::deltaTime()); }

// Runs in LateUpdate, after the wheel has turned in Update, so the seat cancels this frame's
// angle. With the wheel at 30 degrees about z, the local rotation becomes -30 degrees.
void FerrisWheel_SeatsPos::LateUpdate() {
    const engine::Transform* parent = transform()->parent();
    const glm::vec3 parentUp = parent ? parent->up() : glm::vec3(0, 1, 0);
    transform()->SetLocalRotation(FromToRotation(-parentUp, glm::vec3(0, -1, 0)));
}

void SimpleMover::Start() {
    trans = transform();
    startPos = transform()->position();
    // Drawn once, so each mover keeps its own cycle length of MoveTime + rnd for as long as it
    // runs.
    rnd = ZEMTFramework::Core::Random::Range(0.f, RandomFactorScale);
}

void SimpleMover::Update() {
    engine::Transform* t = trans.Get();
    if (!t) return;
    curTime += engine::Time::deltaTime();
    t->SetLocalScale(glm::vec3(1.f) * curve.Evaluate(curTime / (rnd + MoveTime)));
    t->Translate(t->TransformDirection(forward * speed));
    // Ends the cycle by jumping back to the start position. With the default values at 60 frames a
    // second, that is about 600 steps of 0.07, or 42 units, before the jump.
    if (curTime > MoveTime + rnd) {
        t->SetPosition(startPos);
        curTime = 0.f;
    }
}

void RotationAnimation::Start() {
    if (direction == 0) direction = 1;
}

void RotationAnimation::Update() {
    rotation = engine::Time::deltaTime() * float(rotationSpeed) * float(direction);
    TurnAboutZ(*transform(), rotation);
}

// --- menus ---

void MenuManager::RemapReferences(const engine::CloneMap& map) {
    for (auto& s : screens) s = map.Map(s.Get());
    currentScreen = map.Map(currentScreen.Get());
}

void MenuManager::DisableAll() {
    for (auto& s : screens)
        if (engine::GameObject* screen = s.Get()) screen->SetActive(false);
}

// Switches everything off first, so at most the chosen screen is left on. An empty slot leaves no
// screen showing and currentScreen empty.
void MenuManager::Show(Screen screen) {
    DisableAll();
    currentScreen = screens[screen];
    if (engine::GameObject* s = currentScreen.Get()) s->SetActive(true);
}

void MenuManager::Update() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    if (!input) return;
    if (input->keyboard().WasPressedThisFrame(engine::Key::Escape)) Show_mainMenuScreen();
    if (input->keyboard().WasPressedThisFrame(engine::Key::R))
        if (engine::GameObject* s = currentScreen.Get()) {
            // Switching off and on again makes the screen's behaviours go through their disable
            // and enable callbacks, which restarts it in place.
            s->SetActive(false);
            s->SetActive(true);
        }
}

void Loading::RemapReferences(const engine::CloneMap& map) {
    loadingFill = map.Map(loadingFill.Get());
    MainScreen = map.Map(MainScreen.Get());
}

void Loading::Start() {
    if (engine::Image* fill = loadingFill.Get()) fill->SetFillAmount(0.f);
    DelayThenLoad().Forget();
}

engine::Task<> Loading::DelayThenLoad() {
    co_await engine::Delay(0.2);
    Delay();
}

void Loading::Delay() { LoadingRoutine().Forget(); }

engine::Task<> Loading::LoadingRoutine() {
    engine::Image* fill = loadingFill.Get();
    // Steps by frame, not by time: 0.005 a frame takes about 200 frames to fill the bar. With no
    // bar the loop is skipped and the game starts at once.
    while (fill && fill->fillAmount() < 1.f) {
        fill->SetFillAmount(fill->fillAmount() + FillStep);
        co_await engine::NextFrame();
        // Fetched again after every wait, because the image may have been destroyed in the
        // meantime.
        fill = loadingFill.Get();
    }
    StartGame();
}

void Loading::StartGame() {
    if (engine::GameObject* main = MainScreen.Get()) main->SetActive(true);
    gameObject()->SetActive(false);
}

// --- sounds ---

namespace {
engine::Handle<MySounder>& SharedSounder() {
    static engine::Handle<MySounder> sounder;
    return sounder;
}
}  // namespace

MySounder* MySounder::instance() { return SharedSounder().Get(); }

void MySounder::Awake() {
    // The first sounder to wake is the shared one; later ones do not replace it.
    if (!SharedSounder()) SharedSounder() = this;
    audi = GetComponent<engine::AudioSource>();
}

void MySounder::OnDestroy() {
    // Only the shared sounder clears the handle, so destroying a spare one does not silence the
    // buttons.
    if (SharedSounder().Get() == this) SharedSounder() = nullptr;
}

void MySounder::Play(engine::AudioClip* clip) {
    engine::AudioSource* source = audi.Get();
    if (!source) return;
    // All clips go through one source, so a new sound takes over the clip of the one before.
    source->clip = clip;
    source->Play();
}

void MySounder::Click(bool set1, bool set2) {
    if (set2 && !set1) playSet2Sound_click();
    else playSet1Sound_click();
}

void MySounder::Hover(bool set1, bool set2) {
    if (set2 && !set1) playSet2Sound_hover();
    else playSet1Sound_hover();
}

void ButtonSound::OnPointerClick(engine::PointerEventData&) {
    if (MySounder* s = MySounder::instance(); s && soundOnClick) s->Click(useSet1Sounds, useSet2Sounds);
}

void ButtonSound::OnPointerEnter(engine::PointerEventData&) {
    if (MySounder* s = MySounder::instance(); s && soundOnHover) s->Hover(useSet1Sounds, useSet2Sounds);
}

void ButtonSound::OnPointerExit(engine::PointerEventData&) {
    // Leaving a button plays the hover sound, as there is no separate clip for it.
    if (MySounder* s = MySounder::instance(); s && soundOnUnHover) s->Hover(useSet1Sounds, useSet2Sounds);
}

void SoundOnEnable::RemapReferences(const engine::CloneMap& map) { onEnableSound = map.Map(onEnableSound.Get()); }

void SoundOnEnable::OnEnable() {
    // Searches by name only while there is no source; one that is found is kept for later enables.
    if (!onEnableSound)
        if (engine::Scene* scene = gameObject()->scene())
            if (engine::GameObject* holder = scene->Find("OnEnableSound"))
                onEnableSound = holder->GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = onEnableSound.Get()) source->Play();
}

// --- effects ---

void FXController::RemapReferences(const engine::CloneMap& map) { particle = map.Map(particle.Get()); }

void FXController::Awake() {
    if (!particle) particle = GetComponent<engine::ParticleSystem>();
}

void FXController::LateUpdate() {
    const engine::ParticleSystem* p = particle.Get();
    if (!p) return;
    // The object is switched off only after the particles have been seen playing; otherwise an
    // effect that has not started yet would vanish on its first frame.
    if (p->isPlaying()) _wasPlaying = true;
    else if (_wasPlaying) gameObject()->SetActive(false);
}

}  // namespace Parkour
