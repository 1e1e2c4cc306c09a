#pragma once
// The head-up views of a level: the body-parts scheme (with or without drop
// buttons), the cataclysm warning, the label over a dropped part, the
// rewarded booster button, the what-to-do hint and the loading spinner.
#include <map>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "game/data/GameStaticData.h"
#include "game/data/RewardBoosters.h"
#include "game/input/MobileButtons.h"
#include "gameplay/player/Body.h"
#include "gameplay/player/BodyPartOnGround.h"

namespace Game {
class WebInputService;
}

namespace Scripts::UI {

using Parkour::PartType;
using Services::RewardBoosters::RewardedId;

// The colouring the two schemes share: missing grey, own green, foreign red.
struct BodyPartColors {
    engine::Color noPartColor{0.5f, 0.5f, 0.5f, 1.f};
    engine::Color fittablePartColor{0.f, 1.f, 0.f, 1.f};
    engine::Color notFittablePartColor{1.f, 0.f, 0.f, 1.f};
    engine::Color For(const Parkour::Body::PlacesMap& placed, PartType part) const;
};

class BodyPartsUIWidget : public engine::Behaviour {
public:
    std::map<PartType, engine::Handle<engine::Image>> partsImages;
    BodyPartColors colors;

    BodyPartsUIWidget() = default;
    BodyPartsUIWidget(const BodyPartsUIWidget&) = default;

    // Nothing is drawn until the body's first change.
    void Construct(Parkour::Body* playerBody);
    void OnBodyPartsChanged(const Parkour::Body::PlacesMap& placed);

    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::NotCloned<engine::Handle<Parkour::Body>> _playerBody;
    engine::NotCloned<engine::Event<const Parkour::Body::PlacesMap&>::Id> listener = 0;
};

class BodyPartsUIView : public engine::Behaviour {
public:
    std::map<PartType, engine::Handle<engine::Image>> partsImages;
    std::map<PartType, engine::Handle<engine::Button>> dropButtons;
    BodyPartColors colors;

    BodyPartsUIView() = default;
    BodyPartsUIView(const BodyPartsUIView&) = default;

    // Binds every drop button to dropping its part; they start not clickable.
    void Construct(Parkour::Body* playerBody);
    void OnBodyPartsChanged(const Parkour::Body::PlacesMap& placed);

    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::NotCloned<engine::Handle<Parkour::Body>> _playerBody;
    engine::NotCloned<engine::Event<const Parkour::Body::PlacesMap&>::Id> listener = 0;
    engine::NotCloned<std::vector<std::pair<engine::Handle<engine::Button>, engine::UIEvent<>::Id>>> dropListeners;
};

class CataclysmUIView : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> warningText;

    CataclysmUIView() = default;
    CataclysmUIView(const CataclysmUIView&) = default;

    // The cataclysm spawner and its CataclysmStarted event.
    void Construct(engine::Object* cataclysmManager, engine::Event<Game::Cataclysm>& cataclysmStarted);
    // Pulses the kind's warning floor(duration / 2) times, then hides it;
    // a kind outside the four throws std::invalid_argument naming "type".
    void ShowWarning(Game::Cataclysm type, float duration);
    // 5 s for a tsunami, 10 s for the others.
    static float WarningDuration(Game::Cataclysm type);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::NotCloned<engine::Handle<engine::Object>> _cataclysmManager;
    engine::NotCloned<engine::Event<Game::Cataclysm>*> _cataclysmStarted = nullptr;
    engine::NotCloned<engine::Event<Game::Cataclysm>::Id> listener = 0;
};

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

class RewardedView : public engine::Behaviour {
public:
    RewardedId id = RewardedId::MoveSpeed;
    // Shows the active booster's time: its value is the share left, and it
    // is hidden at zero.
    engine::Handle<engine::Slider> progressBar;
    engine::Handle<engine::Button> activateButton;
    engine::Handle<engine::Image> currencyImage;
    float _animateTime = 1.f;

    RewardedView() = default;
    RewardedView(const RewardedView& other);

    void Construct(Services::RewardBoosters::RewardBoosterService* rewardService);
    void SetFree(bool isFree);
    void OnActivateButtonClicked();
    void OnRewardedResult(bool rewarded);
    void OnRewarded(const std::string& rewardId);
    // The bar's rule: value = progress (1 - progress when inverse), shown
    // while the progress is not zero.
    void SetProgress(float progress, bool inverse);

    bool IsInitialized() const { return _isInit; }
    bool IsFree() const { return _isFree; }
    float MaxAnimateScale() const { return _maxAnimateScale; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Bind();
    void Animate();
    void ActivateBooster();

    float _maxAnimateScale = 1.3f;
    bool _isInit = false;
    bool _isFree = false;
    Services::RewardBoosters::RewardBoosterService* _rewardService = nullptr;
    Services::RewardBoosters::RewardedBooster* _booster = nullptr;
    engine::Tween _tween;
    engine::UIEvent<>::Id buttonListener = 0;
    // The ad answers frames later: it finds the view only while this lives.
    std::shared_ptr<RewardedView*> alive;
};

class WhatToDoHint : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> text;

    void ShowHint();
    void HideHint();

    void Awake() override { HideHint(); }
    void RemapReferences(const engine::CloneMap& map) override;
};

class LoadingScreen : public engine::Behaviour {
public:
    engine::Handle<engine::Image> loadingImage;
    float duration = 5.f;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Tween _tween;
};

}  // namespace Scripts::UI
