/*
 * Drives the physics layer through its public scene API and checks what scripts would observe:
 * contact messages, settled positions, velocities and query results. A test builds objects with
 * the fixture's Box and Mover, advances the world with Steps, then counts log entries written as
 * receiver, event and other object, such as "Zone.TriggerEnter:Ball". Counts cover the whole test
 * so far, so a second visit to a trigger is expected to read 2, not 1. Queries such as Raycast are
 * called directly and checked against distances worked out from the box sizes. CompoundTest adds a
 * body whose colliders sit on child objects, to show which object hears a contact and which one it
 * names.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsContent.h"
#include "engine/scene/Prefab.h"
#include "support/PhysicsTestKit.h"

namespace {

using namespace engine;
using TestSupport::ContactLog;
using TestSupport::kPhysicsStep;
using TestSupport::PhysicsTest;

// The zone spans -1 to 1 on each axis, so the ball at x = -5 starts well clear and the log must
// stay empty. Entering is tested by moving the transform directly, which the next step has to
// notice without any velocity on the ball.
TEST_F(PhysicsTest, TriggerEntersOnceAndExitsOnLeavingAndOnDestruction) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* ball = Mover("Ball", {-5, 0, 0});
    Steps(2);
    EXPECT_TRUE(log.empty());
    ball->transform()->SetPosition({0, 0, 0});
    Steps(5);
    EXPECT_EQ(Count("Zone.TriggerEnter:Ball"), 1);
    EXPECT_EQ(Count("Ball.TriggerEnter:Zone"), 1);
    // Five steps ran with the ball inside: the first gave the enter, the other four a stay each.
    EXPECT_EQ(ball->GetComponent<ContactLog>()->stays, 4);  // every step after the enter
    ball->transform()->SetPosition({5, 0, 0});
    Steps(2);
    EXPECT_EQ(Count("Zone.TriggerExit:Ball"), 1);

    ball->transform()->SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_EQ(Count("Zone.TriggerEnter:Ball"), 2);
    // Destroyed while still inside, the ball owes the zone an exit. The enter count is checked
    // again afterwards, so an object on its way out cannot be reported as a new arrival.
    Object::Destroy(ball);
    Steps(2);
    EXPECT_EQ(Count("Zone.TriggerExit:Ball"), 2);
    EXPECT_EQ(Count("Zone.TriggerEnter:Ball"), 2);
}

TEST_F(PhysicsTest, DisablingAColliderSendsItsExit) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Mover("Ball", {0, 0, 0});
    Steps(2);
    ASSERT_EQ(Count("Zone.TriggerEnter:Ball"), 1);
    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    // No step runs between the disable and this check, so the exit has to be sent from within
    // SetEnabled itself. Waiting for the next step would fail here.
    EXPECT_EQ(Count("Ball.TriggerExit:Zone"), 1);
    Steps(2);
    // Enabling the collider again starts a new contact although neither object has moved, hence
    // the second enter for the ball.
    zone->GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(Count("Ball.TriggerEnter:Zone"), 2);
}

TEST_F(PhysicsTest, ACallbackMayDestroyBothObjects) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* ball = Mover("Ball", {0, 0, 0});
    // The handles turn false once their objects are gone, which a raw pointer could not show. The
    // callback captures them by reference, so they must outlive the Steps call below.
    Handle<GameObject> hz = zone, hb = ball;
    zone->GetComponent<ContactLog>()->onContact = [&](ContactLog&, const std::string&) {
        Object::Destroy(hz.Get());
        Object::Destroy(hb.Get());
    };
    Steps(3);
    // The zone is told first and destroys both objects from inside its own message. The ball's
    // half of the same pair must then be dropped rather than delivered to a destroyed object.
    EXPECT_EQ(Count("Zone.TriggerEnter:Ball"), 1);
    EXPECT_EQ(Count("Ball.TriggerEnter:Zone"), 0);  // gone before its turn
    EXPECT_FALSE(hz);
    EXPECT_FALSE(hb);
    EXPECT_EQ(engine.physics()->colliderCount(), 0u);
}

TEST_F(PhysicsTest, AColliderAddedInACallbackJoinsTheNextStep) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* ball = Mover("Ball", {0, 0, 0});
    bool spawned = false;
    ball->GetComponent<ContactLog>()->onContact = [&](ContactLog&, const std::string&) {
        // Late appears on top of the ball and the zone, so further contacts may call this again.
        // The flag limits it to one spawn, which keeps the count of 1 below meaningful.
        if (spawned) return;
        spawned = true;
        Mover("Late", {0, 0, 0});
    };
    Steps(1);
    // Late was created while the first step was handing out its messages, so it is too late for
    // that step's contacts and meets the zone in the second.
    EXPECT_EQ(Count("Zone.TriggerEnter:Late"), 0);
    Steps(1);
    EXPECT_EQ(Count("Zone.TriggerEnter:Late"), 1);
}

TEST_F(PhysicsTest, LayersKeptApartNeverMeet) {
    // The layers are set after the colliders exist, so SetLayer has to reach colliders already in
    // the world. Zone and ball overlap from the start, and the crate hangs above the floor, which
    // covers both a trigger pair and a solid pair.
    Physics::IgnoreLayerCollision(8, 9);
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->SetLayer(8);
    GameObject* ball = Mover("Ball", {0, 0, 0});
    ball->SetLayer(9);
    GameObject* floor = Box("Floor", {0, -3, 0}, {10, 1, 10});
    floor->SetLayer(8);
    GameObject* crate = Box("Crate", {0, 0, 3}, {1, 1, 1});
    crate->SetLayer(9);
    crate->AddComponent<Rigidbody>();
    Steps(60);
    EXPECT_TRUE(log.empty());
    // The floor's top is at -2.5, so a crate held up by it would rest with its centre at -2.
    // Anything below -4 means it went through.
    EXPECT_LT(crate->transform()->position().y, -4.f);  // fell through the floor
}

// The floor's top lies at y = 0, so a one metre crate rests with its centre at 0.5. The 150 steps
// of 0.02 s give it 3 s to fall 2.5 m and settle, and the single enter on each side shows that
// settling does not break and remake the contact.
TEST_F(PhysicsTest, ADynamicBoxFallsOntoTheFloorAndRests) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* crate = Box("Crate", {0, 3, 0}, {1, 1, 1});
    auto* body = crate->AddComponent<Rigidbody>();
    body->SetMass(2.f);
    Steps(150);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
    EXPECT_LT(glm::length(body->velocity()), 0.05f);
    EXPECT_EQ(Count("Crate.CollisionEnter:Floor"), 1);
    EXPECT_EQ(Count("Floor.CollisionEnter:Crate"), 1);
    const Collision& hit = crate->GetComponent<ContactLog>()->lastEnter;
    EXPECT_GT(hit.relativeVelocity.y, 5.f);  // the floor came at it from below
    ASSERT_FALSE(hit.contacts.empty());
    // As the crate sees it, the normal points up, from the floor towards the crate.
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.f, 0.01f);

    // Without gravity the crate rises at a steady 4 m/s. 25 steps are 0.5 s, so it gains 2 m and
    // ends at 2.5, which also breaks the contact and sends the one exit.
    body->SetUseGravity(false);
    body->SetVelocity({0, 4, 0});
    Steps(25);
    EXPECT_NEAR(crate->transform()->position().y, 2.5f, 0.1f);
    EXPECT_EQ(Count("Crate.CollisionExit:Floor"), 1);
}

// The body is added while the object has no collider yet, and the collider must find it at once,
// before any step. Later the body goes first and the collider has to stay in the world on its own.
TEST_F(PhysicsTest, ABodyMayComeBeforeItsColliderAndGoWithoutIt) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({0, 5, 0});
    auto* body = crate->AddComponent<Rigidbody>();
    auto* box = crate->AddComponent<BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), body);
    Steps(10);
    const float y = crate->transform()->position().y;
    EXPECT_LT(y, 4.9f);
    Object::Destroy(body);
    Steps(10);
    EXPECT_TRUE(box->inPhysicsWorld());
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // A body still falling at about 9.8 m/s² would drop roughly another 0.6 m in these ten steps,
    // well beyond the 0.2 allowed, so this does tell static from dynamic.
    EXPECT_NEAR(crate->transform()->position().y, y, 0.2f);  // static now
    Object::Destroy(crate);
    Steps(1);
    EXPECT_EQ(engine.physics()->colliderCount(), 0u);
}

TEST_F(PhysicsTest, ForceModesAndConstraints) {
    // With gravity off, the forces below are the only cause of a change in velocity. The boxes
    // stand 5 m apart along z so that they do not touch.
    Physics::SetGravity({0, 0, 0});
    auto make = [&](const char* name, float z) {
        GameObject* go = Box(name, {0, 0, z}, {1, 1, 1});
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(2.f);
        return rb;
    };
    Rigidbody* impulse = make("Impulse", 0);
    Rigidbody* change = make("Change", 5);
    Rigidbody* frozen = make("Frozen", 10);
    frozen->SetConstraints(RigidbodyConstraints::FreezePositionX);
    Steps(1);
    // Velocities are read straight after AddForce with no step between, so these two modes must
    // act at once. Impulse divides by the mass, 4 / 2 = 2 m/s, while VelocityChange ignores it and
    // gives the full 4 m/s.
    impulse->AddForce({4, 0, 0}, ForceMode::Impulse);
    change->AddForce({4, 0, 0}, ForceMode::VelocityChange);
    // Only x is frozen: the 4 along x is discarded and the 3 along y goes through.
    frozen->AddForce({4, 3, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(impulse->velocity().x, 2.f, 1e-4f);
    EXPECT_NEAR(change->velocity().x, 4.f, 1e-4f);
    EXPECT_NEAR(frozen->velocity().x, 0.f, 1e-4f);
    EXPECT_NEAR(frozen->velocity().y, 3.f, 1e-4f);
    // A continuous force of 10 N for 0.5 s on 2 kg adds 2.5 m/s.
    for (int i = 0; i < 25; ++i) {
        // The force is given again before each step because it acts for one step only. The body
        // already moves at 4 m/s, so it ends at 4 + 2.5 = 6.5.
        change->AddForce({10, 0, 0}, ForceMode::Force);
        Steps(1);
    }
    EXPECT_NEAR(change->velocity().x, 6.5f, 0.05f);
    // MovePosition is checked after a step, not straight after the call, since the step carries
    // the move out.
    impulse->MovePosition({0, 7, 0});
    Steps(1);
    EXPECT_NEAR(impulse->transform()->position().y, 7.f, 0.05f);
}

// Three boxes stand in a row along z, with front faces at 2.5, 5.5 and 8.5. Near is a trigger and
// Mid is on layer 5, so each filter takes away exactly one of them.
TEST_F(PhysicsTest, RaycastHonoursTheMaskAndTheTriggerChoice) {
    GameObject* near = Box("Near", {0, 0, 3}, {2, 2, 1}, true);
    GameObject* mid = Box("Mid", {0, 0, 6}, {2, 2, 1});
    mid->SetLayer(5);
    Box("Far", {0, 0, 9}, {2, 2, 1});
    (void)near;
    RaycastHit hit;
    // With no mask or trigger choice given, triggers count as hits, so Near answers at 2.5. The
    // normal faces back along the ray.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 2.5f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1.f, 0.01f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Mid");
    // The mask is all bits but bit 5, which drops Mid, and Ignore drops Near, leaving Far. Its
    // face is at 8.5, so the same query limited to 5 finds nothing.
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, ~(1 << 5), QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Far");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5.f, ~(1 << 5), QueryTriggerInteraction::Ignore));

    // The hits come back sorted from nearest to farthest.
    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_LT(all[0].distance, all[1].distance);
    EXPECT_LT(all[1].distance, all[2].distance);
    // From inside Mid, the ray starts outside it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 6}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Far");
}

// The boxes are centred at z = 3, 5, 7, 9 and 11 and reach 0.5 either way. All distances and
// counts below follow from that.
TEST_F(PhysicsTest, NonAllocatingSphereCastFillsAShortBufferAndOverlapsAreOrdered) {
    for (int i = 0; i < 5; ++i) Box("B" + std::to_string(i), {0, 0, 3.f + 2.f * i}, {1, 1, 1});
    std::array<RaycastHit, 3> hits{};
    // Five boxes are in the way but the buffer holds three, so the call returns the number
    // written, and those are the nearest three in order. The sphere's centre stops its radius
    // short of the face: 2.5 - 0.4 = 2.1.
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.4f, {0, 0, 1}, hits), 3);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "B0");
    EXPECT_EQ(hits[2].collider->gameObject()->name(), "B2");
    EXPECT_NEAR(hits[0].distance, 2.1f, 0.02f);
    std::array<RaycastHit, 8> many{};
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.4f, {0, 0, 1}, many), 5);

    std::array<Collider*, 2> found{};
    // The sphere covers z from 5.4 to 11.4 and touches four boxes. The two slots go to the closest
    // centres, B3 at 0.6 away and B2 at 1.4, ahead of B4 at 2.6.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 8.4f}, 3.f, found), 2);
    EXPECT_EQ(found[0]->gameObject()->name(), "B3");  // centre 9: closest
    EXPECT_EQ(found[1]->gameObject()->name(), "B2");
    // B1 counts although its centre is outside the sphere, because its far face at 5.5 is inside.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 8.4f}, 3.f).size(), 4u);           // B1 to B4
    EXPECT_EQ(Physics::OverlapBox({0, 0, 3}, {0.1f, 0.1f, 0.1f}).size(), 1u);  // from inside
    // With its radius the capsule reaches z = 6.2, which takes in B0 and B1 but stops short of
    // B2's face at 6.5.
    EXPECT_EQ(Physics::OverlapCapsule({0, 0, 2}, {0, 0, 6}, 0.2f).size(), 2u);
    RaycastHit hit;
    // The box is given by half extents, so its leading face is 0.3 ahead of its centre and the
    // cast travels 2.5 - 0.3 = 2.2. The capsule below has the same reach through its radius.
    EXPECT_TRUE(Physics::BoxCast({0, 0, 0}, {0.3f, 0.3f, 0.3f}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 2.2f, 0.02f);
    EXPECT_TRUE(Physics::CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.3f, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 2.2f, 0.02f);
}

// One invalid query. The name doubles as the suffix of the generated test.
struct BadQuery {
    const char* name;
    glm::vec3 origin, direction;
    float radius;
};

class PhysicsBadQueryTest : public PhysicsTest, public ::testing::WithParamInterface<BadQuery> {};

// The wall's face is 2.5 ahead along +z, where a valid query would hit it, so an empty result for
// a forward cast comes from rejecting the input rather than from empty space.
TEST_P(PhysicsBadQueryTest, FindsNothing) {
    Box("Wall", {0, 0, 3}, {4, 4, 1});
    const BadQuery& q = GetParam();
    std::array<RaycastHit, 4> hits{};
    std::array<Collider*, 4> cols{};
    EXPECT_EQ(Physics::SphereCastNonAlloc(q.origin, q.radius, q.direction, hits), 0);
    EXPECT_TRUE(Physics::SphereCastAll(q.origin, q.radius, q.direction).empty());
    // An overlap has no direction, so the cases with a bad direction are ordinary input for it and
    // are left out.
    if (q.radius < 0.f || std::isnan(q.origin.x)) {
        EXPECT_EQ(Physics::OverlapSphereNonAlloc(q.origin, q.radius, cols), 0);
    }
    // A ray has no radius, so the negative radius case would be a valid ray here and would hit the
    // wall.
    if (q.radius >= 0.f) {
        EXPECT_FALSE(Physics::Raycast(q.origin, q.direction));
    }
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
// Each case spoils one input and leaves the others valid. An infinite direction still points at
// the wall, but normalising it gives infinity over infinity, which is NaN. The lambda at the end
// names the tests after their case instead of by number.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsBadQueryTest,
                         ::testing::Values(BadQuery{"NaNDirection", {0, 0, 0}, {kNaN, 0, 1}, 0.5f},
                                           BadQuery{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, 0.5f},
                                           BadQuery{"InfiniteDirection", {0, 0, 0}, {0, 0, kInf}, 0.5f},
                                           BadQuery{"NaNOrigin", {kNaN, 0, 0}, {0, 0, 1}, 0.5f},
                                           BadQuery{"NegativeRadius", {0, 0, 0}, {0, 0, 1}, -1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, MeshCollidersComeFromContentWithACap) {
    // A flat 10 by 10 square at y = 0 made of two triangles. By the right-hand rule both normals
    // point up, towards the ray that comes down from y = 3.
    const nlohmann::json quad = {{"vertices", {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}},
                                 {"triangles", {0, 2, 1, 0, 3, 2}}};
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<MeshCollider>()->SetMesh(MeshData::FromJson(quad, "Ground.json"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 3.f, 1e-3f);

    // Returns the text of the error, or "no error", so that a mesh accepted by mistake fails as a
    // plain string mismatch.
    auto message = [](const nlohmann::json& j) {
        try {
            MeshData::FromJson(j, "Level.json");
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message({{"vertices", {{0, 0, 0}}}, {"triangles", {0, 0, 3}}}),
              "Level.json: field \"triangles\" has index 3 past the vertices");
    nlohmann::json huge = {{"vertices", {{0, 0, 0}}}, {"triangles", nlohmann::json::array()}};
    // The index array is filled in place with 200001 times 3 zeros. Index 0 is valid for the
    // single vertex, so the cap is the only thing left to refuse this mesh.
    huge["triangles"].get_ref<nlohmann::json::array_t&>().assign((MeshData::kMaxTriangles + 1) * 3, 0);
    EXPECT_EQ(message(huge),
              "Level.json: field \"triangles\" holds 200001 triangles, more than the 200000 a mesh "
              "collider may have");
}

// The root carries the ground mesh and its child is a crate 2 m up, so one template has to bring
// up static and dynamic parts together.
TEST_F(PhysicsTest, ContentTemplatesCarryCollidersAndBodies) {
    const nlohmann::json level = {
        {"name", "Level"},
        {"components",
         {{{"type", "MeshCollider"},
           {"vertices", {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}},
           {"triangles", {0, 2, 1, 0, 3, 2}}}}},
        {"children",
         {{{"name", "Crate"},
           {"position", {0, 2, 0}},
           {"components", {{{"type", "BoxCollider"}, {"size", {1, 1, 1}}}, {{"type", "Rigidbody"}, {"mass", 3}}}}}}}};
    auto tmpl = BuildTemplate(level, "Level.json");
    GameObject* a = Instantiate(*tmpl);
    // glm's quaternion constructor takes w first, so this is no rotation.
    Instantiate(*tmpl, glm::vec3(20, 0, 0), glm::quat(1, 0, 0, 0));
    Steps(100);
    Transform* crate = a->transform()->Find("Crate");
    EXPECT_NEAR(crate->position().y, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(crate->gameObject()->GetComponent<Rigidbody>()->mass(), 3.f);
    // The first ground ends at x = 5 and cannot answer a ray at x = 20. Looking down at z = 3 also
    // keeps the ray off the clone's crate, which is near z = 0.
    EXPECT_TRUE(Physics::Raycast({20, 3, 3}, {0, -1, 0}));  // the clone's own ground

    nlohmann::json bad = level;
    // The mesh has four vertices, so index 9 is out of range. The message has to lead to the spot:
    // file, object, component number, type, then the field.
    bad["components"][0]["triangles"] = {0, 2, 9};
    try {
        BuildTemplate(bad, "Level.json");
        FAIL() << "a bad mesh must be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Level.json Level component 0 (MeshCollider): mesh: field \"triangles\" has "
                     "index 9 past the vertices");
    }
}

// ---- bodies of several colliders ---------------------------------------------------

// A dumbbell: a body on the root, a box and a ball on children either side.
class CompoundTest : public PhysicsTest {
protected:
    // The root has no collider of its own. Its body exists before the children do, so each
    // collider must find the body by looking up through its parents.
    GameObject* Dumbbell(glm::vec3 at) {
        GameObject* root = GameObject::Create("Dumbbell");
        root->transform()->SetPosition(at);
        root->AddComponent<Rigidbody>();
        // Only the root gets a ContactLog. Left and Right appear in the log when another object
        // names them, not as receivers.
        root->AddComponent<ContactLog>()->log = &log;
        GameObject* left = GameObject::Create("Left", root->transform());
        left->transform()->SetLocalPosition({-1, 0, 0});
        left->AddComponent<BoxCollider>();
        GameObject* right = GameObject::Create("Right", root->transform());
        right->transform()->SetLocalPosition({1, 0, 0});
        right->AddComponent<SphereCollider>()->SetRadius(0.5f);
        return root;
    }
};

TEST_F(CompoundTest, EveryColliderOfABodyTakesPartAndContactsNameTheirCollider) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* bell = Dumbbell({0, 3, 0});
    Steps(150);
    // Held up by both ends: level, resting on the floor.
    EXPECT_NEAR(bell->transform()->position().y, 0.5f, 0.05f);
    // Both ends reach 0.5 below the root, so the body should rest level. The dot product of its up
    // axis with the world's is 1 only without tilt.
    EXPECT_NEAR(glm::dot(bell->transform()->up(), glm::vec3(0, 1, 0)), 1.f, 1e-3f);
    EXPECT_EQ(Count("Floor.CollisionEnter:Left"), 1);
    EXPECT_EQ(Count("Floor.CollisionEnter:Right"), 1);
    // The body's own object hears the contacts of its parts.
    EXPECT_EQ(Count("Dumbbell.CollisionEnter:Floor"), 2);
    // The root has no collider, so thisCollider must name one of the two ends, while otherCollider
    // is the same floor collider the collision itself reports.
    const Collision& c = bell->GetComponent<ContactLog>()->lastEnter;
    ASSERT_FALSE(c.contacts.empty());
    for (const ContactPoint& p : c.contacts) {
        EXPECT_EQ(p.otherCollider, c.collider);
        ASSERT_NE(p.thisCollider, nullptr);
        EXPECT_NE(p.thisCollider->gameObject()->name(), "Dumbbell");
    }

    RaycastHit hit;
    // The ball's top is at y = 1, 4 below the start. The hit names the child's collider, but its
    // body is the one on the root.
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Right");
    EXPECT_EQ(hit.rigidbody(), bell->GetComponent<Rigidbody>());
    EXPECT_NEAR(hit.distance, 4.f, 0.05f);
    std::vector<Collider*> near = Physics::OverlapSphere({-1, 0.5f, 0}, 0.2f);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->gameObject()->name(), "Left");
    EXPECT_NEAR(near[0]->bounds().center.x, -1.f, 0.05f);

    // A part that leaves sends its own exit; the body goes on with the rest.
    bell->transform()->Find("Right")->gameObject()->GetComponent<SphereCollider>()->SetEnabled(false);
    // Again no step has run since the disable. Left still touches the floor, so no exit may be
    // sent for it.
    EXPECT_EQ(Count("Floor.CollisionExit:Right"), 1);
    EXPECT_EQ(Count("Dumbbell.CollisionExit:Floor"), 1);
    EXPECT_EQ(Count("Floor.CollisionExit:Left"), 0);
    // The floor is 5 below the start, past the 4.2 limit, so it cannot answer in place of the
    // ball.
    EXPECT_FALSE(Physics::Raycast({1.4f, 5, 0}, {0, -1, 0}, 4.2f));
}

TEST_F(CompoundTest, TriggersRideWithTheBodyWithoutHoldingItUp) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* bell = Dumbbell({0, 3, 0});
    // A wide trigger under the body: it would hold the body a metre up if
    // it were solid.
    GameObject* sense = GameObject::Create("Sense", bell->transform());
    sense->transform()->SetLocalPosition({0, -0.5f, 0});
    auto* zone = sense->AddComponent<BoxCollider>();
    zone->SetSize({1, 1, 1});
    zone->SetIsTrigger(true);
    Steps(150);
    // At 0.5 the trigger is centred on the floor's surface and half sunk in it, so it overlaps
    // without pushing back.
    EXPECT_NEAR(bell->transform()->position().y, 0.5f, 0.05f);
    EXPECT_EQ(zone->attachedRigidbody(), bell->GetComponent<Rigidbody>());
    // The floor names the child that holds the trigger, while the message on the body's side
    // arrives at the root.
    EXPECT_EQ(Count("Floor.TriggerEnter:Sense"), 1);
    EXPECT_EQ(Count("Dumbbell.TriggerEnter:Floor"), 1);
    // Nothing of one body meets another of its colliders.
    EXPECT_EQ(Count("Dumbbell.TriggerEnter:Dumbbell"), 0);
}

TEST_F(CompoundTest, BodiesComeAndGoAroundTheirColliders) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* bell = Dumbbell({0, 3, 0});
    auto* body = bell->GetComponent<Rigidbody>();
    body->SetEnabled(false);  // the colliders stay, static
    Steps(20);
    EXPECT_FLOAT_EQ(bell->transform()->position().y, 3.f);
    // The ball's top is at 3.5, only 1.5 below the start, so it is still there to be hit. The
    // floor is 5 away and out of range.
    EXPECT_TRUE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, 2.1f));
    EXPECT_EQ(bell->transform()->Find("Left")->gameObject()->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    body->SetEnabled(true);
    body->SetVelocity({0, -1, 0});
    Steps(150);
    EXPECT_NEAR(bell->transform()->position().y, 0.5f, 0.05f);
    // A layer kept apart from the floor's lets that part through: the body
    // tips onto the other end.
    bell->transform()->Find("Right")->gameObject()->SetLayer(8);
    Physics::IgnoreLayerCollision(0, 8);
    // A body at rest may be asleep, and a sleeping body would not notice that its support is gone.
    body->WakeUp();
    Steps(150);
    // The floor's top is at 0, so a centre below it is out of reach for a ball that still
    // collides.
    EXPECT_LT(bell->transform()->Find("Right")->position().y, 0.f);
    EXPECT_EQ(engine.physics()->colliderCount(), 3u);
}

}  // namespace
