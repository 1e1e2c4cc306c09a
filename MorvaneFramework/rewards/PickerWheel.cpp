/*
 * Builds a prize wheel from weighted pieces, spins it to a chosen winner and drives the screen,
 * shop badge and HUD frame around it. Setup lays out the pieces and computes the running weights
 * the draw depends on, so it has to run again after wheelPieces changes. Spin settles the winner
 * before anything moves; the tween only carries the wheel there, and its completion raises the end
 * event and then gives the reward. The screen and the HUD frame redraw on timer events, while the
 * badge polls.
 */
#include "MorvaneFramework/rewards/PickerWheel.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "engine/audio/Audio.h"
#include "engine/base/Euler.h"
#include "engine/base/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::ZEMTDebug;
using ZEMTFramework::Engine::ContentError;

namespace {

// Turns `t` about `centre` around `axis` by `degrees`.
void RotateAround(engine::Transform* t, const glm::vec3& centre, const glm::vec3& axis, float degrees) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Only the offset from the centre is rotated. A piece already sits on the centre when
    // DrawPiece calls this, so it keeps its place and just turns.
    t->SetPosition(centre + q * (t->position() - centre));
    t->SetRotation(q * t->rotation());
}

float EulerZ(const engine::Transform* t) { return engine::QuatToEuler(t->rotation()).z; }

}  // namespace

void UIWheelPiece::SetPiece(const WheelPiece& piece) {
    if (!piece.reward) return;
    if (icon) icon->SetSprite(piece.reward->GetIcon());
    if (countMesh) countMesh->SetText(piece.reward->CountText());
    if (background) background->color = ZEMTFramework::Engine::RarityColor::Background().at(piece.reward->GetRarity());
}

void UIWheelPiece::RemapReferences(const engine::CloneMap& map) { map.Remap(background, icon, countMesh); }

// --- the wheel

void PickerWheel::Awake() {
    if (PickerWheelTransform) PickerWheelTransform->SetLocalScale({wheelSize, wheelSize, 1.f});
    Setup();
}

// The tween's callbacks hold a raw this, so the tween must not outlive the wheel.
void PickerWheel::OnDestroy() { turn.Kill(); }

void PickerWheel::Setup() {
    // The children are gathered into a list of their own first, so that destroying them cannot
    // disturb a loop over children().
    std::vector<engine::Transform*> old;
    for (engine::Transform* parent : {wheelPiecesParent, linesParent})
        if (parent)
            for (engine::Transform* child : parent->children()) old.push_back(child);
    for (auto it = old.rbegin(); it != old.rend(); ++it) engine::Object::Destroy((*it)->gameObject());
    pieceViews.clear();
    if (wheelPieces.empty()) {
        ZEMTDebug::LogError("[PickerWheel] the wheel has no pieces");
        return;
    }
    // The empty check above keeps this from dividing by zero. Eight pieces give 45 degrees each
    // and a half piece of 22.5.
    pieceAngle = 360.f / static_cast<float>(wheelPieces.size());
    halfPieceAngle = pieceAngle * 0.5f;
    halfPieceAngleWithPaddings = halfPieceAngle + halfPieceAngle * (-0.25f);
    Generate();
    CalculateWeightsAndIndices();
    if (nonZeroChancesIndices.empty()) ZEMTDebug::LogError("You can't set all pieces chance to zero");
}

void PickerWheel::Generate() {
    for (int i = 0; i < static_cast<int>(wheelPieces.size()); ++i) DrawPiece(i);
}

UIWheelPiece* PickerWheel::InstantiatePiece(int index) {
    if (!wheelPiecePrefab || !wheelPiecesParent) return nullptr;
    UIWheelPiece* view = engine::Instantiate(*wheelPiecePrefab, wheelPiecesParent);
    view->transform()->SetPosition(wheelPiecesParent->position());
    view->transform()->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    view->SetPiece(wheelPieces[static_cast<std::size_t>(index)]);
    return view;
}

// Pieces are laid out clockwise, since the axis points along negative z. The separator line goes
// half a piece further, on the border with the next piece: with eight pieces, piece 2 stands at 90
// degrees and its line at 112.5.
void PickerWheel::DrawPiece(int index) {
    UIWheelPiece* view = InstantiatePiece(index);
    if (view) pieceViews.push_back(view);
    const glm::vec3 centre = wheelPiecesParent ? wheelPiecesParent->position() : glm::vec3(0.f);
    const glm::vec3 axis(0.f, 0.f, -1.f);
    if (linePrefab && linesParent) {
        engine::GameObject* line = engine::Instantiate(*linePrefab, linesParent);
        line->transform()->SetPosition(linesParent->position());
        line->transform()->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        RotateAround(line->transform(), centre, axis, pieceAngle * static_cast<float>(index) + halfPieceAngle);
    }
    if (view) RotateAround(view->transform(), centre, axis, pieceAngle * static_cast<float>(index));
}

