#pragma once
// The label over a body part dropped on the ground.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "game/input/MobileButtons.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/body/BodyPartOnGround.h"

namespace Game {
class WebInputService;
}

namespace Scripts::UI {

using Parkour::PartType;

// The label over a dropped part: whose it is, which part, take or change.
class PartOnGroundUiView : public engine::Behaviour, public Game::IMobileButtonUser, public Parkour::IPartPopup {
public:
    engine::Handle<Parkour::BodyPartOnGround> partOnGround;
    engine::Handle<engine::Transform> canvas;
    engine::Handle<engine::GameObject> pcTipContainer;
    engine::Handle<engine::TextLabel> yoursText, bodyTypeText, actionText;
    float animationDuration = 0.25f;
    engine::Color yourTextColor{0.f, 1.f, 0.f, 1.f};
    engine::Color notYourTextColor{1.f, 0.f, 0.f, 1.f};

    PartOnGroundUiView() = default;
    PartOnGroundUiView(const PartOnGroundUiView& other);

    // Hidden at zero scale; on mobile the keyboard tip is hidden.
    void Construct(Parkour::Body* playerBody, std::shared_ptr<Game::WebInputService> webInputService);
    void ShowPopup() override;
    void HidePopup() override;
    void FillTexts();
    // The term of a part type ("LeftHand", "BODY", ...); empty for others.
    static const char* PartTerm(PartType type);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Handle<Parkour::Body> _playerBody;
    std::weak_ptr<Game::WebInputService> _webInputService;
    glm::vec3 _originalScale{1.f};
    bool _isMobile = false;
};

}  // namespace Scripts::UI
