#pragma once
// The head-up body-parts scheme of a level, without drop buttons (the
// widget) or with them (the view): each part's image coloured by what the
// player's body holds.
#include <map>
#include <utility>
#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "gameplay/player/body/Body.h"

namespace Scripts::UI {

using Parkour::PartType;

// The colouring the two schemes share: missing grey, own green, foreign red.
struct BodyPartColors {
    engine::Color noPartColor{0.5f, 0.5f, 0.5f, 1.f};
    engine::Color fittablePartColor{0.f, 1.f, 0.f, 1.f};
    engine::Color notFittablePartColor{1.f, 0.f, 0.f, 1.f};
    engine::Color For(const Parkour::Body::PlacesMap& placed, PartType part) const;
};

// What the two schemes share: the part pictures, painted on each change of
// the body they follow.
class BodyPartsScheme : public engine::Behaviour {
public:
    std::map<PartType, engine::Handle<engine::Image>> partsImages;
    BodyPartColors colors;

    // Follows the body (leaving the one followed before); nothing is drawn
    // until the body's first change.
    void Construct(Parkour::Body* playerBody);
    virtual void OnBodyPartsChanged(const Parkour::Body::PlacesMap& placed);

    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    BodyPartsScheme() = default;
    BodyPartsScheme(const BodyPartsScheme&) = default;

private:
    engine::NotCloned<engine::Handle<Parkour::Body>> _playerBody;
    engine::NotCloned<engine::Event<const Parkour::Body::PlacesMap&>::Id> listener = 0;
};

class BodyPartsUIWidget : public BodyPartsScheme {
public:
    BodyPartsUIWidget() = default;
    BodyPartsUIWidget(const BodyPartsUIWidget&) = default;
};

class BodyPartsUIView : public BodyPartsScheme {
public:
    std::map<PartType, engine::Handle<engine::Button>> dropButtons;

    BodyPartsUIView() = default;
    BodyPartsUIView(const BodyPartsUIView&) = default;

    // Binds every drop button to dropping its part from this body (leaving
    // the body bound before); they start not clickable.
    void Construct(Parkour::Body* playerBody);
    void OnBodyPartsChanged(const Parkour::Body::PlacesMap& placed) override;

    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void UnbindDropButtons();
    engine::NotCloned<std::vector<std::pair<engine::Handle<engine::Button>, engine::UIEvent<>::Id>>> dropListeners;
};

}  // namespace Scripts::UI
