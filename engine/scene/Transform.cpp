/*
 * Keeps a tree of transforms whose world poses are worked out lazily. A setter changes the local
 * pose and marks the whole subtree stale; the next read of a world value rebuilds it from the
 * parent's pose, climbing as far as the first ancestor that is still fresh. The matrix inverse has
 * a stale flag of its own, so it costs nothing until asked for. Hierarchy edits move a transform
 * between sibling lists, kept by the parent or, for roots, by the scene, and raise the counters
 * that report a changed order.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform::~Transform() {
    if (TransformWatcher* w = watcher_.watcher) {
        // Cleared before the call, so code reached from TransformGone finds no watcher here and is
        // not told of anything further.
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
        // World() refreshes the parent first if it is stale, so this recursion climbs until it
        // meets a fresh pose or a root.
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
    // Clearing the flag re-arms MarkWorldDirty: the next change is counted and announced again.
    worldDirty_ = false;
    inverseDirty_ = true;
}

const glm::mat4& Transform::WorldInverse() const {
    // World() has to run before the flag is tested, because a refresh inside it sets
    // inverseDirty_; testing first could return the inverse of an older pose.
    const WorldPose& pose = World();
    if (inverseDirty_) {
        world_.inverse = glm::inverse(pose.matrix);
        inverseDirty_ = false;
    }
    return world_.inverse;
}

void Transform::MarkWorldDirty() {
    if (worldDirty_) return;
    // Set before the watcher runs, so a watcher that reads this pose inside WorldChanged gets the
    // new one and leaves the transform ready to report the next change.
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
    // Under a parent at (10,0,0) with scale 2 and no rotation, world (12,0,0) is stored as local
    // (1,0,0).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    MarkWorldDirty();
}

void Transform::SetRotation(const glm::quat& world) {
    // World rotation is parent * local, so the parent's inverse must be applied from the left.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
    MarkWorldDirty();
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // Closer than a millionth of a unit there is no usable direction, and normalizing would divide
    // by almost zero.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // When the view direction runs along the up vector their cross product vanishes and leaves the
    // roll undefined. Y steps in, or Z if the direction itself is near vertical: looking straight
    // up with up (0,1,0) uses Z.
    if (glm::length(glm::cross(dir, up)) < 1e-6f) up = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(dir, up));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as its own child here; SetParent relies on that to refuse itself as parent.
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

// Each level takes the first live child of that name and does not back up: with two children "a"
// of which only the second has a "b", "a/b" gives null.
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
    // -1 means the list that should hold this transform does not.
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
    ++Scene::contentsVersion_;
    list->erase(it);
    const int size = static_cast<int>(list->size());
    // The index counts positions after removal: moving A to 1 in [A,B,C] gives [B,A,C]. Negative
    // or too large means last, which SetAsLastSibling uses.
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
    // The world pose is read before relinking; afterwards the same calls would answer relative to
    // the new parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();

    ++HierarchyVersion();
    ++Scene::contentsVersion_;
    std::vector<Transform*>& oldList = parent_ ? parent_->children_ : scene->roots_;
    std::erase(oldList, this);
    parent_ = newParent;
    (newParent ? newParent->children_ : scene->roots_).push_back(this);
    MarkWorldDirty();

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // The scale is divided axis by axis: world 6 under a parent scale of 2 becomes local 3. An
        // axis the parent scales to 0 cannot be divided, so it takes the world value.
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.f);
        for (int i = 0; i < 3; ++i)
            localScale_[i] = parentScale[i] != 0.f ? worldScale[i] / parentScale[i] : worldScale[i];
        MarkWorldDirty();
    }

    // Active state depends on the ancestors, so it is compared once the move and the pose are
    // settled; Activate or Deactivate then finds the object in its new place.
    const bool nowActive = go->activeInHierarchy();
    if (wasActive != nowActive && !go->IsDestroyed()) {
        std::vector<GameObject*> objects;
        Scene::CollectActiveSubtree(go, objects);
        if (nowActive) scene->Activate(objects);
        else scene->Deactivate(objects);
    }
    return true;
}

}  // namespace engine
