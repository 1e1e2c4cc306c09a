#pragma once
// Stand-ins for the boot states whose real systems come with the service
// boot: each ends at once on entry and adds its share (1) to the loading bar
// as it leaves, so the boot runs through to the main menu. Replace a stand-in by deleting its class
// here when its real system arrives (the generator refuses two types of one
// name).
#include "core/base/Markers.h"
#include "game/states/BaseGameStateSystem.h"

namespace Systems {

// The shared body; not a system of its own.
class SelfEndingBootState : public BaseGameStateSystem {
public:
    void InitSystem() override {}
    void ProcessState(int from, int to) override;
    void OnExitState() override;
};

ZEMT_SYSTEM
class InitLegacyServicesStateSystem : public SelfEndingBootState {
public:
    int State() const override { return Commands::GameStateIdentifierMap::InitLegacyServicesState; }
};

}  // namespace Systems
