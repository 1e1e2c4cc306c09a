#pragma once
// Small self-contained scene behaviours: a ferris wheel and its hanging
// seats, a looping mover and a spinner, a screen switcher and a loading bar,
// button and activation sounds, and an effect object that switches itself
// off when its particles stop. Nothing else calls them.
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/EventSystem.h"

namespace Parkour {

class FerrisWheel_Rotation : public engine::Behaviour {
public:
    float speed = 10.f;  // degrees per second about its own z axis
    void Update() override;
};

// Keeps a seat hanging upright while its wheel turns.
class FerrisWheel_SeatsPos : public engine::Behaviour {
public:
    void LateUpdate() override;
};

class SimpleMover : public engine::Behaviour {
public:
    glm::vec3 forward{0.f, 0.f, 1.f};
    engine::AnimationCurve curve = engine::AnimationCurve::Constant(0.f, 1.f, 1.f);
    float MoveTime = 10.f;
    float speed = 0.07f;  // a fixed step every frame, in its own space
    float RandomFactorScale = 0.f;

    float CurrentTime() const { return curTime; }
    const glm::vec3& StartPosition() const { return startPos; }

    void Start() override;
    void Update() override;

private:
    float rnd = 0.f;
    engine::Handle<engine::Transform> trans;
    glm::vec3 startPos{0.f};
    float curTime = 0.f;
};

class RotationAnimation : public engine::Behaviour {
public:
    int rotationSpeed = 90;  // degrees per second
    int direction = 1;       // 0 counts as 1
    float rotation = 0.f;    // the last step, degrees

    void Start() override;
    void Update() override;
};

class MenuManager : public engine::Behaviour {
public:
    enum Screen { Splash, MainMenu, Settings, LeaderBoard, Level, Shop, Stats, SucessDialog, Gameplay, Count };
    std::array<engine::Handle<engine::GameObject>, Count> screens;
    engine::Handle<engine::GameObject> currentScreen;

    void Show_mainMenuScreen() { Show(MainMenu); }
    void Show_SplashScreen() { Show(Splash); }
    void Show_SettingsScreen() { Show(Settings); }
    void Show_LeaderBoardScreen() { Show(LeaderBoard); }
    void Show_LevelScreen() { Show(Level); }
    void Show_ShopScreen() { Show(Shop); }
    void Show_StatsScreen() { Show(Stats); }
    void Show_SucessDialog() { Show(SucessDialog); }
    void Show_GameplayScreen() { Show(Gameplay); }
    void DisableAll();

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Show(Screen screen);
};

class Loading : public engine::Behaviour {
public:
    static constexpr float FillStep = 0.005f;
    engine::Handle<engine::Image> loadingFill;
    engine::Handle<engine::GameObject> MainScreen;

    void StartGame();
    void Delay();

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Task<> DelayThenLoad();
    engine::Task<> LoadingRoutine();
};

class MySounder : public engine::Behaviour {
public:
    static MySounder* instance();
    engine::Handle<engine::AudioClip> hoverSound, clickSound, hoverSound2, clickSound2, onEnableSound;
    engine::Handle<engine::AudioSource> audi;

    void playSet1Sound_hover() { Play(hoverSound.Get()); }
    void playSet1Sound_click() { Play(clickSound.Get()); }
    void playSet2Sound_hover() { Play(hoverSound2.Get()); }
    void playSet2Sound_click() { Play(clickSound2.Get()); }
    // Set 2 only when its flag is on and set 1's is off.
    void Click(bool set1, bool set2);
    void Hover(bool set1, bool set2);

    void Awake() override;
    void OnDestroy() override;

private:
    void Play(engine::AudioClip* clip);
};

class ButtonSound : public engine::Behaviour,
                    public engine::IPointerClickHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    bool soundOnClick = true, soundOnHover = true, soundOnUnHover = true;
    bool useSet1Sounds = false, useSet2Sounds = false;

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
};

class SoundOnEnable : public engine::Behaviour {
public:
    engine::Handle<engine::AudioSource> onEnableSound;
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

// Switches its object off once its particle system has stopped, so a pool
// can take it again.
class FXController : public engine::Behaviour {
public:
    engine::Handle<engine::ParticleSystem> particle;
    void Awake() override;
    void OnEnable() override { _wasPlaying = false; }
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool _wasPlaying = false;
};

}  // namespace Parkour
