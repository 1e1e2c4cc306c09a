/*
 * Holds a single points number, read and replaced through its accessors and exchanged with a
 * resolver by Save and Load.
 */
#pragma once
#include "components/ISavebleComponent.h"
#include "core/BaseComponent.h"
#include "core/Markers.h"
#include "serialization/IResolver.h"

namespace ZEMTFramework::Core {
// A forward declaration is enough, as the resolver is only named as a template argument and taken
// by reference.
struct PlayerPointsComponentResolver;
}

namespace ZEMTFramework::Engine {
template <class T>
struct StoredFields;
}

namespace Components {

// The player's points.
ZEMT_COMPONENT
class PlayerPointsComponent : public ZEMTFramework::Core::BaseComponent, public ISavebleComponent, public ISaveToResolver<ZEMTFramework::Core::PlayerPointsComponentResolver>, public ILoadFromResolver<ZEMTFramework::Core::PlayerPointsComponentResolver> {
public:
    int GetValue() const { return value; }
    // Overwrites rather than adds, with no range check: negative values are stored as given.
    void SetValue(int points) { value = points; }

    void Save(ZEMTFramework::Core::PlayerPointsComponentResolver& resolver) override;
    void Load(ZEMTFramework::Core::PlayerPointsComponentResolver& resolver) override;

private:
    friend struct ZEMTFramework::Engine::StoredFields<PlayerPointsComponent>;
    ZEMT_FIELD(0) ZEMT_STORED int value = 0;
};

}  // namespace Components