// Each piece stores the sum of the chances up to and including its own, so chances 1, 0, 3 become
// running weights 1, 1, 4. The sum restarts from zero here, which makes repeated calls harmless.
void PickerWheel::CalculateWeightsAndIndices() {
    accumulatedWeight = 0.0;
    nonZeroChancesIndices.clear();
    for (std::size_t i = 0; i < wheelPieces.size(); ++i) {
        WheelPiece& piece = wheelPieces[i];
        piece.Index = static_cast<int>(i);
        accumulatedWeight += piece.Chance;
        piece._weight = accumulatedWeight;
        if (piece.Chance > 0.f) nonZeroChancesIndices.push_back(static_cast<int>(i));
    }
}

void PickerWheel::ResetWheel() {
    if (wheelCircle) wheelCircle->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

int PickerWheel::IndexForWeight(double r) const {
    // With running weights 1, 1, 4, an r of 0.5 gives piece 0 and 2.5 gives piece 2. Piece 1 has
    // no chance and shares its total with piece 0, which is found first. A leading piece without a
    // chance has weight 0 and is reached only by an r of exactly 0; Spin replaces that result.
    for (const WheelPiece& piece : wheelPieces)
        if (piece._weight >= r) return piece.Index;
    return 0;
}

int PickerWheel::GetRandomPieceIndex() {
    Saver* saver = GlobalData::Instance().GetSaver();
    int spins = 0;
    if (saver && !saver->TryGetInt(SpinCounterKey, spins)) spins = 0;
    // The counter moves on before the result is chosen, so a spin uses up its scripted entry even
    // if that entry is rejected below. Without a saver, spins stays 0.
    if (saver) saver->SetInt(SpinCounterKey, spins + 1);
    if (spins >= 0 && spins < static_cast<int>(randomList.size())) {
        const int scripted = randomList[static_cast<std::size_t>(spins)];
        // The list is checked against the pieces the wheel has now; an index outside them falls
        // through to the weighted draw.
        if (scripted >= 0 && scripted < static_cast<int>(wheelPieces.size())) return scripted;
        ZEMTDebug::LogError("[PickerWheel] scripted spin " + std::to_string(spins + 1) + " names piece " +
                            std::to_string(scripted) + ", which the wheel has not; drawn by weight instead");
    }
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rand) * accumulatedWeight;
    return IndexForWeight(r);
}

float PickerWheel::SpinTargetAngle(int index) const {
    // Turning the wheel counterclockwise by the piece's own clockwise angle brings that piece to
    // the top. With eight pieces, index 3 and 8 seconds, a is -135 and the result is -(5760 - 135)
    // = -5625, which is the same orientation as +135. The added 720 degrees per second of
    // spinDuration are whole turns, so they do not change where the wheel stops.
    const float a = std::fmod(-pieceAngle * static_cast<float>(index), 360.f);
    return -(a + 720.f * static_cast<float>(spinDuration));
}

void PickerWheel::Spin() {
    if (_isSpinning || wheelPieces.empty()) return;
    // Set before the start event, so a listener that calls Spin again is turned away by the check
    // above.
    _isSpinning = true;
    if (onSpinStartEvent) onSpinStartEvent->Invoke();
    int index = GetRandomPieceIndex();
    // A scripted entry may name a piece with zero chance. The replacement is picked among the
    // pieces with a chance by list position, without regard to their weights.
    if (wheelPieces[static_cast<std::size_t>(index)].Chance == 0.f && !nonZeroChancesIndices.empty())
        index = nonZeroChancesIndices[static_cast<std::size_t>(
            ZEMTFramework::Core::Random::Range(0, static_cast<int>(nonZeroChancesIndices.size())))];
    Reward* reward = wheelPieces[static_cast<std::size_t>(index)].reward;
    ZEMTDebug::Log("[PickerWheel] spinning to piece " + std::to_string(index));
    ticks = 0;
    onTheLine = false;
    // Both angles start at the wheel's present position, so the first Tick measures no movement.
    previousAngle = currentAngle = wheelCircle ? EulerZ(wheelCircle) : 0.f;
    // The reward is captured now, so later changes to wheelPieces cannot alter the prize of a
    // running spin. The spinning flag is cleared first, so listeners of the end event already see
    // the wheel idle; the reward follows after them.
    auto finish = [this, reward] {
        _isSpinning = false;
        if (onSpinEndEvent) onSpinEndEvent->Invoke();
        if (reward) reward->GiveReward();
    };
    if (!wheelCircle) {
        finish();
        return;
    }
    turn = engine::Tweens::Rotate(wheelCircle, {0.f, 0.f, SpinTargetAngle(index)}, static_cast<float>(spinDuration),
                                  engine::RotateMode::FastBeyond360)
               .SetEase(engine::Ease::InOutQuart)
               .OnUpdate([this] { Tick(); })
               .OnComplete(finish);
}

