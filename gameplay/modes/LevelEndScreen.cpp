/*
 * Turns a finishing place into gems and plays the payout on a popup. Awake resolves links and
 * parts, subscribes to the opening channel and hides the object; Open then reads the place, works
 * out the reward, hides the continue button and launches the gem copies. Each gem's tween
 * callbacks take it off flyingGems when it lands, and Update watches that list to decide when the
 * payout ends. The linked gem total is written only at that end, not at opening.
 */
#include "gameplay/modes/LevelEndScreen.h"

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Random.h"
#include "engine/tween/Tweens.h"
#include "gameplay/modes/ColorCycle.h"
#include "sdk/simulated/SimulatedSdks.h"

namespace Gameplay {

namespace {

constexpr const char* kLevelEndLog = "LevelEnd";

// An empty path gives null silently, while a path that finds nothing is also logged. Callers test
// the result, so a popup lacking a part still works without it.
engine::Transform* LevelEndPart(engine::Transform& popup, const std::string& path) {
    if (path.empty()) return nullptr;
    engine::Transform* found = popup.Find(path);
    if (!found) Gameplay::ModeLog(kLevelEndLog, "no part \"" + path + "\" in the popup");
    return found;
}

}  // namespace

// Copies the settings that come from content, but not the linked pointers, part handles,
// subscription or running payout, which Awake and Open set up again for the copy. A new content
// field must be added to this list, or copies fall back to its default.
UI_LevelEndScreen::UI_LevelEndScreen(const UI_LevelEndScreen& other)
    : MorvaneFramework::UIScreen(other),
      completedEvent(other.completedEvent),
      collectingSpawnOffset(other.collectingSpawnOffset),
      collectingOnSpawnDuration(other.collectingOnSpawnDuration),
      collectingTargetDuration(other.collectingTargetDuration),
      baseGemsReward(other.baseGemsReward),
      placeGemsBase(other.placeGemsBase),
      placeGemsPenalty(other.placeGemsPenalty),
      gemsAmountKey(other.gemsAmountKey),
      playerPositionKey(other.playerPositionKey),
      openOnKey(other.openOnKey),
      continueButtonPath(other.continueButtonPath),
      gemsImagePath(other.gemsImagePath),
      gemsCounterImagePath(other.gemsCounterImagePath),
      gemsRewardImagePath(other.gemsRewardImagePath),
      gemsRewardMeshPath(other.gemsRewardMeshPath) {}

void UI_LevelEndScreen::Awake() {
    // Without a usable key Link supplies a private variable, so the payout still has somewhere to
    // write.
    assets.Link(gemsAmount, gemsAmountKey, "UI_LevelEndScreen");
    assets.Link(playerPositionVar, playerPositionKey, "UI_LevelEndScreen");
    engine::Transform& self = *transform();
    if (engine::Transform* t = LevelEndPart(self, continueButtonPath)) continueButton = t->gameObject();
    if (engine::Transform* t = LevelEndPart(self, gemsImagePath)) gemsImage = t->gameObject();
    if (engine::Transform* t = LevelEndPart(self, gemsCounterImagePath)) gemsCounterImage = t;
    if (engine::Transform* t = LevelEndPart(self, gemsRewardImagePath)) gemsRewardImage = t;
    if (engine::Transform* t = LevelEndPart(self, gemsRewardMeshPath))
        gemsRewardMesh = t->gameObject()->GetComponent<engine::TextLabel>();
    // The gem template only serves to be copied.
    if (engine::GameObject* gem = gemsImage.Get()) gem->SetActive(false);
    // The channel gets no private stand-by: with no key it stays null, and the popup opens only
    // through a direct call to Open.
    if (!openOn && !openOnKey.empty()) assets.Link(openOn, openOnKey, "UI_LevelEndScreen");
    if (openOn && !listening) {
        // The listener holds a handle instead of a raw pointer, so a call that comes after the
        // popup is gone does nothing.
        engine::Handle<UI_LevelEndScreen> handle = this;
        openSubscription = openOn->AddListener([handle] {
            if (auto* s = handle.Get()) s->Open();
        });
        listening = true;
    }
    // Hidden until the channel opens it; its listener works while hidden.
    gameObject()->SetActive(false);
}

void UI_LevelEndScreen::OnDestroy() {
    if (listening && openOn) openOn->RemoveListener(openSubscription);
    listening = false;
}

void UI_LevelEndScreen::Open() {
    MorvaneFramework::UIScreen::Open();
    const int place = playerPositionVar ? playerPositionVar->Value() : 1;
    if (sdk::SimulatedSdks* sdks = sdk::SimulatedSdks::Current())
        sdks->designEvents.NewDesignEvent(completedEvent, static_cast<float>(place));
    Gameplay::ModeLog(kLevelEndLog, completedEvent + " " + std::to_string(place));
    // Must come before the label, the launch loop and the payout, which all use gemsReward.
    gemsReward = ColorModes::GemsReward(baseGemsReward, placeGemsBase, placeGemsPenalty, place);
    playerPosition = place;
    if (engine::TextLabel* text = gemsRewardMesh.Get()) text->SetText(std::to_string(gemsReward));
    Gameplay::ModeLog(kLevelEndLog,
                      "place " + std::to_string(place) + " earns " + std::to_string(gemsReward) + " gems");
    continueShown = false;
    // Hidden before collecting starts, because a payout of no more than one gem ends inside
    // StartCollecting and shows the button again.
    if (engine::GameObject* button = continueButton.Get()) button->SetActive(false);
    StartCollecting();
}

void UI_LevelEndScreen::StartCollecting() {
    collecting = true;
    OnGemsAnimationStart.Invoke();
    // A reward of zero or less launches nothing, and the size test below then ends the payout
    // within this same call.
    for (int i = 0; i < gemsReward; ++i) LaunchGem();
    Gameplay::ModeLog(kLevelEndLog, std::to_string(flyingGems.size()) + " gems fly to the counter");
    // The wait ends once at most one gem is still in flight.
    if (flyingGems.size() <= 1) EndCollecting();
}

void UI_LevelEndScreen::LaunchGem() {
    engine::GameObject* model = gemsImage.Get();
    engine::Transform* from = gemsRewardImage.Get();
    // Skipping the flight does not reduce the reward: EndCollecting credits gemsReward, not the
    // number of gems launched.
    if (!model || !from) return;
    engine::GameObject* gem = engine::Instantiate(*model, transform());
    gem->transform()->SetPosition(from->position());
    // Awake switched the template off, so the copy is switched on explicitly.
    gem->SetActive(true);
    flyingGems.emplace_back(gem);
    // With an offset of 60 and a source at x = 200, the first leg ends somewhere between 140 and
    // 260.
    const glm::vec3 burst(
        from->position().x + ZEMTFramework::Core::Random::Range(-collectingSpawnOffset, collectingSpawnOffset),
        from->position().y + ZEMTFramework::Core::Random::Range(-collectingSpawnOffset, collectingSpawnOffset), 0.f);
    engine::Handle<UI_LevelEndScreen> self = this;
    engine::Handle<engine::GameObject> flying = gem;
    engine::Tweens::Move(gem->transform(), burst, collectingOnSpawnDuration)
        .SetEase(engine::Ease::InOutElastic)
        .SetUpdate(true)
        .OnComplete([self, flying] {
            UI_LevelEndScreen* screen = self.Get();
            engine::GameObject* g = flying.Get();
            if (!screen || !g) return;
            const engine::Transform* to = screen->gemsCounterImage.Get();
            // Without a counter the gem ends where it is, so the second leg still completes and
            // clears it from the list.
            const glm::vec3 end = to ? glm::vec3(to->position().x, to->position().y, 0.f) : g->transform()->position();
            engine::Tweens::Move(g->transform(), end, screen->collectingTargetDuration)
                .SetEase(engine::Ease::InBack)
                .SetUpdate(true)
                .OnComplete([self, flying] {
                    if (UI_LevelEndScreen* s = self.Get())
                        std::erase_if(s->flyingGems, [&](const auto& h) { return h.Get() == flying.Get(); });
                    if (engine::GameObject* landed = flying.Get()) engine::Object::Destroy(landed);
                });
        });
}

void UI_LevelEndScreen::Update() {
    if (collecting && flyingGems.size() <= 1) EndCollecting();
}

void UI_LevelEndScreen::EndCollecting() {
    // Cleared first, so Update cannot credit the same payout again.
    collecting = false;
    OnGemsAnimationEnd.Invoke();
    if (gemsAmount) gemsAmount->SetValue(gemsAmount->Value() + gemsReward);
    if (sdk::SimulatedSdks* sdks = sdk::SimulatedSdks::Current())
        sdks->designEvents.NewResourceEvent(sdk::analytics::ResourceFlowType::Source, GemsCurrency,
                                            static_cast<float>(gemsReward), "LEVEL", "0");
    Gameplay::ModeLog(kLevelEndLog, "the gems are counted: +" + std::to_string(gemsReward) + " GEMS, continue shown");
    continueShown = true;
    if (engine::GameObject* button = continueButton.Get()) button->SetActive(true);
}

}  // namespace Gameplay
