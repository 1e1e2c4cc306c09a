#pragma once
// The base of everything an object carries (GameObject.h). A component
// belongs to one object, which owns it; GetComponent is defined with the
// object, in GameObject.h.
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Fwd.h"
#include "engine/base/Object.h"

namespace engine {

class CloneMap;

namespace detail {
GameObject* InstantiateImpl(const GameObject& original, Transform* parent, const glm::vec3* position,
                            const glm::quat* rotation);
}  // namespace detail

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    template <class T>
    T* GetComponent() const;

    // Called on each copy made by Instantiate, once the whole clone exists
    // and before anything in it wakes: point references into the clone.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    void OnDestroyRequested() override;

private:
    friend GameObject* detail::InstantiateImpl(const GameObject&, Transform*, const glm::vec3*, const glm::quat*);
    friend class GameObject;
    friend class Scene;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
};

}  // namespace engine