void PickerWheel::Tick() {
    // The test uses the angle read on the update before. Euler angles wrap
    // at 360, so the distance is taken the short way round (a step across 0
    // is no piece passing).
    float distance = std::fabs(previousAngle - currentAngle);
    if (distance > 180.f) distance = 360.f - distance;
    // The state flips every half piece and a tick sounds on every second flip, which makes one
    // tick per piece. With eight pieces that is a flip each 22.5 degrees and a tick each 45.
    // previousAngle moves only on a flip, so small steps add up between updates.
    if (distance >= halfPieceAngle) {
        if (onTheLine) {
            if (audioSource) audioSource->PlayOneShot(audioSource->clip.Get());
            ++ticks;
        }
        previousAngle = currentAngle;
        onTheLine = !onTheLine;
    }
    currentAngle = EulerZ(wheelCircle);
}

// --- the screen

void UIRouletteScreen::Open() {
    UIScreen::Open();
    wasSpined = false;
    if (roulette) roulette->ResetWheel();
    // Dropping earlier subscriptions first keeps a second Open without a Close from registering
    // the callbacks twice.
    Unsubscribe();
    if (timer) {
        timerEnded = timer->OnTimerEnded.Subscribe([this] { Refresh(); });
        timerStarted = timer->OnTimerStarted.Subscribe([this] { Refresh(); });
    }
    if (onRouletteSpinEnd) spinEnded = onRouletteSpinEnd->AddListener([this] { OnSpinEnd(); });
    engine::SetActiveIfPresent(closeButton, true);
    Refresh();
}

void UIRouletteScreen::Close() {
    UIScreen::Close();
    Unsubscribe();
}

void UIRouletteScreen::Unsubscribe() {
    if (timer) {
        timer->OnTimerEnded.Unsubscribe(timerEnded);
        timer->OnTimerStarted.Unsubscribe(timerStarted);
    }
    if (onRouletteSpinEnd) onRouletteSpinEnd->RemoveListener(spinEnded);
    timerEnded = timerStarted = spinEnded = {};
}

void UIRouletteScreen::Refresh() {
    // Without a timer the spin button stays hidden, because a missing timer counts as not ended.
    const bool ended = timer && timer->Ended();
    engine::SetActiveIfPresent(spinButton, ended);
    engine::SetActiveIfPresent(cooldownVisual, !ended && !isSpining);
    engine::SetActiveIfPresent(spinningText, isSpining);
}

void UIRouletteScreen::OnSpinButtonClicked() {
    // Set before the timer starts, so a Refresh caused by that start shows the spinning text and
    // not the cooldown.
    isSpining = true;
    if (timer) timer->StartTimer();
    if (roulette) roulette->Spin();
    // Close drops the listener that leads to OnSpinEnd, where isSpining is cleared, so the button
    // is taken away while the wheel turns.
    engine::SetActiveIfPresent(closeButton, false);
}

void UIRouletteScreen::OnSpinEnd() {
    wasSpined = true;
    // Listeners run while isSpining is still true; the buttons and labels are brought up to date
    // only after them.
    OnSpinEnded.Invoke();
    isSpining = false;
    engine::SetActiveIfPresent(closeButton, true);
    Refresh();
}

void PickerWheelConfig::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                   const std::string& file) {
    AssetFields::Read(fields, "randomList", randomList, file);
    AssetFields::Read(fields, "spinDuration", spinDuration, file);
    if (spinDuration <= 0) throw ContentError(file, "spinDuration", "expected a positive number of seconds");
    auto it = fields.find("slots");
    // Absent or null slots leave the present ones as they are and end the reading here.
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_array()) throw ContentError(file, "slots", "expected a list of {\"reward\", \"Chance\"}");
    slots.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
        const std::string at = "slots[" + std::to_string(i) + "]";
        const auto& entry = (*it)[i];
        if (!entry.is_object()) throw ContentError(file, at, "expected {\"reward\", \"Chance\"}");
        WheelPiece piece;
        AssetFields::Ref(entry, "reward", piece.reward, assets, file);
        AssetFields::Read(entry, "Chance", piece.Chance, file);
        if (!piece.reward) throw ContentError(file, at + ".reward", "a piece needs its reward");
        // The negated comparison also rejects NaN, which fails every comparison; isfinite then
        // rejects infinity.
        if (!(piece.Chance >= 0.f) || !std::isfinite(piece.Chance))
            throw ContentError(file, at + ".Chance", "expected a weight of 0 or more");
        slots.push_back(piece);
    }
    for (std::size_t i = 0; i < randomList.size(); ++i)
        if (randomList[i] < 0 || randomList[i] >= static_cast<int>(slots.size()))
            throw ContentError(file, "randomList[" + std::to_string(i) + "]", "names no piece");
}

