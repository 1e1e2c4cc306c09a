// The 2D contact step: circles and boxes meeting, told to the behaviours of
// both sides after the step.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/driver/Engine.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Prefab.h"

namespace {

using namespace engine;

constexpr float kStep2D = 0.02f;

// Writes every 2D contact callback as "<object>.<call>:<other>".
struct ContactLog2D : Behaviour {
    // Points to the fixture's list and is dereferenced without a check, so it has to be set right
    // after the component is added, before a step can report a contact.
    std::vector<std::string>* log = nullptr;
    // Optional hook for tests that act from inside a callback. It runs after the line is written,
    // so the record exists even if the hook destroys the object.
    std::function<void()> onContact;
    // Stays of both kinds are counted here and leave the log alone, so an empty log still means no
    // enter or exit.
    int stays = 0;
    Collision2D lastEnter;
    void Note(const char* what, const Collider2D& other) {
        log->push_back(gameObject()->name() + "." + what + ":" + other.gameObject()->name());
        if (onContact) onContact();
    }
    void OnTriggerEnter2D(Collider2D& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        lastEnter = c;
        Note("CollisionEnter", *c.collider);
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", *c.collider); }
};

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::Reset();
        Time::SetFixedDeltaTime(kStep2D);
    }
    void TearDown() override { Physics::Reset(); }

    GameObject* Box(const std::string& name, glm::vec2 at, glm::vec2 size, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at, 0});
        // Boxes get no rigidbody, which makes them the still side: a contact needs the ball to
        // have a body.
        auto* c = go->AddComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        go->AddComponent<ContactLog2D>()->log = &log;
        return go;
    }
    // A ball moved by code; `body` makes it a moving side.
    GameObject* Ball(const std::string& name, glm::vec2 at, bool body = true, bool kinematic = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at, 0});
        go->AddComponent<CircleCollider2D>()->radius = 0.5f;
        if (body) go->AddComponent<Rigidbody2D>()->isKinematic = kinematic;
        go->AddComponent<ContactLog2D>()->log = &log;
        return go;
    }
    // Matches whole lines, so the order of the two names matters: the receiver comes first, then
    // the call and the other object.
    int Count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }
    void Steps(int n) { engine.RunFrames(n, kStep2D); }

    Engine engine;
    std::vector<std::string> log;
};

TEST_F(Physics2DTest, TriggerEntersOnceStaysAndExitsOnLeavingAndOnDestruction) {
    Box("Zone", {0, 0}, {2, 2}, true);
    GameObject* ball = Ball("Ball", {-5, 0});
    Steps(2);
    EXPECT_TRUE(log.empty());
    ball->transform()->SetPosition({1.4f, 0, 0});  // the circle reaches into the box
    // At 1.4 the circle's edge is at 0.9, inside the box face at 1. The first of the five steps
    // enters and the other four count as stays.
    Steps(5);
    EXPECT_EQ(Count("Zone.TriggerEnter:Ball"), 1);
    EXPECT_EQ(Count("Ball.TriggerEnter:Zone"), 1);
    EXPECT_EQ(ball->GetComponent<ContactLog2D>()->stays, 4);
    ball->transform()->SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_EQ(Count("Zone.TriggerExit:Ball"), 1);
    EXPECT_EQ(Count("Ball.TriggerExit:Zone"), 1);

    ball->transform()->SetPosition({0, 0, 0});
    Steps(1);
    // Destroyed while still inside the zone: by the end of the next step the zone must have its
    // exit, and the ball's name must still be readable for that line.
    Object::Destroy(ball);
    Steps(1);
    EXPECT_EQ(Count("Zone.TriggerExit:Ball"), 2);
    EXPECT_EQ(Count("Zone.TriggerEnter:Ball"), 2);
    EXPECT_EQ(engine.physics()->world2D().colliderCount(), 1u);
}

TEST_F(Physics2DTest, CollisionsReportTheRightCollidersNormalAndSpeed) {
    GameObject* wall = Box("Wall", {0, 0}, {1, 4});
    GameObject* ball = Ball("Ball", {-3, 0});
    Steps(1);
    // The surfaces meet when the ball's centre reaches -1, about 20 steps from -3. The loop stops
    // on the first logged contact, and 40 steps bound the wait.
    for (int i = 0; i < 40 && log.empty(); ++i) {
        // Moving 0.1 per step of 0.02 seconds is 5 units a second, the speed the record must show
        // although the ball is placed by hand.
        ball->transform()->SetPosition(ball->transform()->position() + glm::vec3(0.1f, 0, 0));
        Steps(1);
    }
    ASSERT_EQ(Count("Ball.CollisionEnter:Wall"), 1);
    EXPECT_EQ(Count("Wall.CollisionEnter:Ball"), 1);
    const Collision2D& hit = ball->GetComponent<ContactLog2D>()->lastEnter;
    // In the record a side receives, collider is the other side and otherCollider its own.
    EXPECT_EQ(hit.collider, wall->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.otherCollider, ball->GetComponent<CircleCollider2D>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f);            // from the wall towards the ball
    EXPECT_NEAR(hit.relativeVelocity.x, -5.f, 1e-3f);  // 0.1 a step, seen from the ball
    ASSERT_EQ(hit.contacts.size(), 1u);
    EXPECT_NEAR(hit.contacts[0].x, -0.5f, 1e-4f);
    const Collision2D& seen = wall->GetComponent<ContactLog2D>()->lastEnter;
    EXPECT_EQ(seen.rigidbody, ball->GetComponent<Rigidbody2D>());
    // The wall's record mirrors the ball's, so the normal points the other way.
    EXPECT_NEAR(seen.normal.x, 1.f, 1e-4f);

    ball->GetComponent<CircleCollider2D>()->SetEnabled(false);  // leaving sends the exits at once
    EXPECT_EQ(Count("Wall.CollisionExit:Ball"), 1);
    EXPECT_EQ(Count("Ball.CollisionExit:Wall"), 1);
}

