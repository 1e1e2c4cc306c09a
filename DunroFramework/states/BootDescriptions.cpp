// The content form of the app-service descriptions the service boot asks
// for. Scriptable assets are named by asset name, templates by content key:
//
//   {"type": "TimerServiceDescriptionContainer",
//    "description": {"serviceIdentifier": "TimerService", "timers": ["DailyBonusTimer"], "timerSaveInterval": 5}}
//   {"type": "PauseServiceDescriptionContainer",
//    "description": {"serviceIdentifier": "PauseService", "isGamePaused": "IsGamePaused",
//                    "onPaused": "OnPaused", "onResumed": "OnResumed"}}
//   {"type": "UISoundServiceDescriptionContainer",
//    "description": {"serviceIdentifier": "UISoundService", "volume": "SFXVolume", "onClickEventChannel": "..."}}
//   {"type": "PlayerReviewServiceDescriptionContainer",
//    "description": {"identifier": "PlayerReviewService", "hasPlayerLeftReview": "...",
//                    "playerGameLaunchCount": "...", "onEnteredMainMenuEvent": "...",
//                    "reviewRequestTimer": "...", "reviewPopupPrefab": "<template key>"}}
#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/leaderboards/LeaderboardService.h"
#include "DunroFramework/review/PlayerReviewService.h"
#include "DunroFramework/services/AppServices.h"
#include "DunroFramework/states/LegacyServicesBoot.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/app/Addressables.h"
#include "engine/audio/Audio.h"
#include "game/input/WebInputServiceDescription.h"
#include "game/services/DescriptionsContent.h"
#include "game/services/ServiceContent.h"
#include "game/services/ServiceLocator.h"
#include "game/services/UpdateService.h"

