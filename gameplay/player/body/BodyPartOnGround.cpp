/*
 * Ties a ground part to the player's trigger contacts and the interact button. Construct must run
 * first: it stores the part and the player, builds the pick-up action and shows the mesh. Entering
 * the trigger binds that action and leaving it unbinds it, while running it moves the part into
 * the body and destroys this object.
 */
#include "gameplay/player/body/BodyPartOnGround.h"

#include <string>

#include "core/base/ZEMTDebug.h"
#include "game/input/WebInputService.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/body/BodyPartPlace.h"

namespace Parkour {

void BodyPartOnGround::RemapReferences(const engine::CloneMap& map) {
    for (auto& [type, place] : partPlaces) place = map.Map(place.Get());
    PopUpView = map.Map(PopUpView.Get());
}

void BodyPartOnGround::Construct(std::shared_ptr<Game::WebInputService> webInputService, const Parkour::BodyPart& part,
                                 engine::GameObject* playerGameObject, Body* playerBody) {
    _webInputService = webInputService;
    BodyPart = part;
    _playerGameObject = playerGameObject;
    _playerBody = playerBody;
    // The callback holds a handle: the button may run it after this object went.
    engine::Handle<BodyPartOnGround> self = this;
    _pickUpAction = std::make_shared<Game::ButtonAction>([self] {
        if (BodyPartOnGround* ground = self.Get()) ground->PickUp();
    });
    ShowPartMesh(part);
}

void BodyPartOnGround::ShowPartMesh(const Parkour::BodyPart& part) {
    auto it = partPlaces.find(part.PartType);
    BodyPartPlace* place = it == partPlaces.end() ? nullptr : it->second.Get();
    if (!place) {
        ZEMTFramework::Core::ZEMTDebug::LogError(std::string("GroundBodyPart have no part type: ") +
                                                 ToString(part.PartType));
        return;
    }
    // The null factory means this display place can never lay a part on the ground, and enabling
    // only the mesh, without Attach, leaves it unplaced.
    place->Construct(nullptr, _playerBody.Get(), part.BodyType);
    place->SetBodyPartEnabled(part.BodyType);
}

bool BodyPartOnGround::IsPlayer(const engine::Component& other) const {
    engine::GameObject* object = other.gameObject();
    // The tag alone is not enough: the object must also be the one given to Construct.
    return object->CompareTag(PlayerTag) && object == _playerGameObject.Get();
}

void BodyPartOnGround::SetPopup(bool shown) {
    engine::GameObject* popup = PopUpView.Get();
    if (!popup) return;
    if (auto* view = popup->GetComponent<IPartPopup>()) {
        if (shown) view->ShowPopup();
        else view->HidePopup();
        return;
    }
    popup->SetActive(shown);
}

void BodyPartOnGround::OnTriggerEnter(engine::Component& other) {
    if (!IsPlayer(other)) return;
    SetPopup(true);
    // Binding with this object as owner lets OnDestroy remove the action without a trigger exit.
    if (auto service = _webInputService.lock(); service && _pickUpAction)
        service->GetInteractButton().BindAction(_pickUpAction, this);
    _offered = true;
}

void BodyPartOnGround::OnTriggerExit(engine::Component& other) {
    if (!IsPlayer(other)) return;
    SetPopup(false);
    if (auto service = _webInputService.lock(); service && _pickUpAction)
        service->GetInteractButton().UnbindAction(_pickUpAction.get());
    _offered = false;
}

void BodyPartOnGround::OnDestroy() {
    // Covers destruction while the player still stands in the trigger, as after PickUp, which does
    // not unbind the action itself.
    if (auto service = _webInputService.lock()) service->GetInteractButton().UnbindAllByOwner(this);
}

void BodyPartOnGround::PickUp() {
    if (Body* body = _playerBody.Get()) {
        // The place is emptied first, so the old part goes to the ground before the new one takes
        // its place.
        body->DropBodyPart(BodyPart.PartType);
        body->AttachBodyPart(BodyPart);
    }
    SetPopup(false);
    _offered = false;
    engine::Object::Destroy(gameObject());
}

}  // namespace Parkour
