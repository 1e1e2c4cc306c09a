/*
 * Empties a transform by destroying the game object of each direct child; a null transform is
 * ignored.
 */
#include "ui/tweens/TransformUtils.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace ZEMTFramework::Engine {

void TransformUtils::ClearChildrens(engine::Transform* transform) {
    if (!transform) return;
    for (engine::Transform* child : std::vector<engine::Transform*>(transform->children()))
        engine::Object::Destroy(child->gameObject());
}

void TransformUtils::ClearChildrensAndTweens(engine::Transform* transform) {
    if (!transform) return;
    // Walks a copy, so changes to the child list cannot disturb the loop.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform->children())) {
        engine::Tweens::Kill(child);
        // Tweens may target the transform or its game object.
        engine::Tweens::Kill(child->gameObject());
        engine::Object::Destroy(child->gameObject());
    }
}

}  // namespace ZEMTFramework::Engine
