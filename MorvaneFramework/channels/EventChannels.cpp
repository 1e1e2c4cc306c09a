/*
 * Implements the analytics half of the event channels and the bookkeeping of cursor requests. A
 * channel subscribes to itself on enable, so each raise reaches SendAnalyticEvent like any other
 * listener; the save holds a flag under the asset's name that tells a one-time channel it has
 * already reported.
 */
#include "MorvaneFramework/channels/EventChannels.h"

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/ecs/EntityManager.h"

namespace MorvaneFramework {

void AnalyticChannel::OnEnable() {
    if (!analytic) return;
    Saver* saver = GlobalData::Instance().GetSaver();
    bool sent = false;
    // The flag must both exist and be true; with no saver or no stored flag the channel subscribes
    // as usual.
    if (oneTime && saver && saver->TryGetBool(name(), sent) && sent) return;
    if (!analyticsSubscription) analyticsSubscription = SubscribeAnalytics();
}

void AnalyticChannel::OnDisable() {
    if (analyticsSubscription) UnsubscribeAnalytics(analyticsSubscription);
    // Emptied so that the next OnEnable subscribes again.
    analyticsSubscription = {};
}

void AnalyticChannel::SendAnalyticEvent() {
    // A one-time channel drops its subscription at the first report, which covers the rest of this
    // session; the saved flag covers later ones.
    if (oneTime && analyticsSubscription) {
        UnsubscribeAnalytics(analyticsSubscription);
        analyticsSubscription = {};
    }
    if (ZEMTFramework::Core::EntityManager::IsAlive())
        ZEMTFramework::Core::EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = name()}, 0);
    if (Saver* saver = GlobalData::Instance().GetSaver()) saver->SetBool(name(), true);
}

void AnalyticChannel::ReadFields(const nlohmann::json& fields, const ScriptableAssets&, const std::string& file) {
    AssetFields::Read(fields, "analytic", analytic, file);
    AssetFields::Read(fields, "oneTime", oneTime, file);
}

void CursorRequestHolder::AddRequester(const INeedCursor* requester) {
    requesters.insert(requester);
    // With A and then B added, the event is raised for A alone.
    if (requesters.size() == 1 && showCursorEvent) showCursorEvent->Invoke();
}

void CursorRequestHolder::RemoveRequester(const INeedCursor* requester) {
    requesters.erase(requester);
    // Removing A while B remains raises nothing; removing B then empties the set and hides the
    // cursor.
    if (requesters.empty() && hideCursorEvent) hideCursorEvent->Invoke();
}

void CursorRequestHolder::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                     const std::string& file) {
    AssetFields::Ref(fields, "showCursorEvent", showCursorEvent, assets, file);
    AssetFields::Ref(fields, "hideCursorEvent", hideCursorEvent, assets, file);
}

}  // namespace MorvaneFramework