namespace Systems {

namespace {

using Game::Description;
using Game::DescriptionContainer;
using Game::ServiceAssets;
using Game::ServiceContent::ContentError;
using nlohmann::json;

// Reads an asset name from the field and looks it up among the current scriptable assets as type
// T. A required field ends in a non-null pointer or a ContentError, so the records' GetService
// methods can use their required links without checking them again.
template <typename T>
T* Asset(const json& d, const char* field, const std::string& file, bool required = true) {
    // Optional covers only an absent or null field. An optional field that does hold a name must
    // still resolve, so a misspelt name is reported instead of being taken as "not set".
    if (!required && (!d.contains(field) || d.at(field).is_null())) return nullptr;
    const std::string name = Game::ServiceContent::Text(d, field, file);
    T* asset = MorvaneFramework::ScriptableAssets::Current().Get<T>(name);
    if (!asset) throw ContentError(file, field, "no asset \"" + name + "\" of the expected type");
    return asset;
}

std::shared_ptr<Game::ServiceIdentifier> Identifier(const json& d, const char* field, const std::string& file) {
    return std::make_shared<Game::ServiceIdentifier>(Game::ServiceContent::Text(d, field, file));
}

// The timer service works on the physics step: it joins the locator's
// fixed update service when it is built.
class TimerServiceTicker final : public Game::IFixUpdatable {
public:
    // Shares ownership of the service, so the service lives at least as long as the ticker does.
    explicit TimerServiceTicker(std::shared_ptr<DunroFramework::TimerService> service) : service(std::move(service)) {}
    // Passes on the service's own flag, so the ticker counts as alive exactly as long as the
    // service does.
    bool IsAlive() const override { return service->IsAlive; }
    void FixedUpdateLocal() override { service->FixedUpdateLocal(); }

private:
    std::shared_ptr<DunroFramework::TimerService> service;
};

class TimerServiceDescription final : public Game::ServiceDescriptionRecord, public Game::ITimerServiceDescription {
public:
    std::vector<MorvaneFramework::Timer*> timers;
    float timerSaveInterval = 5.f;
    // Each call builds a new service and registers a new ticker for it. Calling it twice would
    // leave two services working on the same timers.
    std::shared_ptr<DunroFramework::TimerService> GetService() const override {
        auto service = std::make_shared<DunroFramework::TimerService>(timers, timerSaveInterval);
        // The fixed update service must already be in the locator, which the boot sees to in
        // InitGlobalServices before any step runs. Without it the timer service is still returned,
        // but no ticker drives it.
        if (auto* fixed = Game::ServiceLocator::TryGet<Game::IFixUpdateService>())
            fixed->RegisterObject(std::make_shared<TimerServiceTicker>(service));
        return service;
    }
};

// The pause service listens to application focus through a provider object
// of its own.
class PauseServiceDescription final : public Game::ServiceDescriptionRecord, public Game::IPauseServiceDescription {
public:
    MorvaneFramework::BoolVariable* isGamePaused = nullptr;
    MorvaneFramework::VoidEventChannel* onPaused = nullptr;
    MorvaneFramework::VoidEventChannel* onResumed = nullptr;
    // Each call creates another holder object with its own focus component, so this is meant to
    // run once per boot. The three links were resolved by the reader as required fields and are
    // not null here.
    std::shared_ptr<DunroFramework::PauseService> GetService() const override {
        engine::GameObject* holder = engine::GameObject::Create("PauseService");
        auto* focus = holder->AddComponent<DunroFramework::FocusProviderMonoComponent>();
        return std::make_shared<DunroFramework::PauseService>(focus, isGamePaused, onPaused, onResumed);
    }
};

// The click sound plays from an audio source of its own.
class UISoundServiceDescription final : public Game::ServiceDescriptionRecord, public Game::IUISoundServiceDescription {
public:
    MorvaneFramework::FloatVariable* volume = nullptr;
    // May stay null: the reader treats this link as optional, unlike the volume.
    MorvaneFramework::VoidEventChannel* onClickEventChannel = nullptr;
    std::shared_ptr<DunroFramework::UISoundService> GetService() const override {
        engine::GameObject* source = engine::GameObject::Create("UISound");
        source->AddComponent<engine::AudioSource>();
        auto service = std::make_shared<DunroFramework::UISoundService>(*source, onClickEventChannel, volume, nullptr);
        // The source object is needed only as an argument of the constructor and is given up as
        // soon as the service has been built.
        engine::Object::Destroy(source);
        return service;
    }
};

// The popup template is loaded when the description is read; the boot
// builds the service long after.
class LoadedPlayerReviewServiceDescription final : public Game::ServiceDescriptionRecord,
                                                   public Game::IPlayerReviewServiceDescription {
public:
    MorvaneFramework::BoolVariable* hasPlayerLeftReview = nullptr;
    MorvaneFramework::IntVariable* playerGameLaunchCount = nullptr;
    MorvaneFramework::VoidEventChannel* onEnteredMainMenuEvent = nullptr;
    MorvaneFramework::Timer* reviewRequestTimer = nullptr;
    // Holds the load that the reader starts. It stays in its default state when the content names
    // no popup or there is no current loader.
    engine::AssetHandle<engine::GameObject> reviewPopupPrefab;
    std::shared_ptr<Game::IPlayerReviewService> GetService() const override {
        // Result is read at this moment and nothing here waits for the load, so the template has
        // to be loaded before the boot reaches this step.
        return std::make_shared<Game::AndroidPlayerReviewService>(hasPlayerLeftReview, playerGameLaunchCount,
                                                                  onEnteredMainMenuEvent, reviewRequestTimer,
                                                                  reviewPopupPrefab.Result());
    }
};

// Puts a finished record into the container type the library stores. Record is deduced from the
// argument, so the pointer passed in must have the concrete description type, not a base.
template <typename Record>
std::shared_ptr<Description> Wrap(std::shared_ptr<Record> record) {
    return std::make_shared<DescriptionContainer<Record>>(std::move(record));
}

}  // namespace

// Adds one reader per container type, keyed by the "type" text in the content. It has to run
// before the descriptions are loaded, which is why InitSystem calls it just ahead of Load. A
// reader fills a new record field by field and wraps it last, so a field that throws leaves no
// half-filled description behind.
void RegisterBootDescriptionReaders() {
    Game::RegisterLeaderboardDescriptionReaders();
    Game::WebInputServiceDescription::RegisterDescriptionReader();
    Game::DescriptionsContent::AddReader(
        "TimerServiceDescriptionContainer", [](const json& d, const ServiceAssets&, const std::string& file) {
            auto record = std::make_shared<TimerServiceDescription>();
            record->serviceIdentifier = Identifier(d, "serviceIdentifier", file);
            const json& timers = Game::ServiceContent::List(d, "timers", file);
            for (std::size_t i = 0; i < timers.size(); ++i) {
                // Gives errors the exact position: with ["DailyBonusTimer", 7] the second entry is
                // reported as "timers[1]".
                const std::string field = "timers[" + std::to_string(i) + "]";
                // An entry that is not a string is turned into null first, so a wrong kind of
                // value and an unknown name end in the same error below.
                auto* timer = timers[i].is_string()
                                  ? MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::Timer>(
                                        timers[i].get<std::string>())
                                  : nullptr;
                if (!timer) throw ContentError(file, field, "expected the name of a timer");
                record->timers.push_back(timer);
            }
            // The fallback repeats the member's default of 5, since this assignment overwrites the
            // member in either case.
            record->timerSaveInterval = Game::ServiceContent::FloatOr(d, "timerSaveInterval", 5.f, file);
            return Wrap(record);
        });
    Game::DescriptionsContent::AddReader(
        "PauseServiceDescriptionContainer", [](const json& d, const ServiceAssets&, const std::string& file) {
            auto record = std::make_shared<PauseServiceDescription>();
            record->serviceIdentifier = Identifier(d, "serviceIdentifier", file);
            record->isGamePaused = Asset<MorvaneFramework::BoolVariable>(d, "isGamePaused", file);
            record->onPaused = Asset<MorvaneFramework::VoidEventChannel>(d, "onPaused", file);
            record->onResumed = Asset<MorvaneFramework::VoidEventChannel>(d, "onResumed", file);
            return Wrap(record);
        });
    Game::DescriptionsContent::AddReader("UISoundServiceDescriptionContainer", [](const json& d, const ServiceAssets&,
                                                                                  const std::string& file) {
        auto record = std::make_shared<UISoundServiceDescription>();
        record->serviceIdentifier = Identifier(d, "serviceIdentifier", file);
        record->volume = Asset<MorvaneFramework::FloatVariable>(d, "volume", file);
        // The final false makes the click channel optional: without the field the pointer is null
        // and the service is built all the same.
        record->onClickEventChannel = Asset<MorvaneFramework::VoidEventChannel>(d, "onClickEventChannel", file, false);
        return Wrap(record);
    });
    Game::DescriptionsContent::AddReader(
        "PlayerReviewServiceDescriptionContainer", [](const json& d, const ServiceAssets&, const std::string& file) {
            auto record = std::make_shared<LoadedPlayerReviewServiceDescription>();
            // This description names its identifier field "identifier", where the three readers
            // above use "serviceIdentifier".
            record->serviceIdentifier = Identifier(d, "identifier", file);
            record->hasPlayerLeftReview = Asset<MorvaneFramework::BoolVariable>(d, "hasPlayerLeftReview", file);
            record->playerGameLaunchCount = Asset<MorvaneFramework::IntVariable>(d, "playerGameLaunchCount", file);
            record->onEnteredMainMenuEvent =
                Asset<MorvaneFramework::VoidEventChannel>(d, "onEnteredMainMenuEvent", file);
            record->reviewRequestTimer = Asset<MorvaneFramework::Timer>(d, "reviewRequestTimer", file);
            // The popup key is read leniently, as text that may be missing, while the asset links
            // above must resolve.
            const std::string popup = Game::ServiceContent::TextOr(d, "reviewPopupPrefab", file);
            // Loading starts only with both a loader and a key. Otherwise the description is still
            // accepted, with its handle left as it was.
            if (engine::Addressables* loader = engine::Addressables::Current(); loader && !popup.empty())
                record->reviewPopupPrefab = loader->LoadAsync<engine::GameObject>(popup);
            return Wrap(record);
        });
}

}  // namespace Systems
