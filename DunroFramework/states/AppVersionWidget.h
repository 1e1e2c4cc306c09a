#pragma once
// Shows the game's version on a label, as "ver 1.0".
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace DunroFramework {

class AppVersionWidget : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> textField;

    void Awake() override;
};

}  // namespace DunroFramework
