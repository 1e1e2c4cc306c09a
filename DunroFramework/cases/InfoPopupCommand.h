#pragma once
// The request to show a message in the information popup, and the channel
// that carries it.
#include <functional>
#include <string>

#include "MorvaneFramework/EventChannels.h"

namespace DunroFramework {

struct InfoPopupCommand {
    int Type = 0;  // id of a visual type identifier (the hash of its name)
    std::string Message;
    std::function<void()> OnConfirm;  // may be empty
};

class ShowInfoPopupEventChannel : public MorvaneFramework::GenericEventChannel<InfoPopupCommand> {};

}  // namespace DunroFramework
