#pragma once
// The designer's list of description assets, indexed once by Init into one
// map per kind, keyed by the record's identifier id. A getter for an id its
// kind does not hold throws ServiceDescriptionNotFound with the kind's text,
// the id and " not found".
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "game/services/ServiceDescriptions.h"

namespace Game {

class ServiceDescriptionNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DescriptionsLibrary {
public:
    std::vector<std::shared_ptr<Description>> Descriptions;

    // In list order; a record of no kind is passed over. A second record of
    // one kind with the same id throws ArgumentException; the records after
    // it are not indexed.
    void Init();

    std::shared_ptr<IGameEffectServiceDescription> GetGameEffectServiceDescription(int id) const;
    std::shared_ptr<ICameraLockServiceDescription> GetCameraLockServiceDescription(int id) const;
    std::shared_ptr<IFakeLeaderboardServiceDescription> GetFakeLeaderboardServiceDescription(int id) const;
    std::shared_ptr<IGamePauseLockServiceDescription> GetGamePauseLockServiceDescription(int id) const;
    std::shared_ptr<IGamePushLeaderboardServiceDescription> GetGamePushLeaderboardServiceDescription(int id) const;
    std::shared_ptr<IGestureServiceDescription> GetGestureServiceDescription(int id) const;
    std::shared_ptr<IHUDHideServiceDescription> GetHUDHideServiceDescription(int id) const;
    std::shared_ptr<IInternetConnectionServiceDescription> GetInternetConnectionServiceDescription(int id) const;
    std::shared_ptr<IMoveLockServiceDescription> GetMoveLockServiceDescription(int id) const;
    std::shared_ptr<IMusicLockServiceDescription> GetMusicLockServiceDescription(int id) const;
    std::shared_ptr<IPauseServiceDescription> GetPauseServiceDescription(int id) const;
    std::shared_ptr<IPlayerReviewServiceDescription> GetPlayerReviewServiceDescription(int id) const;
    std::shared_ptr<ITimerServiceDescription> GetTimerServiceDescription(int id) const;
    std::shared_ptr<IUISoundServiceDescription> GetUISoundServiceDescription(int id) const;
    std::shared_ptr<IWebInputServiceDescription> GetWebInputServiceDescription(int id) const;

private:
    template <typename Kind>
    using Map = std::unordered_map<int, std::shared_ptr<Kind>>;

    Map<IGameEffectServiceDescription> gameEffectServiceDescriptions;
    Map<ICameraLockServiceDescription> cameraLockServiceDescriptions;
    Map<IFakeLeaderboardServiceDescription> fakeLeaderboardServiceDescriptions;
    Map<IGamePauseLockServiceDescription> gamePauseLockServiceDescriptions;
    Map<IGamePushLeaderboardServiceDescription> gamePushLeaderboardServiceDescriptions;
    Map<IGestureServiceDescription> gestureServiceDescriptions;
    Map<IHUDHideServiceDescription> hUDHideServiceDescriptions;
    Map<IInternetConnectionServiceDescription> internetConnectionServiceDescriptions;
    Map<IMoveLockServiceDescription> moveLockServiceDescriptions;
    Map<IMusicLockServiceDescription> musicLockServiceDescriptions;
    Map<IPauseServiceDescription> pauseServiceDescriptions;
    Map<IPlayerReviewServiceDescription> playerReviewServiceDescriptions;
    Map<ITimerServiceDescription> timerServiceDescriptions;
    Map<IUISoundServiceDescription> uISoundServiceDescriptions;
    Map<IWebInputServiceDescription> webInputServiceDescriptions;
};

}  // namespace Game
