#pragma once
// A part lying on the ground: when the player walks in, the interact button
// offers to pick it up, which swaps it with the part in that place of the
// player's body (the old one falls to the ground) and removes this object.
#include <map>
#include <memory>

#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "game/input/InputButtons.h"
#include "gameplay/player/body/BodyTypes.h"

namespace Game {
class WebInputService;
}

namespace Parkour {

class Body;
class BodyPartPlace;

// A popup that shows and hides itself (the head-up label over a dropped
// part); a popup without one is simply switched on and off.
class IPartPopup {
public:
    virtual ~IPartPopup() = default;
    virtual void ShowPopup() = 0;
    virtual void HidePopup() = 0;
};

class BodyPartOnGround : public engine::Behaviour, public Game::IActionOwner {
public:
    static constexpr const char* PlayerTag = "Player";

    BodyPartOnGround() = default;
    BodyPartOnGround(const BodyPartOnGround&) = default;

    // Its own sockets, only to show the part's look.
    std::map<PartType, engine::Handle<BodyPartPlace>> partPlaces;
    // The world popup with the pick-up button (shown and hidden, through its
    // IPartPopup when it has one), or none.
    engine::Handle<engine::GameObject> PopUpView;
    Parkour::BodyPart BodyPart;

    void Construct(std::shared_ptr<Game::WebInputService> webInputService, const Parkour::BodyPart& part,
                   engine::GameObject* playerGameObject, Body* playerBody);
    void PickUp();
    bool IsOffered() const { return _offered; }

    void OnTriggerEnter(engine::Component& other) override;
    void OnTriggerExit(engine::Component& other) override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool IsPlayer(const engine::Component& other) const;
    void ShowPartMesh(const Parkour::BodyPart& part);
    void SetPopup(bool shown);

    engine::NotCloned<std::weak_ptr<Game::WebInputService>> _webInputService;
    engine::NotCloned<engine::Handle<engine::GameObject>> _playerGameObject;
    engine::NotCloned<engine::Handle<Body>> _playerBody;
    engine::NotCloned<std::shared_ptr<Game::ButtonAction>> _pickUpAction;
    engine::NotCloned<bool> _offered = false;
};

}  // namespace Parkour
