/*
 * Moves, resizes, reparents, disables and destroys colliders and checks that the very next raycast
 * along +Z reflects it. Two tests run a table of steps in order on one scene: a step's function
 * changes something, then a ray from the origin must hit the expected collider at the given
 * distance, or miss. Steps build on each other, so a distance follows from what was done before it
 * and the rows cannot be reordered freely. The last test puts a foreign watcher on a transform and
 * checks that collider tracking works beside it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/PhysicsTestKit.h"

// Every query sees what changed since the last one: the physics world syncs
// only the colliders it heard of, so a missed notice shows here.
namespace {

using namespace engine;
using TestSupport::ContactLog;
using TestSupport::kPhysicsStep;
using TestSupport::PhysicsTest;

struct QuerySyncStep {
    const char* what;
    std::function<void(Transform& holder, BoxCollider& tile, Transform& other)> change;
    float distance;  // along the ray to the tile; below 0: the ray misses it
};

TEST_F(PhysicsTest, QueriesSeeEveryChangeToAColliderSinceTheLastQuery) {
    // A tile under a holder, on a ray along +Z; each step changes one thing
    // after a query synced everything, and the next query must see it.
    Transform* holder = GameObject::Create("Holder")->transform();
    Transform* other = GameObject::Create("Other")->transform();
    GameObject* tileObject = holder->gameObject()->CreateChild("Tile");
    tileObject->transform()->SetLocalPosition({0, 0, 5});
    auto* tile = tileObject->AddComponent<BoxCollider>();
    tile->SetSize({2, 2, 1});
    const std::vector<QuerySyncStep> steps = {
        {"as built", [](Transform&, BoxCollider&, Transform&) {}, 4.5f},
        {"the holder moves along the ray",
         [](Transform& h, BoxCollider&, Transform&) {
             h.SetPosition({0, 0, 2});
         },
         6.5f},
        {"the holder moves off the ray",
         [](Transform& h, BoxCollider&, Transform&) {
             h.SetPosition({5, 0, 2});
         },
         -1.f},
        {"the holder turns the tile back onto the ray",
         [](Transform& h, BoxCollider&, Transform&) {
             // With the holder at x 5, z 2, the tile 5 ahead of it swings to x 0, z 2. Its width
             // of 2 now lies along the ray, so the front is at 2 - 1 = 1.
             h.SetRotation(glm::angleAxis(glm::radians(-90.f), glm::vec3(0, 1, 0)));
         },
         1.f},
        {"the holder comes back unturned, the tile moves in it",
         [](Transform& h, BoxCollider& t, Transform&) {
             h.SetPositionAndRotation({0, 0, 0}, glm::quat(1, 0, 0, 0));
             t.transform()->SetLocalPosition({0, 0, 8});
         },
         7.5f},
        {"the holder is scaled",
         [](Transform& h, BoxCollider&, Transform&) {
             // Scaling stretches both the offset and the box: the centre goes from 8 to 16 and the
             // half depth from 0.5 to 1, giving 15.
             h.SetLocalScale({1, 1, 2});
         },
         15.f},
        {"the tile grows with nothing moving",
         [](Transform&, BoxCollider& t, Transform&) {
             // Size 4 under a scale of 2 is 8 deep in the world, so the front is at 16 - 4 = 12.
             t.SetSize({2, 2, 4});
         },
         12.f},
        {"the tile turns trigger", [](Transform&, BoxCollider& t, Transform&) { t.SetIsTrigger(true); }, -1.f},
        {"the tile is solid again under another parent, where it was",
         [](Transform&, BoxCollider& t, Transform& o) {
             t.SetIsTrigger(false);
             o.SetPosition({0, 0, -10});
             // The world placement has to survive the change of parent, so the distance stays 12
             // although the new parent stands at -10. A failing ASSERT in a lambda leaves just the
             // lambda, and the loop would go on to the query.
             ASSERT_TRUE(t.transform()->SetParent(&o));
         },
         12.f},
        {"its new parent moves",
         [](Transform&, BoxCollider&, Transform& o) {
             o.SetPosition({0, 0, -7});
         },
         15.f},
        {"its old one moves",
         [](Transform& h, BoxCollider&, Transform&) {
             // The tile no longer hangs on the holder; a stale link to the old parent would show
             // as a changed distance.
             h.SetPosition({0, 0, 30});
         },
         15.f},
    };
    for (const QuerySyncStep& step : steps) {
        step.change(*holder, *tile, *other);
        RaycastHit hit;
        // Triggers are ignored here, which is what makes the step that turns the tile into one
        // read as a miss.
        const bool hits = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, Physics::AllLayers,
                                           QueryTriggerInteraction::Ignore);
        if (step.distance < 0.f) {
            EXPECT_FALSE(hits) << step.what;
            continue;
        }
        ASSERT_TRUE(hits) << step.what;
        EXPECT_EQ(hit.collider, tile) << step.what;
        EXPECT_NEAR(hit.distance, step.distance, 1e-3f) << step.what;
    }
}

struct ColliderLifeStep {
    const char* what;
    std::function<Collider*()> change;  // returns the collider the ray must hit first, or null
    // Steps that expect a miss return null and may leave this at its default, as it is not read
    // then.
    float distance = -1.f;
    int layerMask = Physics::AllLayers;
};

TEST_F(PhysicsTest, QueriesSeeCollidersComeGoAndChangeAroundThem) {
    // A tile under a holder on a ray along +Z; each step changes the scene
    // after the last query, and the next query must hit what the step says.
    Transform* holder = GameObject::Create("Holder")->transform();
    GameObject* tileObject = holder->gameObject()->CreateChild("Tile");
    Transform* tileAt = tileObject->transform();
    tileAt->SetLocalPosition({0, 0, 5});
    auto* tile = tileObject->AddComponent<BoxCollider>();
    tile->SetSize({2, 2, 1});
    // Filled in by later steps. The lambdas capture by reference, so a step sees what an earlier
    // one stored.
    BoxCollider* nearer = nullptr;
    GameObject* clone = nullptr;
    const std::vector<ColliderLifeStep> steps = {
        {"as built", [&]() -> Collider* { return tile; }, 4.5f},
        {"the tile is disabled",
         [&]() -> Collider* {
             tile->SetEnabled(false);
             return nullptr;
         }},
        {"the tile is enabled and moved in one go",
         [&]() -> Collider* {
             tile->SetEnabled(true);
             tileAt->SetLocalPosition({0, 0, 6});
             return tile;
         },
         5.5f},
        {"its object is deactivated",
         [&]() -> Collider* {
             tileObject->SetActive(false);
             return nullptr;
         }},
        {"the holder moves while the tile is away, and the tile comes back",
         [&]() -> Collider* {
             // Moved while the tile is inactive: on its return it must be placed from the holder's
             // current position, 1 + 6 - 0.5 = 6.5.
             holder->SetPosition({0, 0, 1});
             tileObject->SetActive(true);
             return tile;
         },
         6.5f},
        {"the holder moves once it is back",
         [&]() -> Collider* {
             holder->SetPosition({0, 0, 2});
             return tile;
         },
         7.5f},
        {"a second collider joins the tile's object, nearer",
         [&]() -> Collider* {
             nearer = tileObject->AddComponent<BoxCollider>();
             // The offset is in the object's space: 2 + 6 - 3 puts the centre at 5, and the hit at
             // 4.5 implies a default depth of 1.
             nearer->SetCenter({0, 0, -3});
             return nearer;
         },
         4.5f},
        {"the holder carries both",
         [&]() -> Collider* {
             holder->SetPosition({0, 0, 3});
             return nearer;
         },
         5.5f},
        {"the second one's offset alone takes it off the ray",
         [&]() -> Collider* {
             nearer->SetCenter({4, 0, -3});
             return tile;
         },
         8.5f},
        {"the second one goes, then the holder moves",
         [&]() -> Collider* {
             Object::Destroy(nearer);
             // The step lets the destruction take effect before the holder moves, so the move must
             // reach the tile with the second collider gone.
             Steps(1);
             holder->SetPosition({0, 0, 1});
             return tile;
         },
         6.5f},
        {"the tile's layer is left out of the query",
         [&]() -> Collider* {
             // The mask on this step has every bit but 5 set, so the unmoved tile drops out by its
             // layer alone.
             tileObject->SetLayer(5);
             return nullptr;
         },
         -1.f, ~(1 << 5)},
        {"its layer is back in",
         [&]() -> Collider* {
             tileObject->SetLayer(0);
             return tile;
         },
         6.5f, ~(1 << 5)},
        {"a clone of the holder stands off the ray, and the original moves",
         [&]() -> Collider* {
             clone = Instantiate(*holder->gameObject(), glm::vec3(10, 0, 0), glm::quat(1, 0, 0, 0));
             // The original must still be followed after being cloned: 2 + 6 - 0.5 = 7.5, with the
             // clone 10 to the side.
             holder->SetPosition({0, 0, 2});
             return tile;
         },
         7.5f},
        {"the clone comes onto the ray, nearer",
         [&]() -> Collider* {
             // The clone has its own tile with the copied offset of 6, so it is hit at -3 + 6 -
             // 0.5 = 2.5, before the original's at 7.5.
             clone->transform()->SetPosition({0, 0, -3});
             return clone->transform()->Find("Tile")->gameObject()->GetComponent<BoxCollider>();
         },
         2.5f},
        {"the clone goes, then the original turns the tile off the ray",
         [&]() -> Collider* {
             Object::Destroy(clone);
             Steps(1);
             holder->SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
             return nullptr;
         }},
        {"a kinematic body on the holder, turned back, carries the tile",
         [&]() -> Collider* {
             holder->SetRotation(glm::quat(1, 0, 0, 0));
             // The body sits on the parent, not on the tile's object; the next steps repeat
             // moving, trigger and size changes in that arrangement.
             holder->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
             return tile;
         },
         7.5f},
        {"the body's object moves",
         [&]() -> Collider* {
             holder->SetPosition({0, 0, 4});
             return tile;
         },
         9.5f},
        {"the tile turns trigger in its body",
         [&]() -> Collider* {
             tile->SetIsTrigger(true);
             return nullptr;
         }},
        {"it is solid again and grown",
         [&]() -> Collider* {
             tile->SetIsTrigger(false);
             // Depth 3 around a centre at 4 + 6 = 10 brings the front to 8.5.
             tile->SetSize({2, 2, 3});
             return tile;
         },
         8.5f},
        {"the tile's object is destroyed, then the holder moves",
         [&]() -> Collider* {
             Object::Destroy(tileObject);
             Steps(1);
             holder->SetPosition({0, 0, 1});
             return nullptr;
         }},
    };
    for (const ColliderLifeStep& step : steps) {
        Collider* expected = step.change();
        RaycastHit hit;
        const bool hits = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, step.layerMask,
                                           QueryTriggerInteraction::Ignore);
        if (!expected) {
            EXPECT_FALSE(hits) << step.what;
            continue;
        }
        ASSERT_TRUE(hits) << step.what;
        EXPECT_EQ(hit.collider, expected) << step.what;
        EXPECT_NEAR(hit.distance, step.distance, 1e-3f) << step.what;
    }
}

// Records what a transform tells it.
struct RecordingTransformWatcher final : TransformWatcher {
    int changes = 0;
    int gone = 0;
    void WorldChanged(Transform&) override { ++changes; }
    void TransformGone(Transform&) override { ++gone; }
};

TEST_F(PhysicsTest, AColliderFollowsATransformThatSomeoneElseWatches) {
    RecordingTransformWatcher watcher;
    GameObject* go = GameObject::Create("Watched");
    go->transform()->SetWatcher(&watcher);
    go->transform()->SetPosition({0, 0, 5});
    auto* box = go->AddComponent<BoxCollider>();
    RaycastHit hit;
    for (float z : {5.f, 9.f, 3.f}) {
        go->transform()->SetPosition({0, 0, z});
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << z;
        EXPECT_EQ(hit.collider, box);
        EXPECT_NEAR(hit.distance, z - 0.5f, 1e-3f);
    }
    box->SetSize({1, 1, 3});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    // The world left the watcher in place and its calls going.
    EXPECT_EQ(go->transform()->watcher(), &watcher);
    // The loop sets three different positions; no exact count is required, so further notices are
    // allowed.
    EXPECT_GE(watcher.changes, 3);
    box->SetEnabled(false);
    EXPECT_EQ(go->transform()->watcher(), &watcher);
    // The watcher is a local of the test and the object outlives it, so the pointer is cleared
    // before it can dangle.
    go->transform()->SetWatcher(nullptr);
}

}  // namespace
