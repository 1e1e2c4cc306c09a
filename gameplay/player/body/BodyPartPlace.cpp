/*
 * Keeps two things in step for one socket: the part it holds and the character mesh that is
 * visible. Attach and Drop change both, while SetBodyPartEnabled and SetBodyPartDisabled change
 * only the mesh, using the last shown type to know what to hide.
 */
#include "gameplay/player/body/BodyPartPlace.h"

#include <string>

#include "core/base/ZEMTDebug.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/body/IBodyPartsFactory.h"

namespace Parkour {
namespace {

void LogMissingMesh(Game::BodyType type) {
    ZEMTFramework::Core::ZEMTDebug::LogError(std::string("No bodypart with type ") + Game::ToString(type) +
                                             " found on model!");
}

}  // namespace

void BodyPartPlace::Construct(IBodyPartsFactory* gameFactory, Body* body, Game::BodyType playerBodyType) {
    _gameFactory = gameFactory;
    _body = body;
    _playerBodyType = playerBodyType;
}

bool BodyPartPlace::IsFittablePlaced() const {
    const Body* body = _body.Get();
    // A body that is gone counts as no fit, even with a part attached.
    return _isPlaced && _attachedPart && body && _attachedPart->BodyType == body->BodyType;
}

void BodyPartPlace::Attach(const BodyPart& part) {
    _attachedPart = part;
    SetBodyPartEnabled(part.BodyType);
    _isPlaced = true;
}

void BodyPartPlace::Drop() {
    SetBodyPartDisabled();
    _isPlaced = false;
    if (_attachedPart && _gameFactory) {
        const Body* body = _body.Get();
        const glm::vec3 centre = body ? body->transform()->position() : transform()->position();
        // The flag compares the part with the type given to Construct, not with the body's own
        // BodyType.
        _gameFactory->CreateBodyPartInRandomDir(*_attachedPart, centre, _attachedPart->BodyType == _playerBodyType);
    }
    // Cleared only after the factory call, which receives a reference to this stored part.
    _attachedPart.reset();
}

void BodyPartPlace::SetBodyPartEnabled(Game::BodyType type) {
    SetBodyPartDisabled();
    auto it = meshes.find(type);
    if (it == meshes.end() || !it->second) {
        LogMissingMesh(type);
        // Unknown records that no mesh is showing, so the next SetBodyPartDisabled returns early
        // instead of searching for one.
        _lastBodyTypeEquipped = Game::BodyType::Unknown;
        return;
    }
    it->second->SetActive(true);
    _lastBodyTypeEquipped = type;
}

void BodyPartPlace::SetBodyPartDisabled() {
    if (_lastBodyTypeEquipped == Game::BodyType::Unknown) return;
    auto it = meshes.find(_lastBodyTypeEquipped);
    if (it == meshes.end() || !it->second) {
        LogMissingMesh(_lastBodyTypeEquipped);
        return;
    }
    it->second->SetActive(false);
}

void BodyPartPlace::RemapReferences(const engine::CloneMap& map) {
    for (auto& [type, mesh] : meshes) mesh = map.Map(mesh.Get());
    _body = map.Map(_body.Get());
}

}  // namespace Parkour
