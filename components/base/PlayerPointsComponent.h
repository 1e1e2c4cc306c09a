/*
 * Keeps the points in one private integer and offers it both as a counter and as saved data. The
 * getters and the setters all work on that same field, so a loaded value shows at once through
 * each of them.
 */
#pragma once
#include "components/counters/CounterComponents.h"
#include "core/Fwd.h"
#include "core/base/IndexGenerator.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "serialization/wire/IResolver.h"
#include "serialization/wire/ISavebleComponent.h"

namespace ZEMTFramework::Core {
struct PlayerPointsComponentResolver;
}

namespace Components {

// The player's points: the int counter of the identifier "Points".
ZEMT_DOC(Doc::Player, Doc::Counters, "the player's points, saved with the player")
ZEMT_COMPONENT
class PlayerPointsComponent : public SimpleIntCounterBaseComponent,
                              public ISavebleComponent,
                              public ISaveToResolver<ZEMTFramework::Core::PlayerPointsComponentResolver>,
                              public ILoadFromResolver<ZEMTFramework::Core::PlayerPointsComponentResolver> {
public:
    int GetValue() const { return value; }
    void SetValue(int points) override { value = points; }
    int Value() const override { return value; }
    // The name hash of "Points", whatever the data.
    int Id() const override { return kPointsId; }
    // Worked out at compile time from the literal, so editing the text changes the id.
    static constexpr int kPointsId = ZEMTFramework::Core::IndexGenerator::GetIndexForType("Points");

    void Save(ZEMTFramework::Core::PlayerPointsComponentResolver& resolver) override;
    void Load(ZEMTFramework::Core::PlayerPointsComponentResolver& resolver) override;

protected:
    // Same plain write as SetValue: no clamping, and negative numbers are kept.
    void StoreValue(int points) override { value = points; }

private:
    friend struct ZEMTFramework::Engine::StoredFields<PlayerPointsComponent>;
    ZEMT_FIELD(0) ZEMT_STORED int value = 0;
};

}  // namespace Components
