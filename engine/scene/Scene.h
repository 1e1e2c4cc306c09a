#pragma once
// The scene: owner of every scene object, keeper of the behaviours in script
// order, and of the queue of destructions carried out at the end of a frame.
// The frame driver calls its steps; one scene is active at a time.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace engine {

class FrameStepped;

class Scene {
public:
    explicit Scene(std::string name = "Scene");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Active();
    // Makes this the scene that new objects and clones go to.
    void SetActive();

    const std::string& name() const { return name_; }
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    const std::vector<Transform*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    // First live scene object with that name (roots first, depth first).
    GameObject* Find(const std::string& name) const;
    // Grows whenever an object or a component joins any scene, or a
    // transform changes parent or sibling order. A search of a scene kept
    // from an earlier value still finds the same, but for what was destroyed
    // or changed activity since (which the objects found can tell).
    static unsigned long long contentsVersion() { return contentsVersion_; }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (Transform* root : roots_) root->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
    }

    // ---- steps, called by the frame driver --------------------------------
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    // The frame-stepped behaviours (scene/FrameStep.h): the animators.
    void RunFrameSteps(float deltaTime);
    void RunLateUpdate();
    // Carries out the destructions asked for so far (and the ones that
    // OnDestroy asks for while they run).
    void ProcessDestroyed();
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    // Calls the trigger or collision handler of every enabled behaviour of
    // `target` (in component order). Missing targets are skipped.
    void SendTrigger(GameObject* target, ContactPhase phase, Component& other);
    void SendCollision(GameObject* target, ContactPhase phase, const Collision& collision);
    void SendTrigger2D(GameObject* target, ContactPhase phase, Collider2D& other);
    void SendCollision2D(GameObject* target, ContactPhase phase, const Collision2D& collision);
    // Destroys every object now (OnDisable and OnDestroy are called).
    void Clear();

    // An exception out of a behaviour's call is logged and the other
    // behaviours carry on; this hook sees it too (tests, crash reports).
    std::function<void(const std::exception_ptr&)> onBehaviourException;
    // Logs the exception `error` out of `what` of `object` ("Exception in
    // <what> of '<name>': <message>") and hands it to the hook of `scene`
    // when there is one.
    static void ReportBehaviourException(Scene* scene, const char* what, const GameObject* object,
                                         const std::exception_ptr& error);

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class Component;
    friend GameObject* detail::InstantiateImpl(const GameObject&, Transform*, const glm::vec3*, const glm::quat*);

    template <class F>
    void Call(Behaviour* b, const char* what, F&& f);
    void AddObject(std::unique_ptr<GameObject> object, Transform* parent);
    void Register(Behaviour* behaviour);
    void MergeAdded();
    // Brings the behaviours of `objects` to life: Awake for all, then OnEnable.
    void Activate(const std::vector<GameObject*>& objects);
    void Deactivate(const std::vector<GameObject*>& objects);
    void EnableBehaviour(Behaviour* b);
    // Awake if needed, then OnEnable (the behaviour's object is active).
    void ActivateBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void QueueDestroy(Object* object);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void Unregister(Behaviour* b);
    void SweepDestroyed();
    static void CollectSubtree(GameObject* root, std::vector<GameObject*>& out);
    // The object and the descendants reached through active objects only.
    static void CollectActiveSubtree(GameObject* root, std::vector<GameObject*>& out);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Behaviour*> behaviours_;  // script order
    std::vector<Behaviour*> added_;       // merged before the next step
    std::vector<Behaviour*> toStart_;
    struct Stepped {
        Behaviour* behaviour;
        FrameStepped* step;
    };
    std::vector<Stepped> stepped_;  // in the order they were added
    std::vector<Handle<Object>> destroyQueue_;
    unsigned long long nextSequence_ = 0;
    bool clearing_ = false;
    int iterating_ = 0;  // behaviours added meanwhile wait for the next step
    Scene* previousActive_ = nullptr;
    static inline unsigned long long contentsVersion_ = 0;
};

}  // namespace engine
