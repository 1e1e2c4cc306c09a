#pragma once
// A variable asset holding a scene transform (the player character's), by
// handle: a destroyed transform reads as none. Nothing of it is saved.
#include "MorvaneFramework/assets/ScriptableObject.h"
#include "core/base/Event.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class TransformVariable : public ScriptableObject {
public:
    ZEMTFramework::Core::Event<> OnValueChanged;

    engine::Transform* Value() const { return value.Get(); }
    void SetValue(engine::Transform* transform) {
        if (value.Get() == transform) return;
        value = transform;
        OnValueChanged.Invoke();
    }
    void OnDisable() override { value = nullptr; }

private:
    engine::Handle<engine::Transform> value;
};

}  // namespace MorvaneFramework
