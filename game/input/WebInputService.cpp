/*
 * Reads the input actions once per UpdateLocal and writes movement, jump and look into the shared
 * InputData while the level is in progress. The constructor resolves the actions; on-screen
 * controls are attached later and feed the same path, the look zone through touchLook and the
 * mobile buttons through VirtualActivate. Each handler writes a neutral value when its lock is
 * set, so InputData does not keep an old one. Callbacks handed to UI objects are guarded by
 * lifeToken, because those objects may outlive the service.
 */
#include "game/input/WebInputService.h"

#include <string>

#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "core/base/ZEMTDebug.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputSystem.h"
#include "game/input/InputActionsComponent.h"
#include "game/input/InputIdentifierMap.h"
#include "game/states/GameStateComponent.h"

namespace Game {

using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;

namespace {

// A missing component and a missing action end in the same log line. The null check comes first,
// so the lookup is not made on a null component.
engine::InputAction* FindAction(const Components::InputActionsComponent* actions, int id, const char* name) {
    engine::InputAction* action = nullptr;
    if (!actions || !actions->TryGetInputAction(id, action))
        ZEMTDebug::LogError(std::string("[WebInputService] no input action for ") + name + "; it reads as unused");
    return action;
}

}  // namespace

// A null inputData is replaced by a private instance, so the handlers write without a check. A
// null sensitivity or multiplier later counts as 1.
WebInputService::WebInputService(std::shared_ptr<InputData> inputData, std::shared_ptr<IBoolSetting> playerMoveLocked,
                                 std::shared_ptr<IBoolSetting> playerLookLocked,
                                 std::shared_ptr<IFloatSetting> sensitivity,
                                 std::shared_ptr<IFloatSetting> pcSensitivityMultiplier,
                                 std::shared_ptr<IBoolSetting> isCursorHided)
    : _inputData(inputData ? std::move(inputData) : std::make_shared<InputData>()),
      _playerMoveLocked(std::move(playerMoveLocked)),
      _playerLookLocked(std::move(playerLookLocked)),
      _sensitivity(std::move(sensitivity)),
      _pcSensitivityMultiplier(std::move(pcSensitivityMultiplier)),
      _isCursorHided(std::move(isCursorHided)) {
    // Without a live world or the component, construction still completes: all seven lookups log
    // an error and the button objects are created regardless.
    const Components::InputActionsComponent* actions =
        EntityManager::IsAlive() ? EntityManager::GetSingleComponent<Components::InputActionsComponent>(0) : nullptr;
    // The asset is shared before the raw action pointers are taken. It is also declared ahead of
    // the buttons, so on destruction the buttons go first, while their actions still exist.
    if (actions) actionsAsset = actions->actions;
    interactButton = std::make_unique<InteractButton>(FindAction(actions, InputIdentifierMap::Interact, "Interact"));
    jumpButton = std::make_unique<HybridButton>(FindAction(actions, InputIdentifierMap::Jump, "Jump"));
    cameraModeButton =
        std::make_unique<HybridButton>(FindAction(actions, InputIdentifierMap::CamModeChange, "CamModeChange"));
    moveActionInput = FindAction(actions, InputIdentifierMap::Move, "Move");
    lookActionInput = FindAction(actions, InputIdentifierMap::Delta, "Delta");
    stickLookActionInput = FindAction(actions, InputIdentifierMap::Look, "Look");
    fireActionInput = FindAction(actions, InputIdentifierMap::Fire, "Fire");
}

void WebInputService::UpdateLocal() {
    const Components::GameStateComponent* state =
        EntityManager::IsAlive() ? EntityManager::GetSingleComponent<Components::GameStateComponent>(0) : nullptr;
    // The neutral values are written once, on the first update outside the level; later updates
    // skip them because readingLevelInput is already false. The pending drag is dropped each time,
    // so it cannot turn the camera when the next level starts.
    if (!state || state->CurrentState != Commands::GameStateIdentifierMap::LevelInProgressState) {
        // The level's end lets go of the controls: the character would run
        // on with the last stick value read.
        if (readingLevelInput) {
            _inputData->Set(MoveAction, glm::vec2(0.f, 0.f));
            _inputData->Set(JumpAction, false);
            _inputData->Set(LookAction, glm::vec2(0.f, 0.f));
        }
        touchLook = glm::vec2(0.f);
        readingLevelInput = false;
        return;
    }
    readingLevelInput = true;
    // The buttons are updated ahead of the handlers because HandleJumpInput asks jumpButton for
    // this frame's press.
    jumpButton->UpdateLocal();
    cameraModeButton->UpdateLocal();
    HandleMoveInput();
    HandleJumpInput();
    HandleLookInput();
}

void WebInputService::HandleMoveInput() {
    glm::vec2 value{0.f, 0.f};
    if (!IsSet(_playerMoveLocked)) {
        if (moveActionInput) value = moveActionInput->ReadValue<glm::vec2>();
        // The threshold compares squared length, so 1e-10 stands for a length of 0.00001. A locked
        // player has a zero value here and cannot trigger the event, which is sent once per
        // service.
        if (!madeFirstMove && value.x * value.x + value.y * value.y >= 1e-10f) {
            madeFirstMove = true;
            EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = "FirstMove"}, 0);
        }
    }
    _inputData->Set(MoveAction, value);
}

