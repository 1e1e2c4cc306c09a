#pragma once
// A keyboard shortcut for a UI button on desktop builds, with a label that
// shows the key; on phones the label is hidden and the key ignored.
#include <string>

#include "MorvaneFramework/Fwd.h"
#include "engine/Fwd.h"
#include "engine/base/Object.h"
#include "engine/input/InputDevices.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class KeyLabelWidget : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> keyLabel;

    void SetLabel(const std::string& key);
    void Show(bool enable);
};

class PCButton : public engine::Behaviour {
public:
    BoolVariable* isMobile = nullptr;
    VoidEventChannel* showCursorEvent = nullptr;
    engine::Handle<engine::Button> button;
    engine::Key key = engine::Key::None;
    engine::Handle<KeyLabelWidget> keyLabel;

    // "0" to "9" for the number keys above the letters, else the key's name
    // as the key enumeration spells it ("Space", "E", "LeftShift").
    static std::string GetKeyLabel(engine::Key key);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace MorvaneFramework
