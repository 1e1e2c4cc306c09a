#pragma once
// An object's place: local and world pose, parent and children in sibling
// order. Every object has exactly one (GameObject.h).
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

namespace engine {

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

}  // namespace engine
