#include "game/services/DescriptionsLibrary.h"

#include <string>

#include "core/base/Exceptions.h"

namespace Game {

namespace {

// True when the record is of this kind (and then indexed).
template <typename Kind>
bool TryIndex(const std::shared_ptr<IDescription>& record, std::unordered_map<int, std::shared_ptr<Kind>>& map) {
    auto kind = std::dynamic_pointer_cast<Kind>(record);
    if (!kind) return false;
    const int id = kind->Id();
    if (!map.try_emplace(id, std::move(kind)).second)
        throw ZEMTFramework::Core::ArgumentException("An item with the same key has already been added. Key: " +
                                                     std::to_string(id));
    return true;
}

template <typename Kind>
std::shared_ptr<Kind> Find(const std::unordered_map<int, std::shared_ptr<Kind>>& map, int id, const char* text) {
    auto it = map.find(id);
    if (it == map.end()) throw ServiceDescriptionNotFound(text + std::to_string(id) + " not found");
    return it->second;
}

}  // namespace

void DescriptionsLibrary::Init() {
    for (const auto& asset : Descriptions) {
        if (!asset) continue;
        const std::shared_ptr<IDescription> record = asset->GetDescription();
        if (!record) continue;
        // The first kind the record is decides; the order is the designer's contract.
        TryIndex(record, gameEffectServiceDescriptions) || TryIndex(record, cameraLockServiceDescriptions) ||
            TryIndex(record, fakeLeaderboardServiceDescriptions) ||
            TryIndex(record, gamePauseLockServiceDescriptions) ||
            TryIndex(record, gamePushLeaderboardServiceDescriptions) || TryIndex(record, gestureServiceDescriptions) ||
            TryIndex(record, hUDHideServiceDescriptions) || TryIndex(record, internetConnectionServiceDescriptions) ||
            TryIndex(record, moveLockServiceDescriptions) || TryIndex(record, musicLockServiceDescriptions) ||
            TryIndex(record, pauseServiceDescriptions) || TryIndex(record, playerReviewServiceDescriptions) ||
            TryIndex(record, timerServiceDescriptions) || TryIndex(record, uISoundServiceDescriptions) ||
            TryIndex(record, webInputServiceDescriptions);
    }
}

#define GAME_DESCRIPTION_GETTER(Kind, map) \
    std::shared_ptr<I##Kind> DescriptionsLibrary::Get##Kind(int id) const { \
        return Find(map, id, #Kind " description with id "); \
    }

GAME_DESCRIPTION_GETTER(GameEffectServiceDescription, gameEffectServiceDescriptions)
GAME_DESCRIPTION_GETTER(CameraLockServiceDescription, cameraLockServiceDescriptions)
GAME_DESCRIPTION_GETTER(FakeLeaderboardServiceDescription, fakeLeaderboardServiceDescriptions)
GAME_DESCRIPTION_GETTER(GamePauseLockServiceDescription, gamePauseLockServiceDescriptions)
GAME_DESCRIPTION_GETTER(GamePushLeaderboardServiceDescription, gamePushLeaderboardServiceDescriptions)
GAME_DESCRIPTION_GETTER(GestureServiceDescription, gestureServiceDescriptions)
GAME_DESCRIPTION_GETTER(HUDHideServiceDescription, hUDHideServiceDescriptions)
GAME_DESCRIPTION_GETTER(InternetConnectionServiceDescription, internetConnectionServiceDescriptions)
GAME_DESCRIPTION_GETTER(MoveLockServiceDescription, moveLockServiceDescriptions)
GAME_DESCRIPTION_GETTER(MusicLockServiceDescription, musicLockServiceDescriptions)
GAME_DESCRIPTION_GETTER(PauseServiceDescription, pauseServiceDescriptions)
GAME_DESCRIPTION_GETTER(PlayerReviewServiceDescription, playerReviewServiceDescriptions)
GAME_DESCRIPTION_GETTER(TimerServiceDescription, timerServiceDescriptions)
GAME_DESCRIPTION_GETTER(UISoundServiceDescription, uISoundServiceDescriptions)
GAME_DESCRIPTION_GETTER(WebInputServiceDescription, webInputServiceDescriptions)

#undef GAME_DESCRIPTION_GETTER

}  // namespace Game
