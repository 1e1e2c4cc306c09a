#pragma once
// Scene objects, their components, transforms and behaviours.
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
#include "engine/scene/Collision.h"

namespace engine {

// Script order of behaviour types. Lower runs first; unset is 0. Read when a
// behaviour is added, so set it before creating the behaviours.
namespace detail {
GameObject* InstantiateImpl(const GameObject& original, Transform* parent, const glm::vec3* position,
                            const glm::quat* rotation);
}  // namespace detail

// Maps the objects of an original hierarchy to their copies while
// Instantiate clones it, so components can point their references to
// objects inside the clone instead of the original.
class CloneMap {
public:
    // The copy of `original` when it lies in the cloned hierarchy, else
    // `original` itself (a reference to something outside stays).
    GameObject* Map(GameObject* original) const;
    template <class T>
    T* Map(T* original) const;
    void Add(const GameObject* original, GameObject* copy) { pairs_.emplace_back(original, copy); }

private:
    Component* MapComponent(Component* original) const;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs_;
};

// Told when a transform's world pose may have changed: it or one above it
// moved, scaled or changed parent. One call per change until the pose is read
// again (a transform that is already stale stays quiet), so a watcher that
// reads the pose it is told about hears of every later change. Told too when
// the transform goes, after which it is not called again.
class TransformWatcher {
public:
    virtual void WorldChanged(Transform& transform) = 0;
    virtual void TransformGone(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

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

class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        MarkWorldDirty();
    }
    void SetLocalRotation(const glm::quat& r) {
        localRotation_ = glm::normalize(r);
        MarkWorldDirty();
    }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        MarkWorldDirty();
    }

    glm::vec3 position() const { return World().position; }
    glm::quat rotation() const { return World().rotation; }
    // World scale, ignoring the skew that rotated parents can add.
    glm::vec3 lossyScale() const { return World().scale; }
    void SetPosition(const glm::vec3& worldPosition);
    void SetRotation(const glm::quat& worldRotation);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
        SetPosition(p);
        SetRotation(r);
    }

    // Axes in world space: forward is +Z, right +X, up +Y.
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorldMatrix() const { return World().matrix; }
    glm::mat4 worldToLocalMatrix() const { return WorldInverse(); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const { return glm::inverse(rotation()) * world; }

    void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(const glm::quat& localDelta) { SetLocalRotation(localRotation_ * localDelta); }
    // Turns forward towards `worldTarget`; nothing happens when they coincide.
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    Transform* parent() const { return parent_; }
    Transform* root();
    // Re-parents (null: to the scene root, or no parent for templates). With
    // `worldPositionStays` the world pose is kept, else the local one. A
    // parent that is this transform or one of its descendants, or one of
    // another scene or kind (scene object under a template), is refused.
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const Transform* other) const;
    // The child with that name; "a/b" walks down a path of names.
    Transform* Find(const std::string& path) const;
    // Grows whenever any transform changes parent or sibling order (layout
    // code watches it).
    static unsigned long long hierarchyVersion();
    // Grows whenever the world pose may have changed since the last call (a
    // change of this transform or of one above it), so a reader that keeps
    // it can skip a pose that stayed the same.
    unsigned long long worldVersion() const {
        (void)World();
        return worldVersion_;
    }
    // At most one watcher a transform; a copy has none.
    TransformWatcher* watcher() const { return watcher_.watcher; }
    void SetWatcher(TransformWatcher* watcher) { watcher_.watcher = watcher; }

protected:
    bool AcceptsDestroy() const override;

private:
    friend class GameObject;
    friend class Scene;
    // The world pose, made from the parent's on first use after this
    // transform or one above it changed. A dirty transform has only dirty
    // transforms below it, so marking stops at the first one already dirty.
    struct WorldPose {
        glm::mat4 matrix{1.f};
        glm::mat4 inverse{1.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        glm::vec3 position{0.f};
        glm::vec3 scale{1.f};
    };
    const WorldPose& World() const {
        if (worldDirty_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    const glm::mat4& WorldInverse() const;
    // This transform's and its descendants' world poses are to be made anew.
    void MarkWorldDirty();

    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable WorldPose world_;
    unsigned long long worldVersion_ = 0;
    // Kept out of copies: a clone is a transform nobody watches yet.
    struct WatcherRef {
        TransformWatcher* watcher = nullptr;
        WatcherRef() = default;
        WatcherRef(const WatcherRef&) {}
        // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copies nothing, so a self-assignment is harmless.
        WatcherRef& operator=(const WatcherRef&) { return *this; }
    };
    WatcherRef watcher_;
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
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
T* CloneMap::Map(T* original) const {
    if constexpr (std::is_base_of_v<GameObject, T>) return Map(static_cast<GameObject*>(original));
    else return original ? static_cast<T*>(MapComponent(original)) : nullptr;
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
