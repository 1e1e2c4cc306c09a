#pragma once
// The typed channels that connect gameplay code with effects and popups: an
// effect asked for at a point (with separate asset kinds for the player's and
// the bots' effects) and an information popup.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "MorvaneFramework/app/RewardedAds.h"
#include "MorvaneFramework/channels/EventChannels.h"

namespace DunroFramework {

struct PlayFXCommand {
    glm::vec3 Position{0.f};
    int FxId = 0;  // id of a GameFxIdentifier
    bool Enable = false;
};

// A message for the information popup.
struct InfoPopupCommand {
    static constexpr int WarningType = 788822558;  // the id of "Warning"
    int Type = 0;                                  // id of a visual type identifier (the hash of its name)
    std::string Message;
    std::function<void()> OnConfirm;  // may be empty
};

class ShowFXEventChannel : public MorvaneFramework::GenericEventChannel<PlayFXCommand> {};
class PlayerFXEventChannel : public ShowFXEventChannel {};
class BotFXEventChannel : public ShowFXEventChannel {};
// The framework's reward frames raise it through IInfoPopupChannel.
class ShowInfoPopupEventChannel : public MorvaneFramework::GenericEventChannel<InfoPopupCommand>,
                                  public MorvaneFramework::IInfoPopupChannel {
public:
    void ShowInfoPopup(int type, const std::string& message) override {
        Invoke(InfoPopupCommand{.Type = type, .Message = message, .OnConfirm = {}});
    }
};

}  // namespace DunroFramework
