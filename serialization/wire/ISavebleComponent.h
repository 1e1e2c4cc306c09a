#pragma once

namespace Components {

// Marks the components the player save holds.
class ISavebleComponent {
public:
    virtual ~ISavebleComponent() = default;
};

}  // namespace Components
