#pragma once
// The typed channels that connect gameplay code with effects: an effect
// asked for at a point (with separate asset kinds for the player's and the
// bots' effects). The information popup's channel is the app's
// (DunroFramework/cases/InfoPopupCommand.h).
#include <glm/vec3.hpp>

#include "MorvaneFramework/channels/EventChannels.h"

namespace Parkour {

struct PlayFXCommand {
    glm::vec3 Position{0.f};
    int FxId = 0;  // id of a GameFxIdentifier
    bool Enable = false;
};

class ShowFXEventChannel : public MorvaneFramework::GenericEventChannel<PlayFXCommand> {};
class PlayerFXEventChannel : public ShowFXEventChannel {};
class BotFXEventChannel : public ShowFXEventChannel {};
}  // namespace Parkour
