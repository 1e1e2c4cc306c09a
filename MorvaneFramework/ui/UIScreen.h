#pragma once
// The designer-driven UI layer: screens (scene behaviours that open and
// close themselves) and the layer and scene-context assets that list them.
#include <string>
#include <utility>
#include <vector>

#include "MorvaneFramework/channels/EventChannels.h"
#include "core/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

// Counts who holds a lock (the player's movement, the camera) by instance id.
class ILockService {
public:
    virtual ~ILockService() = default;
    virtual void AddLocker(int instanceId) = 0;
    virtual void RemoveLocker(int instanceId) = 0;
};

// Where screens find the move and camera lock services (the game's services
// register them; without one a screen's lock flag does nothing).
struct ScreenLockServices {
    static ILockService*& Move();
    static ILockService*& Camera();
};

// What the game does while a screen or a popup is shown, as authored.
struct ScreenFlags {
    bool LockMove = true;
    bool LockCamera = true;
    bool HideHUD = true;
    bool PauseGame = false;
    bool PauseAllSounds = false;
    bool PauseMusic = false;
    bool ShowCursor = true;
};

class UIScreen : public engine::Behaviour, public INeedCursor, public ScreenFlags {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnOpened;
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnClosed;
    CursorRequestHolder* cursorRequestHolder = nullptr;

    UIScreen() = default;
    // A copy starts with no listeners of its own.
    UIScreen(const UIScreen&) = default;

    // Neither checks whether the screen was open.
    virtual void Open();
    virtual void Close();
};

// The screens of one layer: the open request and the screen template.
// Content names the templates by catalogue key
//   {"ScreenMap": {"_serializedList": [{"Key": "<channel>", "Value": "<template key>"}]}}
// and whoever loads them fills the templates in (ScreenKeys runs beside
// ScreenMap).
class UILayer : public ScriptableObject {
public:
    std::vector<std::pair<UIVoidEventChannel*, engine::GameObject*>> ScreenMap;
    std::vector<std::string> ScreenKeys;

    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

// {"HUD": "<template key>" (optional), "Layers": ["<layer>", ...]}
class UISceneContext : public ScriptableObject {
public:
    engine::GameObject* HUD = nullptr;
    std::string HUDKey;
    std::vector<UILayer*> Layers;

    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

}  // namespace MorvaneFramework
