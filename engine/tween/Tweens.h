#pragma once
// Making and finding tweens. Tweens are played by the tween manager of the
// current engine (Engine::tweens()); making one without an engine throws
// std::logic_error.
//
// Value tweens exist for float, glm::vec2, glm::vec3, glm::vec4 and Color.
// Other properties (a UI element's anchored position, a fill amount, a group
// alpha) are tweened through a getter and a setter, with the owning object as
// the target so that the tween stops when it is destroyed.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // the Euler angles run the whole way, turns included
};

class Tweens {
public:
    template <class V>
    static Tween To(std::function<V()> getter, std::function<void(V)> setter, V end, float duration);
    // The same with `target` set: the tween stops when it is destroyed.
    template <class V>
    static Tween To(Object* target, std::function<V()> getter, std::function<void(V)> setter, V end, float duration);

    // Transform properties; the transform is the target.
    static Tween Move(Transform* transform, glm::vec3 end, float duration);
    static Tween LocalMove(Transform* transform, glm::vec3 end, float duration);
    static Tween Rotate(Transform* transform, glm::vec3 endEulerDegrees, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* transform, glm::vec3 endEulerDegrees, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween Scale(Transform* transform, glm::vec3 end, float duration);
    static Tween Scale(Transform* transform, float end, float duration);

    static Sequence NewSequence();
    // Calls `callback` after `seconds` (a sequence with an interval).
    static Sequence DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);

    // Tweens not inside a sequence whose target is `target` (playing ones
    // only when asked).
    static std::vector<Tween> TweensOf(const Object* target, bool playingOnly = false);
    static bool IsTweening(const Object* target);
    // Kill returns how many tweens were killed.
    static int Kill(const Object* target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static int TotalActive();
};

}  // namespace engine