void WebInputService::HandleJumpInput() {
    // The move lock also blocks jumping; there is no separate jump lock.
    _inputData->Set(JumpAction, IsSet(_playerMoveLocked) ? false : jumpButton->IsPressedThisFrame());
}

void WebInputService::HandleLookInput() {
    if (IsSet(_playerLookLocked)) {
        _inputData->Set(LookAction, glm::vec2(0.f, 0.f));
        return;
    }
    // A drag in the look zone is also mouse movement with the button held:
    // it counts once, as the zone's. Read once, so a zone that goes away
    // mid-drag leaves no turn behind.
    const glm::vec2 drag = touchLook;
    touchLook = glm::vec2(0.f);
    // The drag is written without the scale computed below, since the zone has applied its own
    // sensitivity. A drag of (0.3, 0) stays (0.3, 0) even with a multiplier of 2.
    if (drag.x * drag.x + drag.y * drag.y >= 1e-10f) {
        _inputData->Set(LookAction, drag);
        return;
    }
    const float scale = (_pcSensitivityMultiplier ? _pcSensitivityMultiplier->GetValue() : 1.f) *
                        (_sensitivity ? _sensitivity->GetValue() : 1.f);
    glm::vec2 look{0.f, 0.f};
    const UIVirtualJoystick* stick = _virtualJoystick.Get();
    const bool draggingStick = stick && stick->IsJoystickDragging();
    // With the cursor hidden, mouse movement turns the camera freely; otherwise the fire action
    // must be held and the on-screen stick must not be dragged. _isCursorHided is the injected
    // setting, separate from the _isCursorHidden flag that SetCursorStatus keeps.
    if (lookActionInput && (IsSet(_isCursorHided) || (IsMouseButtonPressed() && !draggingStick)))
        look = lookActionInput->ReadValue<glm::vec2>();
    // The stick holds a rate, the mouse a distance per frame.
    if (stickLookActionInput) look += stickLookActionInput->ReadValue<glm::vec2>() * StickLookPerFrame;
    // Mouse and stick are summed before scaling. With no mouse movement, a stick at (1, 0), a
    // sensitivity of 0.5 and a multiplier of 2, the result is (1 * 4) * (2 * 0.5) = 4 along x.
    _inputData->Set(LookAction, look * scale);
}

void WebInputService::SetOnScreenControls(UIVirtualTouchZone* lookZone, UIVirtualJoystick* stick) {
    _virtualJoystick = stick;
    if (!lookZone) return;
    // The callback replaces touchLook instead of adding to it, so the last value sent before an
    // update wins. The guard is tested before any member is touched, because this may be gone by
    // then.
    lookZone->touchZoneOutputEvent.Add([this, guard = std::weak_ptr<bool>(lifeToken)](glm::vec2 value) {
        if (!guard.expired()) touchLook = value;
    });
}

void WebInputService::SetPlayerMoveEnabled(bool enabled) {
    // The setting stores a lock, so the flag is inverted: enabling movement writes false.
    if (_playerMoveLocked) _playerMoveLocked->SetValue(!enabled);
}

void WebInputService::SetMobileButtons(MobileButtons* buttons) {
    // The handle is stored even when null, which turns ShowPickupButton and HidePickupButton into
    // no-ops.
    _mobileButtons = buttons;
    if (!buttons) return;
    // The clicks reach the service's buttons while the service lives.
    if (engine::Button* jump = buttons->JumpButton.Get())
        jump->onClick.AddListener([this, guard = std::weak_ptr<bool>(lifeToken)] {
            if (!guard.expired()) jumpButton->VirtualActivate();
        });
    if (engine::Button* mode = buttons->CameraModeButton.Get())
        mode->onClick.AddListener([this, guard = std::weak_ptr<bool>(lifeToken)] {
            if (!guard.expired()) cameraModeButton->VirtualActivate();
        });
    interactButton->SetVirtualButton(buttons->PickUpButton.Get());
}

void WebInputService::ShowPickupButton(IMobileButtonUser* user) {
    if (MobileButtons* buttons = _mobileButtons.Get()) buttons->ShowPickUpButton(user);
}

void WebInputService::HidePickupButton(IMobileButtonUser* user) {
    if (MobileButtons* buttons = _mobileButtons.Get()) buttons->HidePickUpButton(user);
}

void WebInputService::SetCursorStatus(bool hide) {
    // The flag starts false, so a first call with false does not reach the engine; just a change
    // of state does.
    if (hide == _isCursorHidden) return;
    _isCursorHidden = hide;
    engine::Cursor::SetVisible(!hide);
}

bool WebInputService::IsMouseButtonPressed() const { return fireActionInput && fireActionInput->IsPressed(); }

}  // namespace Game
