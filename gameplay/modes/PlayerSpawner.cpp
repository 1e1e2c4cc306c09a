/*
 * Places the scene's existing player instead of creating one, and ties the cameras to it. Awake
 * resolves the handles from their paths, so it has to run before SpawnAtPosition uses them.
 */
#include "gameplay/modes/PlayerSpawner.h"

#include "core/base/ZEMTDebug.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/CharacterStates.h"
#include "gameplay/modes/ColorModesDetail.h"

namespace ColorTower {

using ZEMTFramework::Core::ZEMTDebug;

void PlayerSpawner::Awake() {
    _camera = engine::Camera::main();
    // A handle that is already set wins; the path is looked up only for an empty one.
    if (!player && !playerPath.empty()) player = Gameplay::FindOnStage(*gameObject(), playerPath, "PlayerSpawner");
    if (!playerFollowCamera && !playerFollowCameraPath.empty())
        if (engine::GameObject* camera =
                Gameplay::FindOnStage(*gameObject(), playerFollowCameraPath, "PlayerSpawner")) {
            playerFollowCamera = camera->GetComponent<engine::VirtualCamera>();
            if (!playerFollowCamera)
                ZEMTDebug::LogError("[PlayerSpawner] no virtual camera on \"" + playerFollowCameraPath + "\"");
        }
}

engine::GameObject* PlayerSpawner::SpawnAtPosition(const glm::vec3& position) {
    // _player is set only once a player was found, so a failed call leaves the next one free to
    // try again.
    if (_player) return _player.Get();
    engine::GameObject* root = player.Get();
    if (!root) {
        ZEMTDebug::LogError("[PlayerSpawner] the scene has no player to spawn");
        return nullptr;
    }
    _player = root;
    root->transform()->SetPosition(position);
    // The reference is null when Awake found no main camera.
    if (auto* states = root->GetComponentInChildren<engine::CharacterStateController>(true))
        states->externalReference = _camera.Get() ? _camera->transform() : nullptr;
    engine::Transform* target = nullptr;
    if (auto* playerRoot = root->GetComponent<IPlayerRoot>()) target = playerRoot->CameraFollowTarget();
    if (!target) {
        // Without a follow root the camera still keeps the player in view.
        ZEMTDebug::LogError("[PlayerSpawner] \"" + root->name() + "\" has no camera follow root; following its root");
        target = root->transform();
    }
    // The follow camera is optional: without it the player is still placed and returned.
    if (engine::VirtualCamera* camera = playerFollowCamera.Get()) {
        camera->follow = target;
        camera->lookAt = target;
    }
    return root;
}

}  // namespace ColorTower
