#pragma once
// The request to show a message in the information popup, and the channel
// that carries it.
#include <functional>
#include <string>

#include "MorvaneFramework/app/RewardedAds.h"
#include "MorvaneFramework/channels/EventChannels.h"

namespace DunroFramework {

// A message for the information popup.
struct InfoPopupCommand {
    static constexpr int WarningType = 788822558;  // the id of "Warning"
    int Type = 0;                                  // id of a visual type identifier (the hash of its name)
    std::string Message;
    std::function<void()> OnConfirm;  // may be empty
};

// The framework's reward frames raise it through IInfoPopupChannel.
class ShowInfoPopupEventChannel : public MorvaneFramework::GenericEventChannel<InfoPopupCommand>,
                                  public MorvaneFramework::IInfoPopupChannel {
public:
    void ShowInfoPopup(int type, const std::string& message) override {
        Invoke(InfoPopupCommand{.Type = type, .Message = message, .OnConfirm = {}});
    }
};

}  // namespace DunroFramework