struct PairCase {
    const char* name;
    // The kinematic flag matters just when body is true, as the ball gets no rigidbody otherwise.
    bool body, kinematic, trigger;
    int expected;  // callbacks on the box's side
};

class Physics2DPairTest : public Physics2DTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(Physics2DPairTest, ContactsNeedAMovingSide) {
    const PairCase& c = GetParam();
    Box("Box", {0, 0}, {2, 2}, c.trigger);
    Ball("Ball", {0.5f, 0.5f}, c.body, c.kinematic);
    // The overlap lasts for three steps, so an enter repeated on later steps would push the count
    // above 1.
    Steps(3);
    EXPECT_EQ(Count(c.trigger ? "Box.TriggerEnter:Ball" : "Box.CollisionEnter:Ball"), c.expected);
}

// The two kinematic rows differ in trigger alone: a kinematic body is enough to set off a trigger,
// but not to report a collision with a box that has no body.
INSTANTIATE_TEST_SUITE_P(Cases, Physics2DPairTest,
                         ::testing::Values(PairCase{"NoBodyNoTrigger", false, false, true, 0},
                                           PairCase{"NoBodyNoCollision", false, false, false, 0},
                                           PairCase{"KinematicTriggers", true, true, true, 1},
                                           PairCase{"KinematicDoesNotCollide", true, true, false, 0},
                                           PairCase{"DynamicCollides", true, false, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics2DTest, ACallbackMayDestroyBothObjectsAndLayersKeptApartNeverMeet) {
    GameObject* zone = Box("Zone", {0, 0}, {2, 2}, true);
    GameObject* ball = Ball("Ball", {0, 0});
    // Handles rather than raw pointers, because they can still be tested after the objects are
    // destroyed.
    Handle<GameObject> hz = zone, hb = ball;
    zone->GetComponent<ContactLog2D>()->onContact = [&] {
        Object::Destroy(hz.Get());
        Object::Destroy(hb.Get());
    };
    Steps(3);
    EXPECT_EQ(Count("Zone.TriggerEnter:Ball"), 1);
    EXPECT_EQ(Count("Ball.TriggerEnter:Zone"), 0);  // gone before its turn
    EXPECT_FALSE(hz);
    EXPECT_FALSE(hb);
    EXPECT_EQ(engine.physics()->world2D().colliderCount(), 0u);

    log.clear();
    Box("Apart", {0, 0}, {2, 2}, true)->SetLayer(9);
    Ball("Other", {0, 0});
    Physics2D::IgnoreLayerCollision(9, 0);
    Steps(3);
    EXPECT_TRUE(log.empty());
    // The pair has overlapped all along without moving, so lifting the ban alone must lead to an
    // enter in the next step.
    Physics2D::IgnoreLayerCollision(9, 0, false);
    Steps(1);
    EXPECT_EQ(Count("Apart.TriggerEnter:Other"), 1);
}

TEST_F(Physics2DTest, ContentNamesThe2DKinds) {
    const nlohmann::json ball = {
        {"name", "Ball"},
        {"components",
         {{{"type", "CircleCollider2D"}, {"radius", 0.25}, {"offset", {1, 0}}, {"isTrigger", true}},
          {{"type", "Rigidbody2D"}, {"isKinematic", true}}}}};
    auto tmpl = BuildTemplate(ball, "Ball.json");
    GameObject* go = Instantiate(*tmpl);
    auto* circle = go->GetComponent<CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius, 0.25f);
    EXPECT_TRUE(circle->isTrigger);
    // The object stands at the origin, so the world centre equals the offset.
    EXPECT_EQ(circle->worldCenter(), glm::vec2(1, 0));
    EXPECT_TRUE(go->GetComponent<Rigidbody2D>()->isKinematic);
    EXPECT_EQ(circle->attachedRigidbody(), go->GetComponent<Rigidbody2D>());

    // A copy whose offset gets one number where two are needed; building the template has to throw
    // rather than fill in the other.
    nlohmann::json bad = ball;
    bad["components"][0]["offset"] = {1};
    EXPECT_THROW(BuildTemplate(bad, "Ball.json"), std::runtime_error);
}

}  // namespace
