#pragma once
// Checks now and then that the device is online; when it is not, asks the
// information popup for "No internet connection" with a confirm button that
// checks again. The check is one object shared by two carriers: a scene
// behaviour and a plain service ticked by the update service.
//
// One probe runs at a time: a check asked for while one is running (a second
// confirm, a confirm during the periodic check) is dropped. While offline no
// periodic check starts; only the popup's confirm probes again.
#include <chrono>
#include <memory>
#include <string>

#include "core/base/IndexGenerator.h"
#include "engine/base/Cancellation.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"
#include "game/services/ServiceDescriptions.h"
#include "game/services/UpdateService.h"

namespace DunroFramework {

class ShowInfoPopupEventChannel;

class InternetConnectionCheck : public std::enable_shared_from_this<InternetConnectionCheck> {
public:
    static constexpr int CriticalVisualType = ZEMTFramework::Core::IndexGenerator::GetIndexForType("Critical");
    static constexpr const char* OfflineMessage = "No internet connection";
    static constexpr std::chrono::milliseconds DefaultTimeout{5000};
    // A plain-HTTP page that is always up.
    static constexpr const char* DefaultProbeAddress = "http://www.google.com/";

    ShowInfoPopupEventChannel* showInfoPopupEventChannel = nullptr;
    float checkInterval = 60.f;
    float currentCheckInterval = 0.f;
    bool isChecking = false;
    std::string probeAddress = DefaultProbeAddress;
    std::chrono::milliseconds timeout = DefaultTimeout;

    // Cancels a running probe when its carrier goes (no popup then).
    engine::CancellationToken owner;

    // Starts a check unless a probe is running.
    void StartCheck();
    // The per-frame step with the scaled frame time.
    void Step(float scaledDeltaTime);

    bool ProbeRunning() const { return probeRunning; }
    int ProbesStarted() const { return probesStarted; }

private:
    static engine::Task<void> RunCheck(std::shared_ptr<InternetConnectionCheck> self, engine::CancellationToken token);
    engine::Task<bool> Probe(engine::CancellationToken token);
    void RaiseOfflinePopup();

    bool probeRunning = false;
    int probesStarted = 0;
};

// The scene carrier: checks on its first frame and steps every frame.
class InternetConnectionManager : public engine::Behaviour {
public:
    std::shared_ptr<InternetConnectionCheck> check = std::make_shared<InternetConnectionCheck>();

    InternetConnectionManager() = default;
    // A copy gets its own check with the same settings.
    InternetConnectionManager(const InternetConnectionManager& other);

protected:
    void Start() override;
    void Update() override;
};

// The service carrier: checks when built; the update service steps it.
class InternetConnectionService : public Game::IServiceUpdatable {
public:
    InternetConnectionService(ShowInfoPopupEventChannel* showInfoPopupEventChannel, float checkInterval = 60.f,
                              std::string probeAddress = InternetConnectionCheck::DefaultProbeAddress,
                              std::chrono::milliseconds timeout = InternetConnectionCheck::DefaultTimeout);
    ~InternetConnectionService() override;

    void UpdateLocal() override;
    bool IsAlive() const override { return alive; }
    InternetConnectionCheck& Check() { return *check; }

private:
    std::shared_ptr<InternetConnectionCheck> check = std::make_shared<InternetConnectionCheck>();
    engine::CancellationTokenSource lifetime;
    bool alive = true;
};

// The designer's settings of the connection check.
class InternetConnectionServiceDescription final : public Game::ServiceDescriptionRecord,
                                                   public Game::IInternetConnectionServiceDescription {
public:
    std::shared_ptr<InternetConnectionService> GetService() const override {
        return std::make_shared<InternetConnectionService>(infoPopupEventChannel, checkInterval);
    }

    ShowInfoPopupEventChannel* infoPopupEventChannel = nullptr;
    // Seconds between checks.
    float checkInterval = 60.f;
};

}  // namespace DunroFramework
