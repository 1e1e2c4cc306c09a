/*
 * Colours the head-up pictures of body parts by what the followed body holds, and lets buttons
 * drop them. The base scheme owns the subscription to BodyPartsChanged and the painting; the view
 * with buttons extends both. A change reaches the base's listener, which calls the virtual
 * OnBodyPartsChanged, so the view needs no subscription of its own.
 */
#include "DunroFramework/windows/hud/BodyPartsViews.h"

#include "engine/ui/Graphic.h"
#include "gameplay/player/body/BodyPartPlace.h"

namespace Scripts::UI {

namespace {

template <class K, class V>
void RemapMap(std::map<K, engine::Handle<V>>& m, const engine::CloneMap& map) {
    for (auto& [key, handle] : m) handle = map.Map(handle.Get());
}

}  // namespace

engine::Color BodyPartColors::For(const Parkour::Body::PlacesMap& placed, PartType part) const {
    auto it = placed.find(part);
    // The null test guards the call below: an entry with no place is coloured like a missing part.
    if (it == placed.end() || !it->second) return noPartColor;
    return it->second->IsFittablePlaced() ? fittablePartColor : notFittablePartColor;
}

// ---- BodyPartsScheme -------------------------------------------------------

void BodyPartsScheme::RemapReferences(const engine::CloneMap& map) { RemapMap(partsImages, map); }

void BodyPartsScheme::Construct(Parkour::Body* playerBody) {
    // Runs before the body and id are replaced, as they are the only record of the old
    // subscription.
    if (Parkour::Body* old = _playerBody.Get(); old && listener) old->BodyPartsChanged.Remove(listener);
    _playerBody = playerBody;
    listener = 0;
    if (!playerBody) return;
    engine::Handle<BodyPartsScheme> self = this;
    listener = playerBody->BodyPartsChanged.Add([self](const Parkour::Body::PlacesMap& placed) {
        // A virtual call, so a derived scheme's override runs too.
        if (BodyPartsScheme* s = self.Get()) s->OnBodyPartsChanged(placed);
    });
}

void BodyPartsScheme::OnBodyPartsChanged(const Parkour::Body::PlacesMap& placed) {
    for (const auto& [part, image] : partsImages)
        if (engine::Image* i = image.Get()) i->color = colors.For(placed, part);
}

void BodyPartsScheme::OnDestroy() {
    if (Parkour::Body* body = _playerBody.GetEvenIfDestroyed(); body && listener)
        body->BodyPartsChanged.Remove(listener);
    listener = 0;
}

// ---- BodyPartsUIView ------------------------------------------------------

void BodyPartsUIView::RemapReferences(const engine::CloneMap& map) {
    BodyPartsScheme::RemapReferences(map);
    RemapMap(dropButtons, map);
}

// Construct is not virtual: called through a base reference, it would follow the body but leave
// the buttons unbound.
void BodyPartsUIView::Construct(Parkour::Body* playerBody) {
    BodyPartsScheme::Construct(playerBody);
    // Comes before the null check, so passing null also releases buttons bound to the former body,
    // and rebinding does not make one click drop from two bodies.
    UnbindDropButtons();
    if (!playerBody) return;
    engine::Handle<Parkour::Body> body = playerBody;
    for (const auto& [part, handle] : dropButtons) {
        engine::Button* button = handle.Get();
        if (!button) continue;
        dropListeners.emplace_back(button, button->onClick.AddListener([body, part = part] {
            if (Parkour::Body* b = body.Get()) b->DropBodyPart(part);
        }));
        // Stays closed until the first change reports which parts are held.
        button->SetInteractable(false);
    }
}

void BodyPartsUIView::OnBodyPartsChanged(const Parkour::Body::PlacesMap& placed) {
    BodyPartsScheme::OnBodyPartsChanged(placed);
    // A button without an entry for its part is disabled, so dropping a part closes its button on
    // the next change.
    for (const auto& [part, handle] : dropButtons)
        if (engine::Button* button = handle.Get()) button->SetInteractable(placed.contains(part));
}

void BodyPartsUIView::OnDestroy() {
    BodyPartsScheme::OnDestroy();
    UnbindDropButtons();
}

// Shared by rebinding and destruction; clearing the list makes a second call harmless.
void BodyPartsUIView::UnbindDropButtons() {
    for (auto& [button, id] : dropListeners)
        if (engine::Button* b = button.GetEvenIfDestroyed()) b->onClick.RemoveListener(id);
    dropListeners.clear();
}

}  // namespace Scripts::UI
