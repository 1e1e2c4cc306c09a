#pragma once
// The player's intentions while a level runs: every frame of
// LevelInProgressState the move action and the jump button are written into
// InputData ("Movement", "Jump", "Look"); outside that state nothing is
// written. It owns the interact, jump and camera-mode buttons.
#include <memory>

#include <glm/vec2.hpp>

#include "engine/Fwd.h"
#include "engine/base/Object.h"
#include "game/input/InputButtons.h"
#include "game/input/InputData.h"
#include "game/input/MobileButtons.h"
#include "game/input/OnScreenControls.h"
#include "game/services/SettingVariable.h"
#include "game/services/UpdateService.h"

namespace Game {

class WebInputService final : public IServiceUpdatable {
public:
    static constexpr const char* MoveAction = "Movement";
    static constexpr const char* LookAction = "Look";
    static constexpr const char* JumpAction = "Jump";
    static constexpr int MoveCameraKeyPc = 323;
    // A fully deflected right stick turns like a mouse moving this many
    // units every frame.
    static constexpr float StickLookPerFrame = 4.f;

    // Takes its actions from world 0's InputActionsComponent and the game
    // state from world 0's GameStateComponent; an action the asset lacks is
    // logged and its button reads as never pressed.
    WebInputService(std::shared_ptr<InputData> inputData, std::shared_ptr<IBoolSetting> playerMoveLocked,
                    std::shared_ptr<IBoolSetting> playerLookLocked, std::shared_ptr<IFloatSetting> sensitivity,
                    std::shared_ptr<IFloatSetting> pcSensitivityMultiplier,
                    std::shared_ptr<IBoolSetting> isCursorHided);

    void UpdateLocal() override;
    bool IsAlive() const override { return true; }

    void HandleMoveInput();
    void HandleJumpInput();
    void HandleLookInput();
    void SetPlayerMoveEnabled(bool enabled);
    void SetMobileButtons(MobileButtons* buttons);
    // The look zone's drag becomes "Look"; while the stick is dragged by the
    // mouse, that drag does not also turn the camera.
    void SetOnScreenControls(UIVirtualTouchZone* lookZone, UIVirtualJoystick* stick);
    void ShowPickupButton(IMobileButtonUser* user);
    void HidePickupButton(IMobileButtonUser* user);
    void SetCursorStatus(bool hide);
    bool IsCursorHidden() const { return _isCursorHidden; }
    bool IsMouseButtonPressed() const;
    bool MadeFirstMove() const { return madeFirstMove; }

    InteractButton& GetInteractButton() { return *interactButton; }
    HybridButton& JumpButton() { return *jumpButton; }
    HybridButton& CameraModeButton() { return *cameraModeButton; }
    InputData* Data() const { return _inputData.get(); }
    std::shared_ptr<InputData> SharedData() const { return _inputData; }

private:
    std::shared_ptr<InputData> _inputData;
    std::shared_ptr<IBoolSetting> _playerMoveLocked;
    std::shared_ptr<IBoolSetting> _playerLookLocked;
    std::shared_ptr<IFloatSetting> _sensitivity;
    std::shared_ptr<IFloatSetting> _pcSensitivityMultiplier;
    std::shared_ptr<IBoolSetting> _isCursorHided;
    bool _isCursorHidden = false;
    bool madeFirstMove = false;
    // Whether the last update read the controls (the level was in progress).
    bool readingLevelInput = false;
    engine::Handle<MobileButtons> _mobileButtons;
    // Keeps the actions below, and the buttons' subscriptions to them, valid.
    std::shared_ptr<engine::InputActionAsset> actionsAsset;
    engine::InputAction* moveActionInput = nullptr;
    engine::InputAction* lookActionInput = nullptr;
    engine::InputAction* stickLookActionInput = nullptr;
    engine::InputAction* fireActionInput = nullptr;
    std::unique_ptr<InteractButton> interactButton;
    std::unique_ptr<HybridButton> jumpButton;
    std::unique_ptr<HybridButton> cameraModeButton;
    // The look zone's output since the last read, scaled by its own sensitivity.
    glm::vec2 touchLook{0.f};
    engine::Handle<UIVirtualJoystick> _virtualJoystick;
    std::shared_ptr<bool> lifeToken = std::make_shared<bool>(true);
};

}  // namespace Game
