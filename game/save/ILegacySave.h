#pragma once
// The scriptable framework's own stores (its key-value save and its timers),
// which the player's load reads first. The framework registers one in the
// service locator; without one the player's load reads only "/save.data".
namespace Game {

class ILegacySave {
public:
    virtual ~ILegacySave() = default;
    // Loads the key-value save, then the timers store.
    virtual void Load() = 0;
};

}  // namespace Game
