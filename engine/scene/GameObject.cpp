/*
 * Builds scene objects and templates, attaches their components, and passes changes of state to
 * the scene. Enabling a behaviour, activating an object or requesting destruction updates the
 * flags here, and the scene is told only when the object belongs to one, so templates change
 * silently. Cloning runs in stages: the hierarchy, then the components, then the references
 * between them, and finally one activation of the whole clone. AttachComponent serves both
 * AddComponent and cloning, and its activate flag holds back waking in the second case.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/AnimationEvent.h"
#include "engine/scene/Scene.h"

namespace engine {

// ---- ExecutionOrder ------------------------------------------------------------

namespace {
std::unordered_map<std::type_index, int>& Orders() {
    // Built on first use, so it is ready even for a call made during static initialisation
    // elsewhere.
    static std::unordered_map<std::type_index, int> orders;
    return orders;
}
}  // namespace

void ExecutionOrder::Set(std::type_index type, int order) { Orders()[type] = order; }
int ExecutionOrder::Get(std::type_index type) {
    auto it = Orders().find(type);
    return it == Orders().end() ? 0 : it->second;
}
void ExecutionOrder::Reset() { Orders().clear(); }

// ---- Component -----------------------------------------------------------------

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// A component on a template, or on no object yet, has no scene and queues nothing.
void Component::OnDestroyRequested() {
    if (gameObject_ && gameObject_->scene_) gameObject_->scene_->QueueDestroy(this);
}

// ---- Behaviour -----------------------------------------------------------------

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    GameObject* go = gameObject();
    // The flag is already stored, so a behaviour switched while its object is inactive keeps the
    // new value without the scene being called.
    if (!go || !go->scene_ || IsDestroyed() || !go->activeInHierarchy()) return;
    if (value) {
        go->scene_->ActivateBehaviour(this);
    } else {
        go->scene_->DisableBehaviour(this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject() && !gameObject()->isTemplate() &&
           gameObject()->activeInHierarchy();
}

void Behaviour::BindAnimationEvent(std::string functionName, std::function<void(const AnimationEvent&)> handler) {
    for (auto& [name, h] : animationEvents_)
        if (name == functionName) {
            // One name has one handler: binding again replaces the old one. Binding an empty
            // function makes HandlesAnimationEvent answer false for that name.
            h = std::move(handler);
            return;
        }
    animationEvents_.emplace_back(std::move(functionName), std::move(handler));
}

bool Behaviour::HandlesAnimationEvent(const std::string& functionName) const {
    for (auto& [name, h] : animationEvents_)
        if (name == functionName && h) return true;
    return false;
}

void Behaviour::InvokeAnimationEvent(const AnimationEvent& e) {
    const std::string& fn = e.functionName;
    for (auto& [name, h] : animationEvents_)
        if (name == fn && h) {
            // Rebinding the same name would destroy the function while it runs, and binding a new
            // one may reallocate the list. The copy outlives both.
            auto handler = h;  // the handler may rebind itself
            handler(e);
            return;
        }
}

// ---- GameObject ----------------------------------------------------------------

GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), scene_(scene) {
    // The Transform goes in directly, not through AttachComponent, so it is the first component
    // and has no cloner.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // The parent's scene wins over the active one. A template parent has no scene, so this throws
    // even when a scene is active.
    Scene* scene = parent ? parent->gameObject()->scene() : Scene::Active();
    if (!scene) throw std::logic_error("There is no scene to create '" + name + "' in");
    return scene->CreateGameObject(std::move(name), parent);
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
}

GameObject* GameObject::CreateChild(std::string name) {
    if (scene_) return scene_->CreateGameObject(std::move(name), transform_);
    std::unique_ptr<GameObject> child(new GameObject(std::move(name), nullptr));
    GameObject* raw = child.get();
    // No scene links the two here, so both directions are set by hand. The transforms hold plain
    // pointers; templateChildren_ holds the ownership.
    raw->transform_->parent_ = transform_;
    transform_->children_.push_back(raw->transform_);
    templateChildren_.push_back(std::move(child));
    return raw;
}

bool GameObject::activeInHierarchy() const {
    if (!scene_) return false;
    // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
    for (const Transform* t = transform_; t != nullptr; t = t->parent_)
        if (!t->gameObject_->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    if (!scene_ || IsDestroyed()) {
        activeSelf_ = value;
        return;
    }
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    const bool now = activeInHierarchy();
    // Under an inactive parent both answers are false, so the new flag is kept but nothing is
    // woken or put to sleep.
    if (was == now) return;
    std::vector<GameObject*> objects;
    Scene::CollectActiveSubtree(this, objects);
    if (now) scene_->Activate(objects);
    else scene_->Deactivate(objects);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner, int order,
                                 bool activate) {
    Component* raw = component.get();
    // Set before Destroy below, because OnDestroyRequested reaches the scene through this pointer.
    raw->gameObject_ = this;
    raw->cloner_ = cloner;
    components_.push_back(std::move(component));
    if (scene_) ++Scene::contentsVersion_;
    // A component added to an object already destroyed is destroyed with it, and is not activated
    // further down.
    if (IsDestroyed()) Object::Destroy(raw);
    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    if (!behaviour) return;
    // Stored before Register, so the scene sees the final order.
    behaviour->order_ = order;
    if (!scene_) return;
    scene_->Register(behaviour);
    if (activate && !IsDestroyed() && activeInHierarchy()) scene_->Activate({this});
}

void GameObject::OnDestroyRequested() {
    if (scene_) scene_->QueueDestroy(this);
}

// ---- Instantiate ---------------------------------------------------------------

namespace {

GameObject* CloneInto(const GameObject& src, Scene& scene, Transform* parent, bool isRoot) {
    GameObject* dst = scene.CreateGameObject(isRoot ? src.name() + " (Clone)" : src.name(), parent);
    dst->SetTag(src.tag());
    dst->SetLayer(src.layer());
    Transform* t = dst->transform();
    // Local values are copied after parenting, so the clone sits relative to its new parent as the
    // source did to its own.
    t->SetLocalPosition(src.transform()->localPosition());
    t->SetLocalRotation(src.transform()->localRotation());
    t->SetLocalScale(src.transform()->localScale());
    return dst;
}

}  // namespace

GameObject* detail::InstantiateImpl(const GameObject& original, Transform* parent, const glm::vec3* position,
                                    const glm::quat* rotation) {
    Scene* scene = parent ? parent->gameObject()->scene() : Scene::Active();
    if (!scene) throw std::logic_error("There is no scene to instantiate '" + original.name() + "' in");
    // Both refusals come before the first object is created, so they leave the scene unchanged.
    if (original.IsDestroyed()) throw std::invalid_argument("Cannot instantiate a destroyed object");

    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    GameObject* root = CloneInto(original, *scene, parent, true);
    // Set before the children are cloned; they carry local poses and so follow the root.
    if (position) root->transform()->SetPosition(*position);
    if (rotation) root->transform()->SetRotation(*rotation);
    pairs.emplace_back(&original, root);
    // The list grows while it is walked, level by level: each clone's children are appended and
    // reached later. Appending may reallocate, hence the index and the copied pair.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        auto [src, dst] = pairs[i];
        for (Transform* child : src->transform()->children()) {
            if (child->gameObject()->IsDestroyed()) continue;
            pairs.emplace_back(child->gameObject(), CloneInto(*child->gameObject(), *scene, dst->transform(), false));
        }
    }
    // Components are added once the whole hierarchy exists, before anything
    // is woken, so Awake sees the complete clone.
    for (auto [src, dst] : pairs) {
        // Written directly, since SetActive would notify the scene before the components exist.
        dst->activeSelf_ = src->activeSelf();
        for (auto& c : src->components()) {
            // The clone got its own Transform on creation, and CloneInto has copied the pose.
            if (dynamic_cast<const Transform*>(c.get()) || c->IsDestroyed()) continue;
            // The cloner returns null for a type that cannot be copy-constructed.
            std::unique_ptr<Component> copy = c->cloner_ ? c->cloner_(*c) : nullptr;
            if (!copy) {
                Log::Warning("Instantiate: a component of '" + src->name() + "' cannot be copied and is left out");
                continue;
            }
            const auto* b = dynamic_cast<const Behaviour*>(c.get());
            // The order comes from the source behaviour, so a later ExecutionOrder::Set does not
            // alter its clones.
            dst->AttachComponent(std::move(copy), c->cloner_, b ? b->order_ : 0, false);
        }
    }
    CloneMap map;
    // The map is filled completely first, so a component can look up an object anywhere in the
    // hierarchy.
    for (auto [src, dst] : pairs) map.Add(src, dst);
    for (auto [src, dst] : pairs)
        for (auto& c : dst->components()) c->RemapReferences(map);
    // Under an inactive parent nothing wakes now. Otherwise the active objects go in one call,
    // leaving out inactive branches.
    if (root->activeInHierarchy()) {
        std::vector<GameObject*> objects;
        for (auto [src, dst] : pairs)
            if (dst->activeInHierarchy()) objects.push_back(dst);
        scene->Activate(objects);
    }
    return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return detail::InstantiateImpl(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    return detail::InstantiateImpl(original, parent, &position, &rotation);
}

void SetActiveIfPresent(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActiveIfPresent(const Handle<GameObject>& object, bool active) { SetActiveIfPresent(object.Get(), active); }

}  // namespace engine
