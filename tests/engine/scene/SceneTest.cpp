/*
 * Drives an engine frame by frame and compares the life-cycle calls its behaviours receive with
 * exact expected lists. Recording behaviours append to a log reached through a global pointer,
 * which the fixture aims at its own vector while a test runs; taking the log also empties it, so a
 * check covers what happened since the last one. On this base the tests cover script order,
 * delayed destruction, cloning, re-parenting, exceptions and stepping. The transform tests keep no
 * log and check pose arithmetic, sibling order and paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/driver/Engine.h"
#include "engine/scene/FrameStep.h"
#include "engine/ui/EventSystem.h"

namespace {

using namespace engine;

// Null outside a SceneTest test, in which case Note records nothing.
std::vector<std::string>* g_calls = nullptr;

// Records every life-cycle call as "<object>.<call>".
struct Recorder : Behaviour {
    // Entries carry the object's name and not the behaviour's type, so two recorders on one object
    // leave identical entries.
    void Note(const char* what) {
        if (g_calls) g_calls->push_back(gameObject()->name() + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
// Adds nothing to Recorder; it exists as a type of its own because script order is set per type.
struct EarlyRecorder : Recorder {};
// Stepped by the scene each frame, as an animator is.
struct Stepper : Recorder, FrameStepped {
    void StepFrame(float) override { Note("Step"); }
    // Overridden so that a call wrongly delivered to the stepper itself would show up as an extra
    // entry.
    void OnAnimatorMove() override { Note("OnAnimatorMove"); }
};
struct MoveListener : Recorder {
    void OnAnimatorMove() override { Note("OnAnimatorMove"); }
};
struct LateRecorder : Recorder {};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Script orders are held statically and outlast an engine, so they are cleared before and
        // after each test.
        ExecutionOrder::Reset();
        g_calls = &calls;
    }
    void TearDown() override {
        // The engines are locals of the test bodies and are gone by now, so calls made while they
        // shut down still found a live log.
        g_calls = nullptr;
        ExecutionOrder::Reset();
    }
    // Returns the calls since the last Take and empties the log. Tests also call it just to
    // discard the calls of their setup.
    std::vector<std::string> Take() {
        auto out = calls;
        calls.clear();
        return out;
    }
    std::vector<std::string> calls;
};

TEST_F(SceneTest, LifeCycleRunsInScriptOrderOverAHierarchy) {
    // The child's two entries look alike, so the lists cannot show which of its recorders ran
    // first. What they do show is that LateRecorder at 10 comes after both, although it sits on
    // the parent and was added first.
    ExecutionOrder::Set<EarlyRecorder>(-10);
    ExecutionOrder::Set<LateRecorder>(10);
    Engine engine;
    // Equal to the frame length used below, so a frame holds one FixedUpdate.
    Time::SetFixedDeltaTime(0.02f);

    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    // Built while inactive so the three come to life together.
    root->SetActive(false);
    root->AddComponent<LateRecorder>();
    child->AddComponent<Recorder>();
    child->AddComponent<EarlyRecorder>();
    EXPECT_TRUE(Take().empty()) << "an inactive object gets no calls";

    root->SetActive(true);
    // The three are woken before the first of them is enabled; Awake and OnEnable do not alternate
    // per behaviour.
    EXPECT_EQ(Take(), (std::vector<std::string>{"child.Awake", "child.Awake", "root.Awake", "child.OnEnable",
                                                "child.OnEnable", "root.OnEnable"}));

    // Start is held back until the first frame and precedes even FixedUpdate.
    engine.RunFrame(0.02f);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"child.Start", "child.Start", "root.Start", "child.FixedUpdate",
                                        "child.FixedUpdate", "root.FixedUpdate", "child.Update", "child.Update",
                                        "root.Update", "child.LateUpdate", "child.LateUpdate", "root.LateUpdate"}));

    child->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"child.OnDisable", "child.OnDisable"}));
    engine.RunFrame(0.02f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"root.FixedUpdate", "root.Update", "root.LateUpdate"}));

    // Destroying the root takes the inactive child with it; only behaviours
    // still enabled get OnDisable, every awoken one gets OnDestroy.
    Object::Destroy(root);
    engine.RunFrame(0.02f);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"root.OnDisable", "root.OnDestroy", "child.OnDestroy", "child.OnDestroy"}));
    EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST_F(SceneTest, DisabledBehaviourIsAwokenButStartsOnlyWhenEnabled) {
    Engine engine;
    GameObject* go = GameObject::Create("go");
    // On an active object AddComponent would run Awake and OnEnable at once, before the behaviour
    // could be disabled.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    go->SetActive(true);
    // A whole frame passes while the behaviour is disabled: it has been awoken, but gets neither
    // Start nor an update.
    engine.RunFrame(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"go.Awake"}));
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"go.OnEnable"}));
    engine.RunFrame(0.01f);  // below one fixed step
    EXPECT_EQ(Take(), (std::vector<std::string>{"go.Start", "go.Update", "go.LateUpdate"}));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameButHandlesReadMissingAtOnce) {
    Engine engine;
    struct Killer : Behaviour {
        Handle<GameObject> victim;
        // Runs again in the second frame, when the victim is long freed, and then passes on
        // whatever the handle gives for a missing object.
        void Update() override { Object::Destroy(victim.Get()); }
    };
    GameObject* victim = GameObject::Create("victim");
    GameObject* victimChild = GameObject::Create("victimChild", victim->transform());
    auto* recorder = victimChild->AddComponent<Recorder>();
    GameObject* killer = GameObject::Create("killer");
    killer->AddComponent<Killer>()->victim = victim;

    // Taken before the frame, so they can be asked about both objects after the memory is gone,
    // which the raw pointers could not.
    Handle<GameObject> hVictim = victim;
    Handle<Recorder> hRecorder = recorder;
    engine.RunFrame(0.01f);  // victimChild updates first, then the killer
    EXPECT_FALSE(hVictim);
    EXPECT_FALSE(hRecorder) << "children count as missing with their parent";
    EXPECT_EQ(hVictim.GetEvenIfDestroyed(), nullptr) << "freed at the end of the frame";
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"victimChild.Awake", "victimChild.OnEnable", "victimChild.Start",
                                        "victimChild.Update", "victimChild.OnDisable", "victimChild.OnDestroy"}))
        << "no LateUpdate once destruction was asked for";
    EXPECT_EQ(engine.scene().Find("victim"), nullptr);
    EXPECT_NE(engine.scene().Find("killer"), nullptr);

    // A destroyed component goes alone; its object stays.
    GameObject* keeper = GameObject::Create("keeper");
    auto* comp = keeper->AddComponent<Recorder>();
    Take();
    Object::Destroy(comp);
    // The component is already missing to GetComponent, while its OnDisable and OnDestroy wait for
    // the end of the frame.
    EXPECT_EQ(keeper->GetComponent<Recorder>(), nullptr);
    engine.RunFrame(0.01f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"keeper.OnDisable", "keeper.OnDestroy"}));
    EXPECT_TRUE(Object::IsAlive(keeper));
    EXPECT_EQ(keeper->components().size(), 1u);  // the Transform
}

TEST_F(SceneTest, DestructionCallbacksMayWalkTheSceneAndDestroyMore) {
    Engine engine;
    struct Noisy : Behaviour {
        Handle<GameObject> alsoDestroy;
        // Does three things in the midst of the scene's destructions: walks the behaviours, asks
        // for another destruction and adds an object. Each could upset a loop that held on to
        // iterators or freed entries.
        void OnDestroy() override {
            Application::SetFocused(!Application::isFocused());  // walks every behaviour
            Object::Destroy(alsoDestroy.Get());
            GameObject::Create("born in OnDestroy")->AddComponent<Recorder>();
        }
    };
    GameObject* first = GameObject::Create("first");
    first->AddComponent<Recorder>();
    GameObject* second = GameObject::Create("second");
    GameObject* third = GameObject::Create("third");
    third->AddComponent<Recorder>();
    second->AddComponent<Noisy>()->alsoDestroy = third;
    Take();
    Object::Destroy(first);  // freed before second's OnDestroy walks the scene
    Object::Destroy(second);
    engine.RunFrame(0.01f);
    // third still gets its full frame, since its destruction is asked for only at the end. The
    // newborn is awoken and enabled at once but has no Start, because the frame's updates are
    // over.
    EXPECT_EQ(Take(), (std::vector<std::string>{"third.Start", "third.Update", "third.LateUpdate", "first.OnDisable",
                                                "first.OnDestroy", "born in OnDestroy.Awake",
                                                "born in OnDestroy.OnEnable", "third.OnDisable", "third.OnDestroy"}))
        << "what OnDestroy destroys goes in the same end of frame";
    // What remains is the object created in OnDestroy.
    EXPECT_EQ(engine.scene().objectCount(), 1u);
}

TEST_F(SceneTest, DestroyTokenFiresWhenDestructionIsAsked) {
    Engine engine;
    GameObject* go = GameObject::Create("go");
    // Held by value, so it can still be asked after the frame below has freed the object.
    CancellationToken token = go->DestroyCancellationToken();
    EXPECT_FALSE(token.IsCancellationRequested());
    Object::Destroy(go);
    EXPECT_TRUE(token.IsCancellationRequested());
    Object::Destroy(go);  // twice is harmless
    engine.RunFrame(0.01f);
    EXPECT_TRUE(token.IsCancellationRequested());
}

// value shows that data is copied to a clone. childSeenInAwake stays null on a template, which is
// not awoken, and on a clone tells whether the children were attached before Awake.
struct Counter : Behaviour {
    int value = 0;
    Transform* childSeenInAwake = nullptr;
    void Awake() override {
        if (transform()->childCount() > 0) childSeenInAwake = transform()->GetChild(0);
    }
};

// The deleted copy constructor makes this a component that cloning cannot duplicate.
struct NotCopyable : Behaviour {
    NotCopyable() = default;
    NotCopyable(const NotCopyable&) = delete;
};

TEST_F(SceneTest, InstantiateClonesATemplateHierarchy) {
    Engine engine;
    auto prefab = GameObject::CreateTemplate("Coin");
    prefab->SetTag("Pickup");
    prefab->SetLayer(3);
    prefab->transform()->SetLocalPosition({1, 2, 3});
    prefab->AddComponent<Counter>()->value = 7;
    prefab->AddComponent<NotCopyable>();
    GameObject* sparkle = prefab->CreateChild("Sparkle");
    sparkle->AddComponent<Recorder>();
    sparkle->SetActive(false);
    EXPECT_TRUE(Take().empty()) << "templates get no life-cycle calls";
    EXPECT_FALSE(prefab->activeInHierarchy());

    GameObject* parent = GameObject::Create("parent");
    // The template's local position is kept under the parent: (10, 0, 0) + (1, 2, 3) gives the
    // (11, 2, 3) expected below.
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* clone = Instantiate(*prefab, parent->transform());

    EXPECT_EQ(clone->name(), "Coin (Clone)");
    EXPECT_EQ(clone->tag(), "Pickup");
    EXPECT_EQ(clone->layer(), 3);
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    EXPECT_EQ(clone->transform()->position(), glm::vec3(11, 2, 3));
    auto* counter = clone->GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->value, 7);
    // The equal value must come from a copy and not from sharing the template's component.
    EXPECT_NE(counter, prefab->GetComponent<Counter>());
    ASSERT_EQ(clone->transform()->childCount(), 1);
    Transform* cloneChild = clone->transform()->GetChild(0);
    EXPECT_EQ(counter->childSeenInAwake, cloneChild) << "Awake sees the whole clone";
    EXPECT_EQ(cloneChild->gameObject()->name(), "Sparkle");
    EXPECT_FALSE(cloneChild->gameObject()->activeSelf());
    EXPECT_NE(cloneChild->gameObject()->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(clone->GetComponent<NotCopyable>(), nullptr) << "uncopyable components are left out";
    EXPECT_TRUE(Take().empty()) << "the inactive child is not woken";

    // The component form returns the clone's matching component.
    Counter* second = Instantiate(*prefab->GetComponent<Counter>());
    ASSERT_NE(second, nullptr);
    // Without a parent argument the clone becomes a root.
    EXPECT_EQ(second->gameObject()->transform()->parent(), nullptr);
    EXPECT_EQ(second->value, 7);

    // At a world pose.
    GameObject* placed =
        Instantiate(*prefab, glm::vec3(0, 5, 0), glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
    // The given pose replaces the template's own position: y is 5, not 5 + 2.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(placed->transform()->position(), glm::vec3(0, 5, 0), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(placed->transform()->forward(), glm::vec3(1, 0, 0), 1e-5f)));
}

// Points into its own hierarchy, and out of it, by pointer and by handle.
struct Linker : Behaviour {
    GameObject* object = nullptr;
    Transform* part = nullptr;
    Handle<Counter> counter;
    Transform* outside = nullptr;
    Handle<Counter> none;
    // Copying the members alone would leave the clone pointing into the template. Remap redirects
    // the references whose target was cloned along; a target outside the hierarchy and an empty
    // handle stay as they are.
    void RemapReferences(const CloneMap& map) override { map.Remap(object, part, counter, outside, none); }
};

TEST_F(SceneTest, AClonesReferencesIntoItsHierarchyFollowTheCloneAndOthersStay) {
    Engine engine;
    GameObject* elsewhere = GameObject::Create("elsewhere");
    auto prefab = GameObject::CreateTemplate("Door");
    GameObject* hinge = prefab->CreateChild("Hinge");
    auto* linker = prefab->AddComponent<Linker>();
    linker->object = hinge;
    linker->part = hinge->transform();
    linker->counter = hinge->AddComponent<Counter>();
    linker->outside = elsewhere->transform();

    GameObject* clone = Instantiate(*prefab);
    // Hinge is the template's one child, so its counterpart is child 0 of the clone.
    GameObject* cloneHinge = clone->transform()->GetChild(0)->gameObject();
    auto* copy = clone->GetComponent<Linker>();
    EXPECT_EQ(copy->object, cloneHinge);
    EXPECT_EQ(copy->part, cloneHinge->transform());
    EXPECT_EQ(copy->counter.Get(), cloneHinge->GetComponent<Counter>());
    EXPECT_NE(copy->counter.Get(), linker->counter.Get());
    EXPECT_EQ(copy->outside, elsewhere->transform());
    EXPECT_EQ(copy->none.Get(), nullptr);
}

TEST(TransformTest, ParentRelativeMath) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    Transform* p = parent->transform();
    Transform* c = child->transform();
    p->SetPosition({1, 0, 0});
    p->SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
    p->SetLocalScale({2, 2, 2});
    // Traced to world space: (0, 0, 1) scaled by 2 is (0, 0, 2), turned 90 degrees about Y it is
    // (2, 0, 0), and the parent's position makes it (3, 0, 0).
    c->SetLocalPosition({0, 0, 1});

    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); };
    // Local +Z of a parent turned 90 degrees about Y is world +X; scale 2.
    EXPECT_TRUE(near(c->position(), {3, 0, 0}));
    EXPECT_TRUE(near(c->forward(), {1, 0, 0}));
    EXPECT_TRUE(near(c->right(), {0, 0, -1}));
    EXPECT_TRUE(near(c->up(), {0, 1, 0}));
    EXPECT_TRUE(near(p->InverseTransformPoint(c->position()), c->localPosition()));

    // The way back: (1, 0, 4) less the parent's (1, 0, 0) is (0, 0, 4), turned back it is (-4, 0,
    // 0), and halved by the scale it is (-2, 0, 0).
    c->SetPosition({1, 0, 4});
    EXPECT_TRUE(near(c->localPosition(), {-2, 0, 0}));

    // Re-parenting keeps the world pose unless told otherwise.
    ASSERT_TRUE(c->SetParent(nullptr));
    EXPECT_TRUE(near(c->position(), {1, 0, 4}));
    // Without a parent to supply the factor 2, the child's own scale has to take it over.
    EXPECT_TRUE(near(c->lossyScale(), {2, 2, 2}));
    // With false the local numbers are kept instead. As a root they equalled the world position
    // (1, 0, 4), so the child now moves in the world.
    ASSERT_TRUE(c->SetParent(p, false));
    EXPECT_TRUE(near(c->localPosition(), {1, 0, 4}));

    // The target is a world point. The child now stands at (9, 0, -2), so the direction must allow
    // for the parent's turn, scale and offset.
    c->LookAt({100, 0, 0});
    EXPECT_TRUE(near(c->forward(), glm::normalize(glm::vec3(100, 0, 0) - c->position())));

    // Cycles are refused.
    EXPECT_FALSE(p->SetParent(c));
    EXPECT_FALSE(p->SetParent(p));
    // A refused call also leaves the old parent in place.
    EXPECT_EQ(p->parent(), nullptr);
}

TEST(TransformTest, SiblingOrderAndPaths) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* a = root->CreateChild("a");
    GameObject* b = root->CreateChild("b");
    GameObject* c = root->CreateChild("c");
    GameObject* deep = b->CreateChild("deep");
    // The order becomes c, a, b, which puts a at index 1.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // From c, a, b to b, c, a: the others move up to make room.
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    EXPECT_EQ(root->transform()->Find("b/deep"), deep->transform());
    // A path starts at the direct children; a bare name is not searched for at deeper levels.
    EXPECT_EQ(root->transform()->Find("deep"), nullptr);
    EXPECT_EQ(root->transform()->Find("b/missing"), nullptr);
    // With three children the last index is 2, so 3 is the first one out of range.
    EXPECT_THROW(root->transform()->GetChild(3), std::out_of_range);
}

TEST_F(SceneTest, ReparentingUnderAnInactiveParentDisables) {
    Engine engine;
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Recorder>();
    Take();
    go->transform()->SetParent(hidden->transform());
    // Losing an active parent chain disables the behaviour without destroying it, and coming back
    // enables it without a second Awake.
    EXPECT_EQ(Take(), (std::vector<std::string>{"go.OnDisable"}));
    go->transform()->SetParent(nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"go.OnEnable"}));
}

TEST_F(SceneTest, AnExceptionInOneBehaviourDoesNotStopTheOthers) {
    Engine engine;
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    int seen = 0;
    engine.scene().onBehaviourException = [&](const std::exception_ptr&) { ++seen; };
    std::vector<std::string> log;
    // The sink captures the local log by reference, so it is taken out again before the test ends.
    Log::SetSink([&](LogLevel, std::string_view text) { log.emplace_back(text); });
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Recorder>();
    Take();
    engine.RunFrame(0.01f);
    Log::SetSink(nullptr);
    EXPECT_EQ(seen, 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("boom"), std::string::npos);
    // good was created after bad, so its Update shows that the loop went on past the throw.
    EXPECT_EQ(Take(), (std::vector<std::string>{"good.Start", "good.Update", "good.LateUpdate"}));
}

// A behaviour's call and a UI event handler report alike: where it came
// from, the object, the message (or "unknown error"), and the scene's hook.
TEST_F(SceneTest, ExceptionsAreLoggedByWhereTheyCameFromAndHandedToTheHook) {
    Engine engine;
    struct Thrower : Behaviour {
        // An int is no std::exception and carries no message, which leads to the "unknown error"
        // text.
        void Update() override { throw 7; }
    };
    int seen = 0;
    engine.scene().onBehaviourException = [&](const std::exception_ptr&) { ++seen; };
    std::vector<std::string> log;
    Log::SetSink([&](LogLevel, std::string_view text) { log.emplace_back(text); });
    GameObject::Create("bad")->AddComponent<Thrower>();
    engine.RunFrame(0.01f);
    GameObject* button = GameObject::Create("button");
    try {
        throw std::runtime_error("boom");
    } catch (...) {
        // Receives just the object, so the exception has to be the one being handled; the call
        // belongs inside a catch block.
        ExecuteEvents::ReportHandlerException(button);
    }
    try {
        throw std::runtime_error("lost");
    } catch (...) {
        ExecuteEvents::ReportHandlerException(nullptr);
    }
    Log::SetSink(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"Exception in Update of 'bad': unknown error",
                                             "Exception in a UI event handler of 'button': boom",
                                             "Exception in a UI event handler of '': lost"}));
    // Three lines are logged but the hook is called twice: with a null object the report has an
    // empty name and no scene whose hook could be called.
    EXPECT_EQ(seen, 2);
}

}  // namespace

namespace {

TEST_F(SceneTest, FrameSteppedBehavioursStepAfterUpdateWhileEnabledAndTheirObjectHearsIt) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    auto* stepper = a->AddComponent<Stepper>();
    a->AddComponent<MoveListener>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Stepper>();
    engine.RunFrame(0.01f);
    // Discards older calls, runs one frame and returns its calls in order, leaving out Start,
    // FixedUpdate and the like.
    const auto frame = [&] {
        Take();
        engine.RunFrame(0.01f);
        std::vector<std::string> seen;
        for (const std::string& call : Take()) {
            // Cuts "a.Step" down to "Step"; the object names here contain no dot.
            const std::string what = call.substr(call.find('.') + 1);
            if (what == "Update" || what == "Step" || what == "OnAnimatorMove" || what == "LateUpdate")
                seen.push_back(call);
        }
        return seen;
    };
    // In the order they were added; the stepper itself does not hear its own step.
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.Update", "a.Update", "b.Update", "a.Step", "a.OnAnimatorMove",
                                                 "b.Step", "a.LateUpdate", "a.LateUpdate", "b.LateUpdate"}));
    // The listener on the same object falls silent too, since its OnAnimatorMove follows from the
    // step.
    stepper->SetEnabled(false);
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.Update", "b.Update", "b.Step", "a.LateUpdate", "b.LateUpdate"}));
    Object::Destroy(b);
    // Carries out b's destruction, so the next list shows no trace of b.
    engine.RunFrame(0.01f);
    // Enabling again must bring the stepper back once: a single a.Step is expected, not two.
    stepper->SetEnabled(true);
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.Update", "a.Update", "a.Step", "a.OnAnimatorMove", "a.LateUpdate",
                                                 "a.LateUpdate"}));
}

}  // namespace
