#pragma once
// The prize wheel: pieces holding a reward and a chance weight, drawn around
// a centre; a spin picks the winner (the first spins ever follow a scripted
// list, later ones are drawn by weight), turns the wheel through whole turns
// until the winner sits under the pointer, ticks once per piece passing and
// gives the reward. A cooldown timer allows one spin per cooldown. Beside it:
// the roulette screen, the HUD frame that opens it after a rewarded ad, and
// the shop badge that counts a free spin and an offered playtime reward.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "MorvaneFramework/app/RewardedAds.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/rewards/PlaytimeRewards.h"
#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace MorvaneFramework {

struct WheelPiece {
    Reward* reward = nullptr;
    float Chance = 0.f;
    int Index = 0;
    double _weight = 0.0;
};

class UIWheelPiece : public engine::Behaviour {
public:
    engine::Image* background = nullptr;
    engine::Image* icon = nullptr;
    engine::TextLabel* countMesh = nullptr;
    void SetPiece(const WheelPiece& piece);
    void RemapReferences(const engine::CloneMap& map) override;
};

class PickerWheel : public engine::Behaviour {
public:
    static constexpr const char* SpinCounterKey = "ROULETTE_SPINNED";

    const engine::GameObject* linePrefab = nullptr;
    engine::Transform* linesParent = nullptr;
    engine::Transform* PickerWheelTransform = nullptr;
    engine::Transform* wheelCircle = nullptr;
    const UIWheelPiece* wheelPiecePrefab = nullptr;
    engine::Transform* wheelPiecesParent = nullptr;
    VoidEventChannel* onSpinStartEvent = nullptr;
    VoidEventChannel* onSpinEndEvent = nullptr;
    engine::AudioSource* audioSource = nullptr;
    int spinDuration = 8;
    float wheelSize = 1.f;
    std::vector<WheelPiece> wheelPieces;
    std::vector<int> randomList;
    float pieceAngle = 0.f;
    float halfPieceAngle = 0.f;
    float halfPieceAngleWithPaddings = 0.f;
    double accumulatedWeight = 0.0;
    std::mt19937 rand{std::random_device{}()};
    std::vector<int> nonZeroChancesIndices;

    bool IsSpinning() const { return _isSpinning; }
    // The views made for the pieces, in piece order.
    const std::vector<UIWheelPiece*>& PieceViews() const { return pieceViews; }

    void Setup();
    void Generate();
    void DrawPiece(int index);
    UIWheelPiece* InstantiatePiece(int index);
    void CalculateWeightsAndIndices();
    void ResetWheel();
    int GetRandomPieceIndex();
    void Spin();
    // The first piece whose running weight reaches `r`; 0 when none does.
    int IndexForWeight(double r) const;
    // The Euler z angle, in degrees, that a spin to `index` turns the wheel to.
    float SpinTargetAngle(int index) const;
    // How many ticks the running spin has sounded.
    int TickCount() const { return ticks; }

    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Tick();
    std::vector<UIWheelPiece*> pieceViews;
    bool _isSpinning = false;
    engine::Tween turn;
    float previousAngle = 0.f, currentAngle = 0.f;
    bool onTheLine = false;
    int ticks = 0;
};

class UIRouletteScreen : public UIScreen {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnSpinEnded;
    Timer* timer = nullptr;
    std::vector<int> randomList;
    std::vector<WheelPiece> slots;
    engine::GameObject* spinButton = nullptr;
    PickerWheel* roulette = nullptr;
    engine::GameObject* closeButton = nullptr;
    VoidEventChannel* onRouletteSpinEnd = nullptr;
    engine::GameObject* cooldownVisual = nullptr;
    engine::GameObject* spinningText = nullptr;
    engine::NotCloned<bool> wasSpined = false;
    engine::NotCloned<bool> isSpining = false;

    UIRouletteScreen() = default;
    // A copy starts with no listeners and no subscriptions of its own.
    UIRouletteScreen(const UIRouletteScreen&) = default;

    void Open() override;
    void Close() override;
    void Refresh();
    void OnSpinButtonClicked();
    void OnSpinEnd();
    void RemapReferences(const engine::CloneMap& map) override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> timerEnded, timerStarted, spinEnded;
};

// The wheel's pieces and scripted first results as content; the roulette
// screen's slots and list are taken from it.
class PickerWheelConfig : public ScriptableObject {
public:
    std::vector<WheelPiece> slots;
    std::vector<int> randomList;
    int spinDuration = 8;
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
    // Into the screen, and through it the wheel, as the editor copies them.
    void ApplyTo(UIRouletteScreen& screen) const;
};

class UIShopAlarm : public engine::Behaviour {
public:
    engine::GameObject* visual = nullptr;
    engine::TextLabel* countMesh = nullptr;
    Timer* spinTimer = nullptr;
    PlaytimeRewardVariable* nextReward = nullptr;
    float wait = 1.f;

    void Refresh();
    void Awake() override { routineRunning = true; }
    void OnEnable() override { Refresh(); }
    void OnDisable() override { routineRunning = false; }
    void RemapReferences(const engine::CloneMap& map) override;
    void Update() override;

private:
    bool routineRunning = false;
    float waited = 0.f;
};

class UIWheelFrame : public engine::Behaviour {
public:
    static constexpr const char* rewardID = "WHEEL_OF_FORTUNE";
    UIVoidEventChannel* openSpinPopupEvent = nullptr;
    Timer* spinTimer = nullptr;
    engine::GameObject* spinButton = nullptr;
    engine::GameObject* alarm = nullptr;
    IInfoPopupChannel* showInfoPopupEventChannel = nullptr;
    std::weak_ptr<IRewardedAdsService> _adsService;
    bool isSuccessful = false;

    void OnTimerUpdated();
    void OnSpinButtonPressed();
    // Called once when the watched ad is closed.
    void RewardedAdClosedReact(bool completed);
    void OpenWheel();

    void Awake() override { _adsService = FindRewardedAdsService(); }
    void RemapReferences(const engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { adWatch.Cancel(); }

private:
    RewardedAdWatch adWatch;
    ZEMTFramework::Core::EventSubscription started, ended;
};

}  // namespace MorvaneFramework
