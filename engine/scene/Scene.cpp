/*
 * Owns the game objects of a scene and takes their behaviours from Awake through OnEnable, Start
 * and the per-frame calls to OnDisable and OnDestroy. New behaviours wait in a side list and are
 * merged into the script-ordered list between passes, so a running pass never sees that list grow.
 * Flags on each behaviour record which calls it has had, which keeps calls paired and unrepeated.
 * Destruction is queued and carried out by ProcessDestroyed, which drops raw pointers from the
 * lists before the objects are freed. User code runs through Call, so an exception in one
 * behaviour does not stop the rest.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/FrameStep.h"

namespace engine {
namespace {

Scene*& ActiveScene() {
    static Scene* active = nullptr;
    return active;
}

// Marks a pass over the behaviour lists as running for as long as it is in scope, also when the
// pass is left by an exception. It counts instead of using a flag, so a pass started inside
// another does not end the outer one's protection.
struct Iterating {
    int& depth;
    explicit Iterating(int& d) : depth(d) { ++depth; }
    ~Iterating() { --depth; }
};

// Equal orders compare as not less, which lets MergeAdded's upper_bound put a newcomer behind
// those already there.
bool ScriptOrderLess(const Behaviour* a, const Behaviour* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return false;
}

}  // namespace

// A new scene becomes the active one at once and remembers which scene it replaced.
Scene::Scene(std::string name) : name_(std::move(name)), previousActive_(ActiveScene()) { ActiveScene() = this; }

Scene::~Scene() {
    // Runs while the active scene is still unchanged, so OnDestroy handlers that ask for it can
    // still reach this one.
    Clear();
    // If another scene has been made active meanwhile, that choice is left alone.
    if (ActiveScene() == this) ActiveScene() = previousActive_;
}

Scene* Scene::Active() { return ActiveScene(); }
void Scene::SetActive() { ActiveScene() = this; }

// Whatever `f` throws ends here. The loops below rely on this to reach the next behaviour after a
// failure.
template <class F>
void Scene::Call(Behaviour* b, const char* what, F&& f) {
    try {
        f();
    } catch (...) {
        ReportBehaviourException(this, what, b->gameObject(), std::current_exception());
    }
}

void Scene::ReportBehaviourException(Scene* scene, const char* what, const GameObject* object,
                                     const std::exception_ptr& error) {
    std::string message = "unknown error";
    try {
        // Rethrowing is the way to get at the type inside an exception_ptr. Anything not derived
        // from std::exception keeps the text "unknown error".
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    Log::Error(std::string("Exception in ") + what + " of '" + (object ? object->name() : std::string()) +
               "': " + message);
    // The scene may be null, in which case the error is just logged.
    if (scene && scene->onBehaviourException) scene->onBehaviourException(error);
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    // Checked before anything is created, so a failed call leaves the scene unchanged. A link
    // across scenes would let one scene free objects that another still owns.
    if (parent && parent->gameObject()->scene_ != this)
        throw std::invalid_argument("The parent of '" + name + "' is not in this scene");
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), this));
    GameObject* raw = object.get();
    AddObject(std::move(object), parent);
    return raw;
}

void Scene::AddObject(std::unique_ptr<GameObject> object, Transform* parent) {
    // Makes lookups such as SceneLookup walk the scene again.
    ++contentsVersion_;
    GameObject* raw = object.get();
    // The object's position in objects_, which lets DestroyNow remove it without a search. It must
    // be kept right whenever objects_ is rearranged.
    raw->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
    } else {
        roots_.push_back(raw->transform_);
    }
}

// Walks depth first with its own stack. Siblings are pushed in reverse so the first one is popped
// first: for roots A (with child C) and B the order is A, C, B. Inactive objects are found too,
// and a dying object is passed over though its children are still visited.
GameObject* Scene::Find(const std::string& name) const {
    std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (Object::IsAlive(t->gameObject()) && t->gameObject()->name() == name) return t->gameObject();
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

// Appends to `out` and uses it as the queue of its own breadth-first walk, so a parent comes
// before its children. The loop goes by index because push_back may move the vector's storage.
void Scene::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    const std::size_t start = out.size();
    out.push_back(root);
    for (std::size_t i = start; i < out.size(); ++i)
        for (Transform* c : out[i]->transform_->children_) out.push_back(c->gameObject_);
}

// The root is taken whatever its own flag says. An inactive child cuts off its whole branch, even
// if objects below it are marked active.
void Scene::CollectActiveSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* c : root->transform_->children_)
        if (c->gameObject_->activeSelf_) CollectActiveSubtree(c->gameObject_, out);
}

// The sequence number records the order of joining and breaks ties between equal script orders.
// Frame-stepped behaviours enter stepped_ directly, since RunFrameSteps fixes its count up front
// and tolerates appends.
void Scene::Register(Behaviour* b) {
    b->sequence_ = nextSequence_++;
    added_.push_back(b);
    if (auto* stepped = dynamic_cast<FrameStepped*>(b)) stepped_.push_back({b, stepped});
}

void Scene::MergeAdded() {
    // Inserting during a pass would shift the positions it walks by index, so one behaviour could
    // be called twice. The newcomers stay queued until a later step.
    if (added_.empty() || iterating_ > 0) return;
    for (Behaviour* b : added_) {
        if (b->IsDestroyed()) continue;
        // Keeps the list sorted by insertion: with orders 0, 0, 10, a new behaviour of order 0
        // goes to index 2, after its equals and before the 10.
        auto at = std::upper_bound(behaviours_.begin(), behaviours_.end(), b, ScriptOrderLess);
        behaviours_.insert(at, b);
    }
    added_.clear();
}

// Two rounds over one sorted list, so each Awake has run before the first OnEnable and a handler
// there can count on its neighbours being awake.
void Scene::Activate(const std::vector<GameObject*>& objects) {
    std::vector<Behaviour*> list;
    for (GameObject* o : objects) {
        if (o->IsDestroyed()) continue;
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroyed()) list.push_back(b);
    }
    std::stable_sort(list.begin(), list.end(), [](const Behaviour* a, const Behaviour* b) {
        if (a->order_ != b->order_) return a->order_ < b->order_;
        return a->sequence_ < b->sequence_;
    });
    for (Behaviour* b : list) {
        // Tested right before the call, because an earlier Awake in this round may have destroyed
        // or deactivated this behaviour.
        if (b->awoken_ || b->IsDestroyed() || !b->gameObject_->activeInHierarchy()) continue;
        // Set before the call, so a nested activation does not run Awake again and an Awake that
        // throws is not repeated.
        b->awoken_ = true;
        Call(b, "Awake", [b] { b->Awake(); });
    }
    for (Behaviour* b : list)
        if (b->enabled_ && b->awoken_ && !b->IsDestroyed() && b->gameObject_->activeInHierarchy()) EnableBehaviour(b);
}

// Needs no test of its own for behaviours that were never enabled, as DisableBehaviour ignores
// them.
void Scene::Deactivate(const std::vector<GameObject*>& objects) {
    std::vector<Behaviour*> list;
    for (GameObject* o : objects)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
    std::stable_sort(list.begin(), list.end(), [](const Behaviour* a, const Behaviour* b) {
        if (a->order_ != b->order_) return a->order_ < b->order_;
        return a->sequence_ < b->sequence_;
    });
    for (Behaviour* b : list) DisableBehaviour(b);
}

// enableCalled_ means OnEnable has been called without a matching OnDisable yet. It keeps the two
// in pairs however often activation is asked for.
void Scene::EnableBehaviour(Behaviour* b) {
    if (b->enableCalled_) return;
    b->enableCalled_ = true;
    if (!b->started_ && !b->startQueued_) {
        // Guards against a second entry in toStart_ when a behaviour is switched off and on again
        // before its Start.
        b->startQueued_ = true;
        toStart_.push_back(b);
    }
    Call(b, "OnEnable", [b] { b->OnEnable(); });
}

// The single-behaviour counterpart of Activate. Awake runs even for a disabled behaviour; the
// conditions for OnEnable are read afterwards, since Awake may have changed them.
void Scene::ActivateBehaviour(Behaviour* b) {
    if (!b->awoken_) {
        b->awoken_ = true;
        Call(b, "Awake", [b] { b->Awake(); });
    }
    if (b->enabled_ && !b->IsDestroyed() && b->gameObject_->activeInHierarchy()) EnableBehaviour(b);
}

void Scene::DisableBehaviour(Behaviour* b) {
    if (!b->enableCalled_) return;
    b->enableCalled_ = false;
    Call(b, "OnDisable", [b] { b->OnDisable(); });
}

// A behaviour needs to pass through here before the update steps call it, as they skip those
// without started_.
void Scene::RunStarts() {
    MergeAdded();
    // Starts may enable more behaviours; those start in the same pass.
    while (!toStart_.empty()) {
        std::vector<Behaviour*> batch;
        // Takes the queue away before calling anything, so a Start that enables others appends to
        // a fresh toStart_ and not to the vector being walked.
        batch.swap(toStart_);
        std::stable_sort(batch.begin(), batch.end(), [](const Behaviour* a, const Behaviour* b) {
            if (a->order_ != b->order_) return a->order_ < b->order_;
            return a->sequence_ < b->sequence_;
        });
        for (Behaviour* b : batch) {
            // Cleared even when the behaviour is skipped below. One that was disabled before its
            // Start leaves the queue here and can be queued again by its next OnEnable.
            b->startQueued_ = false;
            if (b->started_ || b->IsDestroyed() || !b->enableCalled_) continue;
            b->started_ = true;
            Call(b, "Start", [b] { b->Start(); });
        }
    }
}

// The guard comes after MergeAdded because merging is refused while a pass is running. Behaviours
// added by a handler wait for a later step.
void Scene::RunFixedUpdate() {
    MergeAdded();
    Iterating guard(iterating_);
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->enableCalled_ && !b->IsDestroyed()) Call(b, "FixedUpdate", [b] { b->FixedUpdate(); });
    }
}

void Scene::RunUpdate() {
    MergeAdded();
    Iterating guard(iterating_);
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // The flags are read just before each call, so a behaviour disabled or destroyed by an
        // earlier Update in this pass is already skipped.
        if (b->started_ && b->enableCalled_ && !b->IsDestroyed()) Call(b, "Update", [b] { b->Update(); });
    }
}

// Goes in the order of joining, not script order, and does not ask for started_, so a behaviour
// can be stepped before its Start has run.
void Scene::RunFrameSteps(float deltaTime) {
    Iterating guard(iterating_);
    for (std::size_t i = 0, n = stepped_.size(); i < n; ++i) {
        Behaviour* a = stepped_[i].behaviour;
        FrameStepped* step = stepped_[i].step;
        if (!a->enableCalled_ || a->IsDestroyed()) continue;
        Call(a, "animation", [step, deltaTime] { step->StepFrame(deltaTime); });
        GameObject* object = a->gameObject();
        if (!object) continue;
        // By index: a handler may add components to the object.
        for (std::size_t c = 0; c < object->components().size(); ++c) {
            auto* b = dynamic_cast<Behaviour*>(object->components()[c].get());
            // The stepped behaviour is left out: OnAnimatorMove tells the others on the same
            // object that the step has been made.
            if (!b || b == a || !b->enableCalled_ || b->IsDestroyed()) continue;
            Call(b, "OnAnimatorMove", [b] { b->OnAnimatorMove(); });
        }
    }
}

void Scene::RunLateUpdate() {
    // Merges again, so behaviours created during Update are in the list, though they are passed
    // over until RunStarts has started them.
    MergeAdded();
    Iterating guard(iterating_);
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->enableCalled_ && !b->IsDestroyed()) Call(b, "LateUpdate", [b] { b->LateUpdate(); });
    }
}

// Reaches behaviours that are enabled but not yet started, unlike the update steps. The pause and
// quit broadcasts follow the same rule.
void Scene::BroadcastFocus(bool focused) {
    MergeAdded();
    Iterating guard(iterating_);
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->enableCalled_ && !b->IsDestroyed())
            Call(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    }
}

void Scene::BroadcastPause(bool paused) {
    MergeAdded();
    Iterating guard(iterating_);
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->enableCalled_ && !b->IsDestroyed())
            Call(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    }
}

void Scene::BroadcastQuit() {
    MergeAdded();
    Iterating guard(iterating_);
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->enableCalled_ && !b->IsDestroyed()) Call(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    }
}

namespace {
// Collects handles first and calls afterwards, because a handler may add or remove components of
// the object being walked. Whether a behaviour is enabled is decided at collection; a handle whose
// behaviour has been destroyed since yields null and is skipped.
template <class F>
void ForEachEnabled(GameObject* target, F&& f) {
    if (!Object::IsAlive(target)) return;
    std::vector<Handle<Behaviour>> list;
    for (auto& c : target->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) list.emplace_back(b);
    for (auto& h : list)
        if (Behaviour* b = h.Get()) f(b);
}
}  // namespace

void Scene::SendTrigger(GameObject* target, ContactPhase phase, Component& other) {
    ForEachEnabled(target, [&](Behaviour* b) {
        // One Call per behaviour, so an exception in one handler still lets the others hear of the
        // contact.
        Call(b, "trigger", [&] {
            switch (phase) {
                case ContactPhase::Enter: b->OnTriggerEnter(other); break;
                case ContactPhase::Stay: b->OnTriggerStay(other); break;
                case ContactPhase::Exit: b->OnTriggerExit(other); break;
            }
        });
    });
}

void Scene::SendCollision(GameObject* target, ContactPhase phase, const Collision& collision) {
    ForEachEnabled(target, [&](Behaviour* b) {
        Call(b, "collision", [&] {
            switch (phase) {
                case ContactPhase::Enter: b->OnCollisionEnter(collision); break;
                case ContactPhase::Stay: b->OnCollisionStay(collision); break;
                case ContactPhase::Exit: b->OnCollisionExit(collision); break;
            }
        });
    });
}

void Scene::SendTrigger2D(GameObject* target, ContactPhase phase, Collider2D& other) {
    ForEachEnabled(target, [&](Behaviour* b) {
        Call(b, "trigger", [&] {
            switch (phase) {
                case ContactPhase::Enter: b->OnTriggerEnter2D(other); break;
                case ContactPhase::Stay: b->OnTriggerStay2D(other); break;
                case ContactPhase::Exit: b->OnTriggerExit2D(other); break;
            }
        });
    });
}

void Scene::SendCollision2D(GameObject* target, ContactPhase phase, const Collision2D& collision) {
    ForEachEnabled(target, [&](Behaviour* b) {
        Call(b, "collision", [&] {
            switch (phase) {
                case ContactPhase::Enter: b->OnCollisionEnter2D(collision); break;
                case ContactPhase::Stay: b->OnCollisionStay2D(collision); break;
                case ContactPhase::Exit: b->OnCollisionExit2D(collision); break;
            }
        });
    });
}

// Marks at once but frees later. The marks make the subtree count as dead for the rest of the
// frame, while its memory stays valid for code that is still running on it.
void Scene::QueueDestroy(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The whole subtree counts as missing from now on.
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        for (GameObject* o : subtree) {
            o->MarkDestroyRequested();
            for (auto& c : o->components_) c->MarkDestroyRequested();
        }
    }
    // The queue gets just the object asked for, as DestroyNow collects the descendants again. It
    // holds handles because an entry may be freed along with a parent before its turn.
    destroyQueue_.emplace_back(object);
}

void Scene::ProcessDestroyed() {
    while (!destroyQueue_.empty()) {
        std::vector<Handle<Object>> batch;
        // Requests made by OnDisable or OnDestroy land in a new queue, which the outer loop
        // handles in this same call.
        batch.swap(destroyQueue_);
        for (auto& h : batch) {
            Object* o = h.GetEvenIfDestroyed();  // null once freed with its parent
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
        }
    }
    SweepDestroyed();
}

// Reads the destroyed flag through the raw pointers, so it has to run before the marked behaviours
// are freed.
void Scene::SweepDestroyed() {
    auto gone = [](Behaviour* b) { return b->IsDestroyed(); };
    std::erase_if(behaviours_, gone);
    std::erase_if(added_, gone);
    std::erase_if(toStart_, gone);
    std::erase_if(stepped_, [](const Stepped& s) { return s.behaviour->IsDestroyed(); });
}

// Removes one behaviour by address, whether or not it is marked as destroyed.
void Scene::Unregister(Behaviour* b) {
    std::erase(behaviours_, b);
    std::erase(added_, b);
    std::erase(toStart_, b);
    std::erase_if(stepped_, [b](const Stepped& s) { return s.behaviour == b; });
}

// The order matters: OnDisable for the whole subtree, then OnDestroy, then removal from the lists,
// unlinking from the tree and finally freeing. Handlers therefore run while the hierarchy is still
// whole.
void Scene::DestroyNow(GameObject* root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // Handles, since a handler may free one of these behaviours before the loops below reach it.
    std::vector<Handle<Behaviour>> behaviours;
    for (GameObject* o : subtree)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    for (auto& h : behaviours)
        if (Behaviour* b = h.GetEvenIfDestroyed()) DisableBehaviour(b);
    for (auto& h : behaviours) {
        Behaviour* b = h.GetEvenIfDestroyed();
        // A behaviour that never had Awake gets no OnDestroy either, and destroyCalled_ keeps a
        // repeated destruction from calling it twice.
        if (!b || !b->awoken_ || b->destroyCalled_) continue;
        b->destroyCalled_ = true;
        Call(b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    // OnDestroy may have re-parented or created children; take the subtree again.
    subtree.clear();
    CollectSubtree(root, subtree);
    for (GameObject* o : subtree)
        for (auto& c : o->components_) c->MarkDestroyRequested();
    // One sweep drops every behaviour marked for destruction from the lists
    // before any is freed (later OnDestroy calls may walk the lists).
    SweepDestroyed();
    Transform* t = root->transform_;
    // Unlinking the root is enough, because its descendants are freed along with it.
    std::erase(t->parent_ ? t->parent_->children_ : roots_, t);
    t->parent_ = nullptr;
    t->MarkWorldDirty();
    for (GameObject* o : subtree) {
        // Read afresh for each object, as an earlier round may have moved this one to another
        // slot.
        const std::size_t index = o->sceneIndex_;
        std::unique_ptr<GameObject> owned = std::move(objects_[index]);
        // Fills the gap with the last object: removing index 1 of 5 moves the object at 4 into
        // slot 1 and sets its sceneIndex_ to 1. If the removed object is itself the last, its slot
        // is already empty and following it would dereference null.
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->sceneIndex_ = index;
        }
        objects_.pop_back();
        owned->MarkDestroyRequested();
        // `owned` frees the object here; its children are freed in this loop too.
    }
}

void Scene::DestroyComponentNow(Component* component) {
    GameObject* go = component->gameObject_;
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        DisableBehaviour(b);
        if (b->awoken_ && !b->destroyCalled_) {
            b->destroyCalled_ = true;
            Call(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
        // Has to come before the erase below, which frees the behaviour and would leave dangling
        // pointers in the lists.
        Unregister(b);
    }
    // Searched after the handlers have run, because they may have added or removed components and
    // so invalidated an earlier iterator.
    auto it = std::find_if(go->components_.begin(), go->components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it != go->components_.end()) go->components_.erase(it);
}

void Scene::Clear() {
    // An OnDestroy that calls Clear again returns here, leaving the outer call to finish.
    if (clearing_) return;
    clearing_ = true;
    // OnDestroy may create objects; give up after a few rounds of that.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        // A copy, as destroying a root takes it out of roots_.
        std::vector<Transform*> roots = roots_;
        for (Transform* r : roots) Object::Destroy(r->gameObject_);
        ProcessDestroyed();
    }
    // Whatever is left goes without calls.
    behaviours_.clear();
    added_.clear();
    toStart_.clear();
    stepped_.clear();
    roots_.clear();
    // Frees the remaining objects after the lists of raw pointers to them have been emptied.
    objects_.clear();
    destroyQueue_.clear();
    // The scene is empty but usable again, so new objects can be created in it.
    clearing_ = false;
}

}  // namespace engine
