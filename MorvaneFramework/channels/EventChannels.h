/*
 * Wraps an event in an asset: AddListener returns a subscription that the caller keeps and hands
 * back to RemoveListener, and Invoke passes the raise to the event. Analytics is one more
 * subscriber on that event, added and dropped by the shared base through two virtual hooks,
 * because the event's type is known only to the derived channel. A separate asset gathers the
 * objects that need the cursor and raises its show and hide channels as that set fills and
 * empties.
 */
#pragma once
// Event channels: raiser and listeners share the channel asset. An analytic
// channel reports raises as the analytics event named after the asset (a
// one-time channel only the first raise ever, remembered in the save).
#include <functional>
#include <set>
#include <string>

#include "MorvaneFramework/assets/ScriptableObject.h"
#include "core/base/Event.h"

namespace MorvaneFramework {

// The analytic part both channel kinds share.
class AnalyticChannel : public ScriptableObject {
public:
    static constexpr const char* GLOBAL_VARIABLES_DATA_PATH = "GlobalVariablesData";
    // Read when the channel is enabled, so a later change takes effect at the next OnEnable.
    bool analytic = false;
    bool oneTime = false;

    void OnEnable() override;
    void OnDisable() override;
    void SendAnalyticEvent();
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;

protected:
    // The base stores the returned subscription and later passes it to UnsubscribeAnalytics, so
    // both hooks must work on the same event.
    virtual ZEMTFramework::Core::EventSubscription SubscribeAnalytics() = 0;
    virtual void UnsubscribeAnalytics(ZEMTFramework::Core::EventSubscription subscription) = 0;

private:
    // Empty while not subscribed; OnEnable tests this so that a repeated enable does not report
    // each raise twice.
    ZEMTFramework::Core::EventSubscription analyticsSubscription;
};

class VoidEventChannel : public AnalyticChannel {
public:
    ZEMTFramework::Core::EventSubscription AddListener(std::function<void()> listener) {
        return _action.Subscribe(std::move(listener));
    }
    void RemoveListener(ZEMTFramework::Core::EventSubscription subscription) { _action.Unsubscribe(subscription); }
    void Invoke() { _action.Invoke(); }
    // Includes the channel's own analytics subscription, so an analytic channel with one outside
    // listener can report 2.
    std::size_t ListenerCount() const { return _action.SubscriberCount(); }

protected:
    ZEMTFramework::Core::EventSubscription SubscribeAnalytics() override {
        return _action.Subscribe([this] { SendAnalyticEvent(); });
    }
    void UnsubscribeAnalytics(ZEMTFramework::Core::EventSubscription s) override { _action.Unsubscribe(s); }

private:
    ZEMTFramework::Core::Event<> _action;
};

// The same channel with a payload, handed to listeners by const reference; a listener that needs
// it later must copy it.
template <typename T>
class GenericEventChannel : public AnalyticChannel {
public:
    ZEMTFramework::Core::EventSubscription AddListener(std::function<void(const T&)> listener) {
        return Action.Subscribe(std::move(listener));
    }
    void RemoveListener(ZEMTFramework::Core::EventSubscription subscription) { Action.Unsubscribe(subscription); }
    void Invoke(const T& value) { Action.Invoke(value); }

protected:
    ZEMTFramework::Core::EventSubscription SubscribeAnalytics() override {
        // The payload never reaches analytics.
        return Action.Subscribe([this](const T&) { SendAnalyticEvent(); });
    }
    void UnsubscribeAnalytics(ZEMTFramework::Core::EventSubscription s) override { Action.Unsubscribe(s); }

private:
    ZEMTFramework::Core::Event<const T&> Action;
};

class UIVoidEventChannel : public VoidEventChannel {};
class InterstitialAdsShownEventChannel : public VoidEventChannel {};
class CheckWinEvent : public VoidEventChannel {};
class OnEnteredMainMenuEvent : public VoidEventChannel {};
class EnableAimIndicatorPanelEvent : public GenericEventChannel<bool> {};

// Serves as an identity only: the holder compares addresses and calls nothing on it.
class INeedCursor {
public:
    virtual ~INeedCursor() = default;
};

class CursorRequestHolder : public ScriptableObject {
public:
    VoidEventChannel* showCursorEvent = nullptr;
    VoidEventChannel* hideCursorEvent = nullptr;
    // Not owned. A requester must remove itself before it is destroyed, or its stale entry keeps
    // the set from emptying and the hide event from being raised.
    std::set<const INeedCursor*> requesters;

    void AddRequester(const INeedCursor* requester);
    void RemoveRequester(const INeedCursor* requester);
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

}  // namespace MorvaneFramework
