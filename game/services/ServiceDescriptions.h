#pragma once
// Service descriptions: small records, each carrying a service identifier
// and the editor-set values a service's constructor needs, wrapped in
// description assets and collected, in the designer's order, in a
// descriptions library. A record builds a new service on every GetService.
//
// There are fifteen kinds; a record's kind is the first kind interface it
// implements, in the order the library tests them. The records of the lock
// kinds are here; the other kinds' services live with their own subsystems
// (the web input's in game/input/), which add records deriving from the kind
// interfaces.
#include <memory>
#include <string>

#include "core/base/Identifier.h"
#include "core/blueprints/IdentifierKinds.h"
#include "game/services/SettingVariable.h"

namespace DunroFramework {
class InternetConnectionService;
class PauseService;
class TimerService;
class UISoundService;
}  // namespace DunroFramework

namespace Gameplay {
class GameEffectService;
}

namespace Game {

class CameraLockService;
class FakeLeaderboardService;
class GamePauseLockService;
class GamePushLeaderboardService;
class HUDHideService;
class IGestureService;
class IPlayerReviewService;
class InputData;
class MoveLockService;
class MusicLockService;
class WebInputService;

using ServiceIdentifier = SelmFramework::Engine::Identifiers::ServiceIdentifier;

class IDescription : public virtual ZEMTFramework::Core::IIdentifier {};

// A description asset: the editor's wrapper of one record.
class Description {
public:
    virtual ~Description() = default;
    virtual std::shared_ptr<IDescription> GetDescription() const = 0;
    std::string name;
};

template <typename T>
class DescriptionContainer : public Description {
public:
    DescriptionContainer() = default;
    explicit DescriptionContainer(std::shared_ptr<T> record) : description(std::move(record)) {}
    std::shared_ptr<IDescription> GetDescription() const override { return description; }
    std::shared_ptr<T> description;
};

// A kind: builds its service, typed as the service's class (or interface).
template <typename Service>
class IServiceDescriptionOf : public IDescription {
public:
    using ServiceType = Service;
    virtual std::shared_ptr<Service> GetService() const = 0;
};

class IGameEffectServiceDescription : public IServiceDescriptionOf<Gameplay::GameEffectService> {};
class ICameraLockServiceDescription : public IServiceDescriptionOf<CameraLockService> {};
class IFakeLeaderboardServiceDescription : public IServiceDescriptionOf<FakeLeaderboardService> {};
class IGamePauseLockServiceDescription : public IServiceDescriptionOf<GamePauseLockService> {};
class IGamePushLeaderboardServiceDescription : public IServiceDescriptionOf<GamePushLeaderboardService> {};
class IGestureServiceDescription : public IServiceDescriptionOf<IGestureService> {};
class IHUDHideServiceDescription : public IServiceDescriptionOf<HUDHideService> {};
class IInternetConnectionServiceDescription : public IServiceDescriptionOf<DunroFramework::InternetConnectionService> {
};
class IMoveLockServiceDescription : public IServiceDescriptionOf<MoveLockService> {};
class IMusicLockServiceDescription : public IServiceDescriptionOf<MusicLockService> {};
class IPauseServiceDescription : public IServiceDescriptionOf<DunroFramework::PauseService> {};
class IPlayerReviewServiceDescription : public IServiceDescriptionOf<IPlayerReviewService> {};
class ITimerServiceDescription : public IServiceDescriptionOf<DunroFramework::TimerService> {};
class IUISoundServiceDescription : public IServiceDescriptionOf<DunroFramework::UISoundService> {};
class IWebInputServiceDescription : public IServiceDescriptionOf<WebInputService> {};

// The id of a record is the id of its identifier asset (0 without one).
class ServiceDescriptionRecord : public virtual ZEMTFramework::Core::IIdentifier {
public:
    int Id() const override { return serviceIdentifier ? serviceIdentifier->Id() : 0; }
    std::shared_ptr<ServiceIdentifier> serviceIdentifier;
};

class MoveLockServiceDescription final : public ServiceDescriptionRecord, public IMoveLockServiceDescription {
public:
    std::shared_ptr<MoveLockService> GetService() const override;
    std::shared_ptr<IBoolSetting> playerMoveLocked;
};

class CameraLockServiceDescription final : public ServiceDescriptionRecord, public ICameraLockServiceDescription {
public:
    std::shared_ptr<CameraLockService> GetService() const override;
    std::shared_ptr<IBoolSetting> playerPlayerCameraLocked;
};

class GamePauseLockServiceDescription final : public ServiceDescriptionRecord, public IGamePauseLockServiceDescription {
public:
    std::shared_ptr<GamePauseLockService> GetService() const override;
    std::shared_ptr<IBoolSetting> gamePauseLockVariable;
};

class HUDHideServiceDescription final : public ServiceDescriptionRecord, public IHUDHideServiceDescription {
public:
    std::shared_ptr<HUDHideService> GetService() const override;
    std::shared_ptr<IBoolSetting> gamePauseLockVariable;
};

class MusicLockServiceDescription final : public ServiceDescriptionRecord, public IMusicLockServiceDescription {
public:
    std::shared_ptr<MusicLockService> GetService() const override;
    std::shared_ptr<IBoolSetting> gamePauseLockVariable;
};

class MoveLockServiceDescriptionContainer final : public DescriptionContainer<MoveLockServiceDescription> {
public:
    using DescriptionContainer::DescriptionContainer;
};
class CameraLockServiceDescriptionContainer final : public DescriptionContainer<CameraLockServiceDescription> {
public:
    using DescriptionContainer::DescriptionContainer;
};
class GamePauseLockServiceDescriptionContainer final : public DescriptionContainer<GamePauseLockServiceDescription> {
public:
    using DescriptionContainer::DescriptionContainer;
};
class HUDHideServiceDescriptionContainer final : public DescriptionContainer<HUDHideServiceDescription> {
public:
    using DescriptionContainer::DescriptionContainer;
};
class MusicLockServiceDescriptionContainer final : public DescriptionContainer<MusicLockServiceDescription> {
public:
    using DescriptionContainer::DescriptionContainer;
};

}  // namespace Game
