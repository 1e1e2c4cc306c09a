#pragma once
// One socket of a body (a hand, the body, a leg, or the head): it holds at
// most one part and shows the look of the part's character.
#include <map>
#include <optional>

#include "engine/scene/GameObject.h"
#include "gameplay/player/body/BodyTypes.h"

namespace Parkour {

class Body;
class IBodyPartsFactory;

class BodyPartPlace : public engine::Behaviour {
public:
    // The look of this part for every character.
    std::map<Game::BodyType, engine::Handle<engine::GameObject>> meshes;

    void Construct(IBodyPartsFactory* gameFactory, Body* body, Game::BodyType playerBodyType);
    bool IsPlaced() const { return _isPlaced; }
    // Placed, and the part is of the owning body's character.
    bool IsFittablePlaced() const;
    const std::optional<BodyPart>& AttachedPart() const { return _attachedPart; }
    Game::BodyType LastBodyTypeEquipped() const { return _lastBodyTypeEquipped; }

    void Attach(const BodyPart& part);
    // Hides the part and hands it to the factory to lie on the ground.
    void Drop();
    void SetBodyPartEnabled(Game::BodyType type);
    void SetBodyPartDisabled();
    void RemapReferences(const engine::CloneMap& map) override;

private:
    IBodyPartsFactory* _gameFactory = nullptr;
    engine::Handle<Body> _body;
    Game::BodyType _playerBodyType = Game::BodyType::Unknown;
    std::optional<BodyPart> _attachedPart;
    Game::BodyType _lastBodyTypeEquipped = Game::BodyType::Unknown;
    bool _isPlaced = false;
};

}  // namespace Parkour
