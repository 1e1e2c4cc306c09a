#pragma once
// Small conversions and look-ups on the engine's types. Random draws use the
// engine's global source (core/base/Random.h).
#include <concepts>
#include <iterator>
#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Fwd.h"
#include "core/base/Exceptions.h"
#include "core/base/Random.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"

namespace Helpers {

namespace Detail {
template <typename V>
bool IsMissingEngineObject(const V& value) {
    if constexpr (std::is_pointer_v<V>) return !engine::Object::IsAlive(value);
    else return !static_cast<bool>(value);  // engine::Handle<T>, smart pointers
}

// Bounds given by a centre and half-sizes, as fields or as accessors.
template <typename B>
concept BoundsFields = requires(const B& b) {
    { b.center } -> std::convertible_to<glm::vec3>;
    { b.extents } -> std::convertible_to<glm::vec3>;
};
template <typename B>
concept BoundsAccessors = requires(const B& b) {
    { b.center() } -> std::convertible_to<glm::vec3>;
    { b.extents() } -> std::convertible_to<glm::vec3>;
};

template <typename B>
glm::vec3 CenterOf(const B& b) {
    if constexpr (BoundsFields<B>) return b.center;
    else return b.center();
}
template <typename B>
glm::vec3 ExtentsOf(const B& b) {
    if constexpr (BoundsFields<B>) return b.extents;
    else return b.extents();
}

inline void RequireAlive(const engine::GameObject* obj) {
    if (!engine::Object::IsAlive(obj))
        throw ZEMTFramework::Core::ArgumentNullException("Value cannot be null. (Parameter 'gameObject is null')");
}
}  // namespace Detail

class EngineExtensions {
public:
    static glm::vec2 AsV2(const glm::vec3& source) { return {source.x, source.z}; }
    static glm::vec3 AsV3(const glm::vec2& source, float height) { return {source.x, height, source.y}; }
    // A float in [x, y], both ends included.
    static float GetRandomFloat(const glm::vec2& source) {
        return ZEMTFramework::Core::Random::Range(source.x, source.y);
    }

    // The object's T, added when it has none. Throws ArgumentNullException
    // for a missing or destroyed object.
    template <typename T>
    static T* GetOrAddMonoComponent(engine::GameObject* obj) {
        Detail::RequireAlive(obj);
        if (T* existing = obj->GetComponent<T>()) return existing;
        return obj->AddComponent<T>();
    }

    // The actor behind a collider: the Actor on the component's object, else
    // the actor of a CollisionProvider there (which may be none: still true).
    // False when the object carries neither.
    static bool TryGetActorFromCollision(const engine::Component* component, ZEMTFramework::Core::Actor*& actor);

    // Removes every entry whose engine object is missing or destroyed. Values
    // are raw pointers to engine objects or engine handles.
    template <typename Map>
    static void RemoveDestroyedValues(Map& dictionary) {
        for (auto it = dictionary.begin(); it != dictionary.end();) {
            if (Detail::IsMissingEngineObject(it->second)) it = dictionary.erase(it);
            else ++it;
        }
    }

    // A random point of the bounds' x/y rectangle (x drawn first); z is 0.
    template <typename B>
        requires Detail::BoundsFields<B> || Detail::BoundsAccessors<B>
    static glm::vec3 GetRandomPositionInBounds(const B& bounds) {
        const glm::vec3 c = Detail::CenterOf(bounds);
        const glm::vec3 e = Detail::ExtentsOf(bounds);
        const float x = ZEMTFramework::Core::Random::Range(c.x - e.x, c.x + e.x);
        const float y = ZEMTFramework::Core::Random::Range(c.y - e.y, c.y + e.y);
        return {x, y, 0.f};
    }
};

class ComponentExtensions {
public:
    // The object's T, or a newly added one. A missing object is refused with
    // the same error as GetOrAddMonoComponent rather than dereferenced.
    template <typename T>
    static T* GetOrAddComponent(engine::GameObject* obj) {
        Detail::RequireAlive(obj);
        if (T* existing = obj->GetComponent<T>()) return existing;
        return obj->AddComponent<T>();
    }
};

}  // namespace Helpers

namespace SelmFrameWork::Helpers {

// The same helpers under the older framework's namespace.
class EngineExtensions {
public:
    static glm::vec2 AsV2(const glm::vec3& source) { return ::Helpers::EngineExtensions::AsV2(source); }
    static glm::vec3 AsV3(const glm::vec2& source, float height) {
        return ::Helpers::EngineExtensions::AsV3(source, height);
    }
    static float GetRandomFloat(const glm::vec2& source) { return ::Helpers::EngineExtensions::GetRandomFloat(source); }
    template <typename T>
    static T* GetOrAddMonoComponent(engine::GameObject* obj) {
        return ::Helpers::EngineExtensions::GetOrAddMonoComponent<T>(obj);
    }
    template <typename B>
    static glm::vec3 GetRandomPositionInBounds(const B& bounds) {
        return ::Helpers::EngineExtensions::GetRandomPositionInBounds(bounds);
    }
};

}  // namespace SelmFrameWork::Helpers