void PickerWheelConfig::ApplyTo(UIRouletteScreen& screen) const {
    screen.slots = slots;
    screen.randomList = randomList;
    if (!screen.roulette) return;
    // This copies data only. Piece angles, running weights and the list of pieces with a chance
    // come from PickerWheel::Setup, which must run after this.
    screen.roulette->wheelPieces = slots;
    screen.roulette->randomList = randomList;
    screen.roulette->spinDuration = spinDuration;
}

// --- the shop badge and the HUD frame

void UIShopAlarm::Update() {
    if (!routineRunning || engine::Time::timeScale() == 0.f) return;
    waited += engine::Time::deltaTime();
    if (waited < wait) return;
    // Time beyond wait is dropped, not carried over to the next interval.
    waited = 0.f;
    Refresh();
}

void UIShopAlarm::Refresh() {
    // The badge shows 1 or 2: one for a free spin, one for an offered playtime reward that can be
    // claimed. At 0 it is hidden and its text is left alone.
    int count = spinTimer && spinTimer->Ended() ? 1 : 0;
    PlaytimeReward* offered = nextReward ? nextReward->Value() : nullptr;
    if (offered && offered->Available) ++count;
    if (count == 0) {
        engine::SetActiveIfPresent(visual, false);
        return;
    }
    engine::SetActiveIfPresent(visual, true);
    if (countMesh) countMesh->SetText(std::to_string(count));
}

void UIWheelFrame::OnEnable() {
    if (spinTimer) {
        started = spinTimer->OnTimerStarted.Subscribe([this] { OnTimerUpdated(); });
        ended = spinTimer->OnTimerEnded.Subscribe([this] { OnTimerUpdated(); });
    }
    // The timer may have changed while the frame was disabled and unsubscribed, so the state is
    // read once directly.
    OnTimerUpdated();
}

void UIWheelFrame::OnDisable() {
    if (spinTimer) {
        spinTimer->OnTimerStarted.Unsubscribe(started);
        spinTimer->OnTimerEnded.Unsubscribe(ended);
    }
    started = ended = {};
}

void UIWheelFrame::OnTimerUpdated() {
    const bool ready = spinTimer && spinTimer->Ended();
    engine::SetActiveIfPresent(spinButton, ready);
    engine::SetActiveIfPresent(alarm, ready);
}

void UIWheelFrame::OnSpinButtonPressed() {
    isSuccessful = false;
    // The callback can arrive after the frame is gone, so it goes through a handle and checks it
    // instead of holding this.
    engine::Handle<UIWheelFrame> self(this);
    adWatch.StartOrWarn(_adsService, showInfoPopupEventChannel, [self](bool completed) {
        if (auto* frame = self.Get()) frame->RewardedAdClosedReact(completed);
    });
}

void UIWheelFrame::RewardedAdClosedReact(bool completed) {
    isSuccessful = completed;
    // An ad that was closed early records the failure and leaves the wheel shut.
    if (completed) OpenWheel();
}

void UIWheelFrame::OpenWheel() {
    if (openSpinPopupEvent) openSpinPopupEvent->Invoke();
}

// Pointers into the cloned hierarchy follow the clone.
void PickerWheel::RemapReferences(const engine::CloneMap& map) {
    // The prefabs and event channels are not part of the cloned hierarchy, so they are not
    // remapped.
    map.Remap(linesParent, PickerWheelTransform, wheelCircle, wheelPiecesParent, audioSource);
}

void UIRouletteScreen::RemapReferences(const engine::CloneMap& map) {
    map.Remap(spinButton, roulette, closeButton, cooldownVisual, spinningText);
}

void UIShopAlarm::RemapReferences(const engine::CloneMap& map) { map.Remap(visual, countMesh); }

void UIWheelFrame::RemapReferences(const engine::CloneMap& map) { map.Remap(spinButton, alarm); }

}  // namespace MorvaneFramework
