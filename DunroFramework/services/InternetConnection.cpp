/*
 * Probes the network with one HTTP GET and turns a failure into an offline popup. A carrier sets
 * owner, calls StartCheck once and then Step with the frame time; StartCheck launches the RunCheck
 * coroutine, which awaits Probe and either rearms the timer or raises the popup. isChecking goes
 * true in Probe and false only after a success, so Step stays idle while offline and the popup's
 * confirm calls StartCheck again.
 */
#include "DunroFramework/services/InternetConnection.h"

#include "DunroFramework/cases/InfoPopupCommand.h"
#include "DunroFramework/services/HttpGetRequest.h"
#include "core/base/ZEMTDebug.h"
#include "engine/base/Time.h"

namespace DunroFramework {

using ZEMTFramework::Core::ZEMTDebug;

static_assert(InternetConnectionCheck::CriticalVisualType == 1147974971);

void InternetConnectionCheck::StartCheck() {
    if (probeRunning) return;
    RunCheck(shared_from_this(), owner).Forget();
}

void InternetConnectionCheck::Step(float scaledDeltaTime) {
    if (isChecking) return;
    // The test comes before the add: with an interval of 60, the frame that carries the sum past
    // 60 only adds, and the next one starts the check.
    if (currentCheckInterval > checkInterval) StartCheck();
    else currentCheckInterval += scaledDeltaTime;
}

// Static, with self and token taken by value, so the coroutine frame keeps the check alive across
// the wait even after its carrier is gone.
engine::Task<void> InternetConnectionCheck::RunCheck(std::shared_ptr<InternetConnectionCheck> self,
                                                     engine::CancellationToken token) {
    self->probeRunning = true;
    ++self->probesStarted;
    bool online = false;
    try {
        online = co_await self->Probe(token);
    } catch (const engine::OperationCanceledException&) {
        // A cancelled probe is neither online nor offline: no popup is raised.
        self->probeRunning = false;
        throw;
    }
    self->probeRunning = false;
    if (online) {
        self->currentCheckInterval = 0.f;
        self->isChecking = false;
    } else {
        self->RaiseOfflinePopup();
    }
}

engine::Task<bool> InternetConnectionCheck::Probe(engine::CancellationToken token) {
    isChecking = true;
    // The request lives in this frame: a cancelled wait aborts and joins it.
    // The wait is a named local capturing a plain pointer: g++ 12 destroys
    // captures of a temporary awaiter twice.
    auto request = std::make_unique<HttpGetRequest>(probeAddress, timeout);
    engine::WaitUntil finished([raw = request.get()] { return raw->Finished(); }, token);
    co_await finished;
    if (request->Succeeded()) co_return true;
    ZEMTDebug::LogError("Internet connection error: " + request->Error());
    co_return false;
}

void InternetConnectionCheck::RaiseOfflinePopup() {
    if (!showInfoPopupEventChannel) return;
    // The popup may outlive the check: a weak pointer keeps the callback from holding it alive,
    // and a late confirm does nothing.
    std::weak_ptr<InternetConnectionCheck> weak = weak_from_this();
    showInfoPopupEventChannel->Invoke(InfoPopupCommand{CriticalVisualType, OfflineMessage, [weak] {
                                                           if (auto self = weak.lock()) self->StartCheck();
                                                       }});
}

// Elapsed time and probe state start fresh, and owner is left for Start to set, since the token
// belongs to one carrier.
InternetConnectionManager::InternetConnectionManager(const InternetConnectionManager& other)
    : engine::Behaviour(other) {
    check->showInfoPopupEventChannel = other.check->showInfoPopupEventChannel;
    check->checkInterval = other.check->checkInterval;
    check->probeAddress = other.check->probeAddress;
    check->timeout = other.check->timeout;
}

void InternetConnectionManager::Start() {
    check->owner = DestroyCancellationToken();
    check->StartCheck();
}

void InternetConnectionManager::Update() { check->Step(engine::Time::deltaTime()); }

InternetConnectionService::InternetConnectionService(ShowInfoPopupEventChannel* showInfoPopupEventChannel,
                                                     float checkInterval, std::string probeAddress,
                                                     std::chrono::milliseconds timeout) {
    check->showInfoPopupEventChannel = showInfoPopupEventChannel;
    check->checkInterval = checkInterval;
    check->probeAddress = std::move(probeAddress);
    check->timeout = timeout;
    // Set before StartCheck, which hands the token by value to the probe; a later assignment would
    // not reach it.
    check->owner = lifetime.Token();
    check->StartCheck();
}

InternetConnectionService::~InternetConnectionService() { lifetime.Cancel(); }

void InternetConnectionService::UpdateLocal() { check->Step(engine::Time::deltaTime()); }

}  // namespace DunroFramework
