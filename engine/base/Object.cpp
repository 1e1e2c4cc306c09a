/*
 * Gives each engine object an instance id and a shared life record that handles go on reading
 * after the object is freed. Destroy marks that record and cancels the destroy token, then calls
 * the object's own hook.
 */
#include "engine/base/Object.h"

#include <atomic>

namespace engine {
namespace {
int NextInstanceId() {
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Object::Object() : Object(std::string{}) {}

Object::Object(std::string name)
    : instanceId_(NextInstanceId()), name_(std::move(name)), life_(std::make_shared<detail::ObjectLife>()) {
    life_->object = this;
}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() {
    life_->object = nullptr;
    life_->destroyRequested = true;
    if (destroyToken_) destroyToken_->Cancel();
}

CancellationToken Object::DestroyCancellationToken() const {
    if (!destroyToken_) {
        destroyToken_ = std::make_unique<CancellationTokenSource>();
        // The source is made on first use, so one made after the request must start out cancelled.
        if (life_->destroyRequested) destroyToken_->Cancel();
    }
    return destroyToken_->Token();
}

void Object::MarkDestroyRequested() {
    life_->destroyRequested = true;
    if (destroyToken_) destroyToken_->Cancel();
}

void Object::Destroy(Object* object) {
    if (!IsAlive(object) || !object->AcceptsDestroy()) return;
    // Marked before the hook runs, so a Destroy called from inside the hook stops at IsAlive.
    object->MarkDestroyRequested();
    object->OnDestroyRequested();
}

}  // namespace engine
