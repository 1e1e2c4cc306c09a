#pragma once
// A variable holding a scene transform (the player character, for the course
// and the bots); never saved. A destroyed transform reads as none.
#include "MorvaneFramework/ScriptableVariable.h"
#include "engine/GameObject.h"

namespace Parkour {

class TransformVariable : public MorvaneFramework::ScriptableVariable<engine::Handle<engine::Transform>> {
public:
    void SaveValue() override {}
    bool TryLoadFromSaveSystem(engine::Handle<engine::Transform>&) override { return false; }
};

}  // namespace Parkour
