#pragma once
// A save button and a label telling when the game was last saved.
#include <cstdint>
#include <string>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvent.h"

namespace MorvaneFramework {

// Saves through the configured saver on a click; a click is ignored while
// less than 6 s have passed since the last save by any save button.
class UISaveButton : public engine::Behaviour {
public:
    // Local ticks (LocalClock) of the last save by any save button; 0 at first.
    static inline std::int64_t lastSave = 0;
    engine::Button* button = nullptr;

    void Save();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    engine::UIEvent<>::Id listener = 0;
};

// Shows "NOT SAVED (0)" until the saver saves, then the moment of its last
// save and its save count.
class UISaveInfo : public engine::Behaviour {
public:
    std::int64_t lastSave = 0;
    engine::TextLabel* mesh = nullptr;

    void Awake() override;
    void FixedUpdate() override;
};

// Local ticks as "MM/dd/yyyy HH:mm:ss".
std::string FormatLocalTicks(std::int64_t ticks);

}  // namespace MorvaneFramework
