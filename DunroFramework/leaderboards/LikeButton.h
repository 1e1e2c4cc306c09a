#pragma once
// A one-time button with which the player likes a game mode: pressing it
// reports "Liked_mode:<mode>" and hides it for good (as far as its variable
// is saved).
#include <string>

#include "MorvaneFramework/variables/Variables.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Game {

class LikeButton : public engine::Behaviour {
public:
    std::string modeName;
    MorvaneFramework::BoolVariable* isShowLikeBtn = nullptr;
    // The button on this object when not set.
    engine::Handle<engine::Button> button;

    void Start() override;
    void OnDestroy() override;
    void OnButtonClick();

private:
    engine::UIEvent<>::Id listener = 0;
};

}  // namespace Game
