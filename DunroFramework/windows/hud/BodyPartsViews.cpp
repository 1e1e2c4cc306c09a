#include "DunroFramework/windows/hud/BodyPartsViews.h"

#include "engine/ui/Graphic.h"
#include "gameplay/player/BodyPartPlace.h"

namespace Scripts::UI {

namespace {

template <class K, class V>
void RemapMap(std::map<K, engine::Handle<V>>& m, const engine::CloneMap& map) {
    for (auto& [key, handle] : m) handle = map.Map(handle.Get());
}

void Paint(const std::map<PartType, engine::Handle<engine::Image>>& images, const BodyPartColors& colors,
           const Parkour::Body::PlacesMap& placed) {
    for (const auto& [part, image] : images)
        if (engine::Image* i = image.Get()) i->color = colors.For(placed, part);
}

}  // namespace

engine::Color BodyPartColors::For(const Parkour::Body::PlacesMap& placed, PartType part) const {
    auto it = placed.find(part);
    if (it == placed.end() || !it->second) return noPartColor;
    return it->second->IsFittablePlaced() ? fittablePartColor : notFittablePartColor;
}

// ---- BodyPartsUIWidget ----------------------------------------------------

void BodyPartsUIWidget::RemapReferences(const engine::CloneMap& map) { RemapMap(partsImages, map); }

void BodyPartsUIWidget::Construct(Parkour::Body* playerBody) {
    if (Parkour::Body* old = _playerBody.Get(); old && listener) old->BodyPartsChanged.Remove(listener);
    _playerBody = playerBody;
    listener = 0;
    if (!playerBody) return;
    engine::Handle<BodyPartsUIWidget> self = this;
    listener = playerBody->BodyPartsChanged.Add([self](const Parkour::Body::PlacesMap& placed) {
        if (BodyPartsUIWidget* w = self.Get()) w->OnBodyPartsChanged(placed);
    });
}

void BodyPartsUIWidget::OnBodyPartsChanged(const Parkour::Body::PlacesMap& placed) {
    Paint(partsImages, colors, placed);
}

void BodyPartsUIWidget::OnDestroy() {
    if (Parkour::Body* body = _playerBody.GetEvenIfDestroyed(); body && listener)
        body->BodyPartsChanged.Remove(listener);
    listener = 0;
}

// ---- BodyPartsUIView ------------------------------------------------------

void BodyPartsUIView::RemapReferences(const engine::CloneMap& map) {
    RemapMap(partsImages, map);
    RemapMap(dropButtons, map);
}

void BodyPartsUIView::Construct(Parkour::Body* playerBody) {
    _playerBody = playerBody;
    if (!playerBody) return;
    engine::Handle<BodyPartsUIView> self = this;
    listener = playerBody->BodyPartsChanged.Add([self](const Parkour::Body::PlacesMap& placed) {
        if (BodyPartsUIView* v = self.Get()) v->OnBodyPartsChanged(placed);
    });
    engine::Handle<Parkour::Body> body = playerBody;
    for (const auto& [part, handle] : dropButtons) {
        engine::Button* button = handle.Get();
        if (!button) continue;
        dropListeners.emplace_back(button, button->onClick.AddListener([body, part = part] {
            if (Parkour::Body* b = body.Get()) b->DropBodyPart(part);
        }));
        button->SetInteractable(false);
    }
}

void BodyPartsUIView::OnBodyPartsChanged(const Parkour::Body::PlacesMap& placed) {
    Paint(partsImages, colors, placed);
    for (const auto& [part, handle] : dropButtons)
        if (engine::Button* button = handle.Get()) button->SetInteractable(placed.contains(part));
}

void BodyPartsUIView::OnDestroy() {
    if (Parkour::Body* body = _playerBody.GetEvenIfDestroyed(); body && listener)
        body->BodyPartsChanged.Remove(listener);
    listener = 0;
    for (auto& [button, id] : dropListeners)
        if (engine::Button* b = button.GetEvenIfDestroyed()) b->onClick.RemoveListener(id);
    dropListeners.clear();
}

}  // namespace Scripts::UI
