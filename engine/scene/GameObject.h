#pragma once
// Scene objects and their behaviours (components in Component.h, transforms
// in Transform.h, the clone map in CloneMap.h).
//
// A GameObject lives either in a Scene (it gets life-cycle calls) or in a
// template hierarchy (a blueprint to clone with Instantiate; it gets none).
// Scene objects are owned by their scene, template objects by their template
// root. Components are owned by their object. Every object has a Transform.
//
// Life cycle of a behaviour in a scene:
//   Awake      once, when its object is first active in the hierarchy;
//   OnEnable   each time it becomes enabled and active;
//   Start      once, at the start of the first frame after it was enabled;
//   FixedUpdate, Update, LateUpdate  every step/frame once started;
//   OnDisable  each time it stops being enabled and active;
//   OnDestroy  once, at the end of the frame in which it was destroyed
//              (only if it was awoken).
// When several behaviours come to life together (a new object, a clone, an
// object set active) all get Awake first, then all get OnEnable. Every list
// of calls runs in script order: ascending execution order of the behaviour's
// type (ExecutionOrder), then in the order the behaviours were created.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Fwd.h"
#include "engine/base/Object.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Collision.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

// Script order of behaviour types. Lower runs first; unset is 0. Read when a
// behaviour is added, so set it before creating the behaviours.
class ExecutionOrder {
public:
    template <class T>
    static void Set(int order) {
        Set(std::type_index(typeid(T)), order);
    }
    static void Set(std::type_index type, int order);
    template <class T>
    static int Get() {
        return Get(std::type_index(typeid(T)));
    }
    static int Get(std::type_index type);
    static void Reset();
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    int executionOrder() const { return order_; }

    // Animation events whose function name matches call the bound handler.
    // Bind in Awake: bindings are not copied to clones.
    void BindAnimationEvent(std::string functionName, std::function<void(const AnimationEvent&)> handler);
    bool HandlesAnimationEvent(const std::string& functionName) const;
    void InvokeAnimationEvent(const AnimationEvent& e);

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // After the object's animator has evaluated its frame (root motion).
    virtual void OnAnimatorMove() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // From the physics step; `other` is the other object's collider.
    virtual void OnTriggerEnter(Component& /*other*/) {}
    virtual void OnTriggerStay(Component& /*other*/) {}
    virtual void OnTriggerExit(Component& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // The 2D forms; `other` is the other object's 2D collider.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

private:
    friend GameObject* detail::InstantiateImpl(const GameObject&, Transform*, const glm::vec3*, const glm::quat*);
    friend class GameObject;
    friend class Scene;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyCalled_ = false;
    int order_ = 0;
    unsigned long long sequence_ = 0;
    std::vector<std::pair<std::string, std::function<void(const AnimationEvent&)>>> animationEvents_;
};

class GameObject final : public Object {
public:
    // A new, active scene object in the active scene (under `parent` if given).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // A new template root, owned by the caller. Its children are made with
    // CreateChild and belong to it.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);
    // A child of this object: a scene object in this object's scene, or a
    // template object owned by this object's template.
    GameObject* CreateChild(std::string name);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool isTemplate() const { return scene_ == nullptr; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend GameObject* detail::InstantiateImpl(const GameObject&, Transform*, const glm::vec3*, const glm::quat*);
    friend class Scene;
    friend class Transform;
    friend class Behaviour;
    friend class Component;
    GameObject(std::string name, Scene* scene);
    void AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner, int order,
                         bool activate = true);
    void OnDestroyRequested() override;
    static bool MatchesLive(const Component* c) { return Object::IsAlive(c); }

    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // Template objects own their children; scene objects are owned by the scene.
    std::vector<std::unique_ptr<GameObject>> templateChildren_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    std::size_t sceneIndex_ = 0;
};

// Clones `original` (a template or a scene object) with all its children and
// components into the active scene, under `parent`, keeping the original's
// local pose (or placing the clone at a world pose). The clone is named after
// the original with " (Clone)" appended. Components that cannot be copied are
// left out with a warning.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
// Clones the object that carries `component` and returns the matching
// component of the clone.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& component, Transform* parent = nullptr);

// ---- templates -------------------------------------------------------------

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_same_v<T, Transform>, "every object has exactly one Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Component::Cloner cloner = [](const Component& c) -> std::unique_ptr<Component> {
        if constexpr (std::is_copy_constructible_v<T>) return std::make_unique<T>(static_cast<const T&>(c));
        else return nullptr;
    };
    AttachComponent(std::move(component), cloner, ExecutionOrder::Get<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (MatchesLive(c.get()))
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
        if (MatchesLive(c.get()))
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !isTemplate() && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !isTemplate() && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (Transform* child : transform_->children())
        child->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& component, Transform* parent) {
    const GameObject* owner = component.gameObject();
    if (!owner) return nullptr;
    std::size_t index = 0;
    while (index < owner->components().size() && owner->components()[index].get() != &component) ++index;
    GameObject* clone = Instantiate(*owner, parent);
    if (!clone) return nullptr;
    // Components left out of the clone shift the indices; look the
    // component up by type and position among its own type instead.
    std::size_t sameTypeIndex = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const auto& mine = *owner->components()[i];
        if (typeid(mine) == typeid(component)) ++sameTypeIndex;
    }
    for (auto& c : clone->components()) {
        const auto& theirs = *c;
        if (typeid(theirs) != typeid(component)) continue;
        if (sameTypeIndex-- == 0) return static_cast<T*>(c.get());
    }
    return nullptr;
}

// Shows or hides the object when there is one: a missing or destroyed object
// is left alone (screens hide optional parts the content may not have).
void SetActiveIfPresent(GameObject* object, bool active);
void SetActiveIfPresent(const Handle<GameObject>& object, bool active);

}  // namespace engine
