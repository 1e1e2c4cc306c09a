#pragma once
// Base of every engine object (scene objects, components, assets). An object
// has an instance id unique in the process and a name. Destruction is asked
// for with Destroy and carried out at the end of the frame; from the moment it
// is asked for, the object counts as missing: handles read null and its
// destroy token is cancelled, so nothing starts new work on it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/Fwd.h"
#include "engine/base/Cancellation.h"

namespace engine {

namespace detail {
// Outlives the object so that handles can tell it is gone.
struct ObjectLife {
    Object* object = nullptr;
    bool destroyRequested = false;
};
}  // namespace detail

class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: fresh id, fresh life, same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // True once destruction was asked for (or done).
    bool IsDestroyed() const { return life_->destroyRequested; }

    // Cancelled when destruction is asked for. Coroutines that are members of
    // this object bind to it by themselves.
    CancellationToken DestroyCancellationToken() const;

    // Asks for destruction at the end of the frame. Destroying a missing
    // object does nothing.
    static void Destroy(Object* object);

    // The "missing" test: null, or destruction asked for.
    static bool IsAlive(const Object* object) { return object != nullptr && !object->IsDestroyed(); }

protected:
    // Called once when destruction is asked for; scene objects and
    // components queue themselves for the end of the frame.
    virtual void OnDestroyRequested() {}
    // False for objects that cannot be destroyed on their own (a Transform
    // goes with its object); Destroy then does nothing.
    virtual bool AcceptsDestroy() const { return true; }

private:
    template <class T>
    friend class Handle;
    friend class Scene;
    void MarkDestroyRequested();

    int instanceId_;
    std::string name_;
    std::shared_ptr<detail::ObjectLife> life_;
    mutable std::unique_ptr<CancellationTokenSource> destroyToken_;
};

// A weak reference to an engine object that reads null once the object is
// destroyed (or its destruction was asked for).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), life_(object ? object->life_ : nullptr) {}  // NOLINT: implicit on purpose
    template <class U>
    Handle(const Handle<U>& other) : object_(other.object_), life_(other.life_) {}  // NOLINT

    T* Get() const { return life_ && !life_->destroyRequested && life_->object ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The object may still be in memory (destroy requested); null when freed.
    T* GetEvenIfDestroyed() const { return life_ && life_->object ? object_ : nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    friend class Handle;
    T* object_ = nullptr;
    std::shared_ptr<detail::ObjectLife> life_;
};

}  // namespace engine
