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

// ---- CloneMap ------------------------------------------------------------------

GameObject* CloneMap::Map(GameObject* original) const {
    for (auto& [from, to] : pairs_)
        if (from == original) return to;
    return original;
}

Component* CloneMap::MapComponent(Component* original) const {
    const GameObject* owner = original->gameObject();
    GameObject* copy = Map(const_cast<GameObject*>(owner));
    if (!owner || copy == owner) return original;
    if (dynamic_cast<Transform*>(original)) return copy->transform();
    // The same type at the same place among that type's components.
    std::size_t sameType = 0;
    for (auto& c : owner->components()) {
        const Component* item = c.get();
        if (item == original) break;
        if (typeid(*item) == typeid(*original)) ++sameType;
    }
    for (auto& c : copy->components()) {
        Component* item = c.get();
        if (typeid(*item) == typeid(*original) && sameType-- == 0) return item;
    }
    return nullptr;
}

// ---- Component -----------------------------------------------------------------

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::OnDestroyRequested() {
    if (gameObject_ && gameObject_->scene_) gameObject_->scene_->QueueDestroy(this);
}

// ---- Transform -----------------------------------------------------------------

Transform::~Transform() {
    if (TransformWatcher* w = watcher_.watcher) {
        watcher_.watcher = nullptr;
        w->TransformGone(*this);
    }
}

bool Transform::AcceptsDestroy() const {
    Log::Error("A Transform cannot be destroyed on its own; destroy its object instead");
    return false;
}

void Transform::RefreshWorld() const {
    // The same sums the pose had when each read walked the parents, so the
    // kept pose is exactly the one a walk would give.
    const glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.f), localScale_);
    if (parent_) {
        const WorldPose& above = parent_->World();
        world_.matrix = above.matrix * local;
        world_.position = glm::vec3(above.matrix * glm::vec4(localPosition_, 1.f));
        world_.rotation = above.rotation * localRotation_;
        world_.scale = above.scale * localScale_;
    } else {
        world_.matrix = local;
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    worldDirty_ = false;
    inverseDirty_ = true;
}

const glm::mat4& Transform::WorldInverse() const {
    const WorldPose& pose = World();
    if (inverseDirty_) {
        world_.inverse = glm::inverse(pose.matrix);
        inverseDirty_ = false;
    }
    return world_.inverse;
}

void Transform::MarkWorldDirty() {
    if (worldDirty_) return;
    worldDirty_ = true;
    ++worldVersion_;
    if (watcher_.watcher) watcher_.watcher->WorldChanged(*this);
    for (Transform* child : children_) child->MarkWorldDirty();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(World().matrix * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldInverse() * glm::vec4(world, 1.f));
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    MarkWorldDirty();
}

void Transform::SetRotation(const glm::quat& world) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
    MarkWorldDirty();
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    if (glm::length(glm::cross(dir, up)) < 1e-6f) up = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(dir, up));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child index out of range");
    return children_[static_cast<std::size_t>(index)];
}

namespace {
unsigned long long& HierarchyVersion() {
    static unsigned long long version = 0;
    return version;
}
}  // namespace

unsigned long long Transform::hierarchyVersion() { return HierarchyVersion(); }

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (Object::IsAlive(c->gameObject()) && c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next || slash == std::string::npos) return next;
        current = next;
        start = slash + 1;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    if (parent_) list = &parent_->children_;
    else if (gameObject()->scene_) list = &gameObject()->scene_->roots_;
    else return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? -1 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* list = nullptr;
    if (parent_) list = &parent_->children_;
    else if (gameObject()->scene_) list = &gameObject()->scene_->roots_;
    else return;
    auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end()) return;
    ++HierarchyVersion();
    list->erase(it);
    const int size = static_cast<int>(list->size());
    if (index < 0 || index > size) index = size;
    list->insert(list->begin() + index, this);
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (newParent == parent_) return true;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent refused: '" + go->name() + "' cannot become a child of itself or of its own child");
        return false;
    }
    if (go->isTemplate() || (newParent && newParent->gameObject()->scene_ != go->scene_)) {
        Log::Error("SetParent refused: '" + go->name() + "' and its new parent are not in the same scene");
        return false;
    }
    Scene* scene = go->scene_;
    const bool wasActive = go->activeInHierarchy();
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();

    ++HierarchyVersion();
    std::vector<Transform*>& oldList = parent_ ? parent_->children_ : scene->roots_;
    std::erase(oldList, this);
    parent_ = newParent;
    (newParent ? newParent->children_ : scene->roots_).push_back(this);
    MarkWorldDirty();

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.f);
        for (int i = 0; i < 3; ++i)
            localScale_[i] = parentScale[i] != 0.f ? worldScale[i] / parentScale[i] : worldScale[i];
        MarkWorldDirty();
    }

    const bool nowActive = go->activeInHierarchy();
    if (wasActive != nowActive && !go->IsDestroyed()) {
        std::vector<GameObject*> objects;
        Scene::CollectActiveSubtree(go, objects);
        if (nowActive) scene->Activate(objects);
        else scene->Deactivate(objects);
    }
    return true;
}

// ---- Behaviour -----------------------------------------------------------------

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    GameObject* go = gameObject();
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
            auto handler = h;  // the handler may rebind itself
            handler(e);
            return;
        }
}

// ---- GameObject ----------------------------------------------------------------

GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), scene_(scene) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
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
    raw->transform_->parent_ = transform_;
    transform_->children_.push_back(raw->transform_);
    templateChildren_.push_back(std::move(child));
    return raw;
}

bool GameObject::activeInHierarchy() const {
    if (!scene_) return false;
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
    if (was == now) return;
    std::vector<GameObject*> objects;
    Scene::CollectActiveSubtree(this, objects);
    if (now) scene_->Activate(objects);
    else scene_->Deactivate(objects);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner, int order,
                                 bool activate) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->cloner_ = cloner;
    components_.push_back(std::move(component));
    if (IsDestroyed()) Object::Destroy(raw);
    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    if (!behaviour) return;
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
    if (original.IsDestroyed()) throw std::invalid_argument("Cannot instantiate a destroyed object");

    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    GameObject* root = CloneInto(original, *scene, parent, true);
    if (position) root->transform()->SetPosition(*position);
    if (rotation) root->transform()->SetRotation(*rotation);
    pairs.emplace_back(&original, root);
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
        dst->activeSelf_ = src->activeSelf();
        for (auto& c : src->components()) {
            if (dynamic_cast<const Transform*>(c.get()) || c->IsDestroyed()) continue;
            std::unique_ptr<Component> copy = c->cloner_ ? c->cloner_(*c) : nullptr;
            if (!copy) {
                Log::Warning("Instantiate: a component of '" + src->name() + "' cannot be copied and is left out");
                continue;
            }
            const auto* b = dynamic_cast<const Behaviour*>(c.get());
            dst->AttachComponent(std::move(copy), c->cloner_, b ? b->order_ : 0, false);
        }
    }
    CloneMap map;
    for (auto [src, dst] : pairs) map.Add(src, dst);
    for (auto [src, dst] : pairs)
        for (auto& c : dst->components()) c->RemapReferences(map);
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
