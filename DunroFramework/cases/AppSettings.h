#pragma once
// Small start-up, settings and button pieces: the environment set-up, the
// home-screen shortcut's result, opening a web address, the follow camera's
// saved distance, and the pet's hover.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "core/base/EventBinding.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEase.h"
#include "game/services/Initializable.h"

namespace DunroFramework {

// Language from the device, then the mobile flag, then ready.
class EnvironmentSetter : public engine::Behaviour, public Game::IInitializable {
public:
    MorvaneFramework::BoolVariable* isMobile = nullptr;
    MorvaneFramework::LocalizationData* localizationData = nullptr;

    void Init() override;
    bool IsInitialized() const override { return initialized; }
    void InitLanguage();
    void SetIsMobile();

private:
    bool initialized = false;
};

class ShortcutAction : public MorvaneFramework::VoidScriptableAction {
public:
    MorvaneFramework::VoidEventChannel* onSuccessEvent = nullptr;
    MorvaneFramework::VoidEventChannel* onFailEvent = nullptr;
    std::vector<MorvaneFramework::ScriptableAction*> onSuccessActions;

    void Invoke() override {}
    void OnAddShortcut(bool added);
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

// The platform offers no shortcut: the answer is always no.
class CanAddShortcutCondition : public MorvaneFramework::ScriptableCondition {
public:
    MorvaneFramework::BoolVariable* isShortcutAdded = nullptr;
    bool Get() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

// Opens its value with the device's default handler (the engine refuses
// addresses that could be read as options or carry control characters).
class OpenURLAction : public MorvaneFramework::StringScriptableAction {
public:
    void Invoke() override;
};

class VirtualCameraDistanceChanger : public engine::Behaviour {
public:
    engine::Handle<engine::VirtualCamera> _camera;
    MorvaneFramework::FloatVariable* cameraDistance = nullptr;

    VirtualCameraDistanceChanger() = default;
    VirtualCameraDistanceChanger(const VirtualCameraDistanceChanger&) = default;
    void Refresh();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::NotCloned<ZEMTFramework::Core::EventBinding<>> distanceChanged;
};

// An attached pet floats up and down without end.
class Pet : public engine::Behaviour {
public:
    float flightHeight = 0.2f;
    float flightDuration = 1.f;
    engine::Ease flightEase = engine::Ease::InOutSine;
    engine::NotCloned<glm::vec3> startVector{0.f};
    engine::NotCloned<glm::vec3> endVector{0.f};
    engine::NotCloned<engine::Tween> tweener;

    Pet() = default;
    // A copy starts without a flight of its own.
    Pet(const Pet&) = default;

    void StartFly();

protected:
    void OnDestroy() override;
};

}  // namespace DunroFramework
