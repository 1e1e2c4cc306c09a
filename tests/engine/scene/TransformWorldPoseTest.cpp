// Transforms keep their world pose between reads. Whatever changes a pose
// (a local or world setter, a parent's move, a re-parenting, a destroyed
// parent), every later read must equal the pose a fresh walk over the
// parents' local poses gives, bit for bit, even when it was read just before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/driver/Engine.h"

namespace {

using engine::GameObject;
using engine::Transform;

// The world pose, walked over the parents from their local poses.
glm::mat4 WorldPoseWalkMatrix(const Transform* t) {
    // Scale acts first, then rotation, then translation. The reads are compared with this by plain
    // ==, so the order and grouping of the products count: floats multiplied in another grouping
    // can differ in the last bits.
    const glm::mat4 local = glm::translate(glm::mat4(1.f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
                            glm::scale(glm::mat4(1.f), t->localScale());
    // The parent's whole matrix is built first and stands on the left, so c comes out as ((root *
    // a) * b) * c.
    return t->parent() ? WorldPoseWalkMatrix(t->parent()) * local : local;
}
glm::vec3 WorldPoseWalkPosition(const Transform* t) {
    // Goes through the parent's matrix instead of taking the last column of the own one. A root
    // gives back its local position with no arithmetic at all.
    return t->parent() ? glm::vec3(WorldPoseWalkMatrix(t->parent()) * glm::vec4(t->localPosition(), 1.f))
                       : t->localPosition();
}
glm::quat WorldPoseWalkRotation(const Transform* t) {
    // Multiplies the rotations alone. Taking a rotation out of the matrix would not do, since a
    // non-uniform scale above a turned child shears it.
    return t->parent() ? WorldPoseWalkRotation(t->parent()) * t->localRotation() : t->localRotation();
}
glm::vec3 WorldPoseWalkScale(const Transform* t) {
    // Component by component, with rotations left out: as built, c gets {2, 1, 0.5} * 1.5 = {3,
    // 1.5, 0.75}.
    return t->parent() ? WorldPoseWalkScale(t->parent()) * t->localScale() : t->localScale();
}

// For figures worked out by hand, where sines and cosines leave rounding. The tolerance is
// absolute and holds for each component.
bool WorldPoseNear(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); }

// Every read a transform offers, against the walk.
void ExpectWorldPoseOfWalk(const Transform* t, const std::string& step) {
    const std::string who = step + ": " + t->gameObject()->name();
    const glm::mat4 matrix = WorldPoseWalkMatrix(t);
    EXPECT_TRUE(t->localToWorldMatrix() == matrix) << who;
    // Needs a matrix that can be inverted. A zero scale anywhere up the chain would give
    // non-finite numbers, and NaN compares unequal even to itself, so test poses keep their scales
    // away from zero.
    EXPECT_TRUE(t->worldToLocalMatrix() == glm::inverse(matrix)) << who;
    EXPECT_TRUE(t->position() == WorldPoseWalkPosition(t)) << who;
    EXPECT_TRUE(t->rotation() == WorldPoseWalkRotation(t)) << who;
    EXPECT_TRUE(t->lossyScale() == WorldPoseWalkScale(t)) << who;
    // Components of different size and sign, so that a swapped axis or a lost sign shows.
    const glm::vec3 point{0.5f, -2.f, 3.f};
    EXPECT_TRUE(t->TransformPoint(point) == glm::vec3(matrix * glm::vec4(point, 1.f))) << who;
    EXPECT_TRUE(t->InverseTransformPoint(point) == glm::vec3(glm::inverse(matrix) * glm::vec4(point, 1.f))) << who;
}

// Two scene hierarchies and a template:
//   root - a - b - c      other - d      blueprint - part
class TransformWorldPoseTest : public ::testing::Test {
public:
    // The engine is a member of the fixture, so it already exists when the first object is made
    // here. Parents are made before their children, and the poses are set once the hierarchy
    // stands.
    void SetUp() override {
        root = GameObject::Create("root")->transform();
        a = root->gameObject()->CreateChild("a")->transform();
        b = a->gameObject()->CreateChild("b")->transform();
        c = b->gameObject()->CreateChild("c")->transform();
        other = GameObject::Create("other")->transform();
        d = other->gameObject()->CreateChild("d")->transform();
        blueprint = GameObject::CreateTemplate("blueprint");
        part = blueprint->CreateChild("part")->transform();
        root->SetLocalPosition({1, 2, 3});
        root->SetLocalRotation(glm::angleAxis(glm::radians(30.f), glm::normalize(glm::vec3(1, 2, 0))));
        // Uneven on purpose: with a turned below it, the matrices further down hold shear, and the
        // matrix, rotation and scale reads each have to be right by themselves.
        root->SetLocalScale({2, 1, 0.5f});
        a->SetLocalPosition({0, 1, 4});
        a->SetLocalRotation(glm::angleAxis(glm::radians(-70.f), glm::vec3(0, 0, 1)));
        b->SetLocalPosition({3, 0, -1});
        b->SetLocalScale({1.5f, 1.5f, 1.5f});
        c->SetLocalPosition({0, 0, 2});
        other->SetLocalPosition({-4, 0, 9});
        other->SetLocalRotation(glm::angleAxis(glm::radians(120.f), glm::vec3(0, 1, 0)));
        d->SetLocalPosition({1, 1, 1});
        part->SetLocalPosition({0, 2, 0});
    }
    // The order is relied on: tests pair these entries by index with saved versions, matrices and
    // watchers, where 1 to 3 are a, b and c.
    std::vector<Transform*> All() const { return {root, a, b, c, other, d, blueprint->transform(), part}; }
    // Reads every pose, so what is kept is current before the next change.
    void ReadAll() const {
        for (const Transform* t : All()) (void)t->localToWorldMatrix();
    }

    // Declared first and so destroyed last, after the blueprint that the fixture owns.
    engine::Engine engine;
    // Plain pointers that own nothing. Once an object is destroyed and the frame has run, its
    // pointer here must not be used, nor All() called.
    Transform *root = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *other = nullptr, *d = nullptr;
    std::unique_ptr<GameObject> blueprint;
    Transform* part = nullptr;
};

struct WorldPoseStep {
    const char* what;
    // Gets the fixture as an argument, so one list serves any test instance; the fixture's members
    // are public for this.
    std::function<void(TransformWorldPoseTest&)> change;
};

// Each step changes one thing after every pose was read; the steps build on
// one another, so later ones move hierarchies reshaped by earlier ones.
std::vector<WorldPoseStep> WorldPoseChangeSteps() {
    return {
        {"a root moves",
         [](TransformWorldPoseTest& f) {
             // Moves only the root, yet a, b and c must all follow.
             f.root->SetLocalPosition({5, 0, 1});
         }},
        {"a root turns",
         [](TransformWorldPoseTest& f) {
             f.root->SetLocalRotation(glm::angleAxis(glm::radians(45.f), glm::vec3(0, 1, 0)));
         }},
        {"a root is scaled",
         [](TransformWorldPoseTest& f) {
             f.root->SetLocalScale({3, 3, 1});
         }},
        {"a middle transform turns",
         [](TransformWorldPoseTest& f) {
             f.a->SetLocalRotation(glm::angleAxis(glm::radians(10.f), glm::vec3(1, 0, 0)));
         }},
        {"a leaf moves in its parent",
         [](TransformWorldPoseTest& f) {
             // c has no children at this point, so its own pose is the only one to change.
             f.c->SetLocalPosition({1, -1, 0});
         }},
        {"a middle transform is placed in the world",
         [](TransformWorldPoseTest& f) {
             // Given in world space: the setter has to work out a local position under a, and the
             // walk then starts from that stored local pose.
             f.b->SetPosition({-2, 7, 0.25f});
         }},
        {"a middle transform is turned in the world",
         [](TransformWorldPoseTest& f) {
             f.b->SetRotation(glm::angleAxis(glm::radians(200.f), glm::normalize(glm::vec3(1, 1, 1))));
         }},
        {"a root is translated, rotated and aimed",
         [](TransformWorldPoseTest& f) {
             // Three changes with no read by the test in between, so the later ones may meet poses
             // that are already out of date.
             f.root->Translate({0, -3, 2});
             f.root->Rotate(glm::angleAxis(glm::radians(15.f), glm::vec3(0, 0, 1)));
             f.root->LookAt({10, 4, -6});
         }},
        {"a subtree moves under another hierarchy, keeping its world pose",
         [](TransformWorldPoseTest& f) { ASSERT_TRUE(f.b->SetParent(f.d)); }},
        {"the hierarchy it joined moves",
         [](TransformWorldPoseTest& f) {
             // b and c now hang under d, so this must reach d, b and c, while a stayed behind
             // under root.
             f.other->SetLocalPosition({0, 0, -3});
         }},
        {"a subtree moves, keeping its local pose",
         [](TransformWorldPoseTest& f) { ASSERT_TRUE(f.a->SetParent(f.c, false)); }},
        {"a subtree goes to the scene root", [](TransformWorldPoseTest& f) { ASSERT_TRUE(f.b->SetParent(nullptr)); }},
        {"the hierarchy it left moves",
         [](TransformWorldPoseTest& f) {
             // Before the last step the chain was other - d - b - c - a. With b now a root, this
             // turn should reach d alone.
             f.other->SetLocalRotation(glm::angleAxis(glm::radians(-90.f), glm::vec3(1, 0, 0)));
         }},
        {"a template root moves",
         [](TransformWorldPoseTest& f) {
             // Two changes in one step: part, at local {0, 2, 0}, goes from world {0, 2, 0} to {0,
             // 4, 8}.
             f.blueprint->transform()->SetLocalPosition({0, 0, 8});
             f.blueprint->transform()->SetLocalScale({2, 2, 2});
         }},
    };
}

TEST_F(TransformWorldPoseTest, EveryChangeReachesEveryPoseBelowIt) {
    const std::vector<WorldPoseStep> steps = WorldPoseChangeSteps();
    ReadAll();
    for (const Transform* t : All()) ExpectWorldPoseOfWalk(t, "as built");
    for (const WorldPoseStep& step : steps) {
        // Brings every kept pose up to date, so the versions saved below belong to current poses
        // and the step has something to make stale.
        ReadAll();
        std::vector<unsigned long long> versions;
        std::vector<glm::mat4> matrices;
        for (const Transform* t : All()) {
            versions.push_back(t->worldVersion());
            matrices.push_back(t->localToWorldMatrix());
            // If reading raised the version, whoever compares versions would fetch an unchanged
            // pose again and again.
            EXPECT_EQ(t->worldVersion(), versions.back()) << step.what << ": a read alone keeps the version";
        }
        // An ASSERT inside a step returns from its lambda only. The loop goes on, and the checks
        // below run on whatever the step left.
        step.change(*this);
        for (const Transform* t : All()) ExpectWorldPoseOfWalk(t, step.what);
        // A pose that changed has a new version, so whoever kept the old one
        // reads it anew.
        const std::vector<Transform*> all = All();
        // The walk decides whether a pose changed, so a stale kept matrix cannot hide it. The
        // check goes one way: a new version on an unchanged pose is allowed.
        for (std::size_t i = 0; i < all.size(); ++i)
            if (WorldPoseWalkMatrix(all[i]) != matrices[i]) {
                EXPECT_NE(all[i]->worldVersion(), versions[i]) << step.what << ": " << all[i]->gameObject()->name();
            }
        // A second read gives what the first gave.
        for (const Transform* t : All()) ExpectWorldPoseOfWalk(t, std::string(step.what) + ", read again");
    }
}

// Counts what a transform tells it.
struct WorldPoseWatcher final : engine::TransformWatcher {
    int changes = 0;
    int gone = 0;
    // The argument can be ignored because each transform gets a watcher of its own, found by
    // index.
    void WorldChanged(Transform&) override { ++changes; }
    void TransformGone(Transform&) override { ++gone; }
};

TEST_F(TransformWorldPoseTest, AWatcherHearsOfEveryPoseThatChanges) {
    const std::vector<Transform*> all = All();
    // Sized once and not grown afterwards: the transforms hold the addresses of these elements,
    // and a reallocation would move them.
    std::vector<WorldPoseWatcher> watchers(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->SetWatcher(&watchers[i]);
    for (const WorldPoseStep& step : WorldPoseChangeSteps()) {
        ReadAll();
        std::vector<glm::mat4> matrices;
        for (const Transform* t : all) matrices.push_back(t->localToWorldMatrix());
        // Cleared after the reads and before the step, so the count covers the step alone.
        for (WorldPoseWatcher& w : watchers) w.changes = 0;
        step.change(*this);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (WorldPoseWalkMatrix(all[i]) != matrices[i]) {
                // More than zero, not exactly one: a step may change the same pose several times.
                EXPECT_GT(watchers[i].changes, 0) << step.what << ": " << all[i]->gameObject()->name();
            }
        }
    }
    // By now b is a root with c under it, and a under c. A stale pose stays
    // quiet until it is read; a read makes the next change heard.
    ASSERT_EQ(c->parent(), b);
    ReadAll();
    watchers[3].changes = 0;
    // c was just read, so this move is heard and its count becomes 1. The next one finds c already
    // stale and adds nothing.
    b->SetLocalPosition({1, 1, 1});
    b->SetLocalPosition({2, 2, 2});
    (void)b->position();
    // Reading b brought b up to date but not c, so c still stays quiet and the count remains 1.
    b->SetLocalPosition({3, 3, 3});
    EXPECT_EQ(watchers[3].changes, 1) << "c, never read between the moves above it";
    (void)c->position();
    b->SetLocalPosition({4, 4, 4});
    EXPECT_EQ(watchers[3].changes, 2) << "c, read once";
    // A clone has no watcher; a transform that goes tells its own.
    GameObject* clone = engine::Instantiate(*b->gameObject());
    EXPECT_EQ(clone->transform()->watcher(), nullptr);
    // The clone's child comes from c, which has a watcher, so this shows that children are not
    // given one either.
    EXPECT_EQ(clone->transform()->GetChild(0)->watcher(), nullptr);
    GameObject::Destroy(b->gameObject());
    engine.RunFrame(1.f / 60.f);
    // Entries 1 to 3 are a, b and c, the whole subtree of b by now; each is told exactly once, and
    // the rest not at all.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(watchers[i].gone, i >= 1 && i <= 3 ? 1 : 0) << i;
    // The watchers are locals and die before the fixture's engine, so the surviving transforms
    // must let go of them. a, b and c are gone and may not be touched.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (i < 1 || i > 3) all[i]->SetWatcher(nullptr);
}

TEST_F(TransformWorldPoseTest, AMovedParentCarriesItsChildren) {
    Transform* parent = GameObject::Create("parent")->transform();
    Transform* child = parent->gameObject()->CreateChild("child")->transform();
    Transform* grandchild = child->gameObject()->CreateChild("grandchild")->transform();
    parent->SetLocalRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition({0, 0, 1});
    grandchild->SetLocalPosition({0, 0, 1});
    // Local +Z under a parent turned 90 degrees about Y is world +X; scale 2.
    EXPECT_TRUE(WorldPoseNear(child->position(), {2, 0, 0}));
    // One unit in the child plus one of its own makes 2 along local Z, and the parent's scale
    // doubles it to 4.
    EXPECT_TRUE(WorldPoseNear(grandchild->position(), {4, 0, 0}));
    parent->SetPosition({10, 0, 0});
    EXPECT_TRUE(WorldPoseNear(child->position(), {12, 0, 0}));
    EXPECT_TRUE(WorldPoseNear(grandchild->position(), {14, 0, 0}));
    // The identity, with w first. Local Z is world Z again, so the 4 units move from x to z.
    parent->SetRotation(glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(WorldPoseNear(grandchild->position(), {10, 0, 4}));
    EXPECT_TRUE(WorldPoseNear(grandchild->forward(), {0, 0, 1}));
    // Halves only what lies below the child: 2 * (1 + 0.5 * 1) = 3, and the scale comes to 2 * 0.5
    // = 1.
    child->SetLocalScale({0.5f, 0.5f, 0.5f});
    EXPECT_TRUE(WorldPoseNear(grandchild->position(), {10, 0, 3}));
    EXPECT_TRUE(WorldPoseNear(grandchild->lossyScale(), {1, 1, 1}));
}

TEST_F(TransformWorldPoseTest, ChildrenOfADestroyedParentThatStayKeepTheirOwnPose) {
    // `a` goes with its subtree at the end of the frame; `c` is taken out of
    // it first, once keeping its world pose, and `b` goes with `a`.
    const glm::vec3 before = c->position();
    // Keeping the world pose means computing a new local one under a turned parent, which rounds;
    // hence the near comparison next.
    ASSERT_TRUE(c->SetParent(other));
    EXPECT_TRUE(WorldPoseNear(c->position(), before));
    GameObject::Destroy(a->gameObject());
    // a and b can still be read here, since they exist until the frame has run.
    ReadAll();
    engine.RunFrame(1.f / 60.f);
    ASSERT_EQ(root->childCount(), 0);
    // Lists the survivors by hand, because All() would also hand out a and b.
    for (const Transform* t : {root, c, other, d}) ExpectWorldPoseOfWalk(t, "after the parent went");
    other->SetLocalPosition({0, 5, 0});
    ExpectWorldPoseOfWalk(c, "its new parent moves");
    // With false the local pose is kept, so c jumps in the world and its position equals the local
    // one exactly.
    ASSERT_TRUE(c->SetParent(nullptr, false));
    ExpectWorldPoseOfWalk(c, "at the root");
    EXPECT_TRUE(c->position() == c->localPosition());
}

TEST_F(TransformWorldPoseTest, ADestroyedRootTakesItsChildrenAndLeavesTheRestAlone) {
    ReadAll();
    GameObject::Destroy(root->gameObject());
    engine.RunFrame(1.f / 60.f);
    // Only what lies outside root's hierarchy; a, b and c went with it.
    for (const Transform* t : {other, d, blueprint->transform(), part}) ExpectWorldPoseOfWalk(t, "after a root went");
    EXPECT_EQ(engine.scene().Find("c"), nullptr);
}

TEST_F(TransformWorldPoseTest, ClonesTakeTheOriginalsLocalPosesUnderTheirNewParent) {
    ReadAll();
    GameObject* clone = engine::Instantiate(*blueprint, c);
    Transform* clonedPart = clone->transform()->GetChild(0);
    ExpectWorldPoseOfWalk(clone->transform(), "a clone");
    ExpectWorldPoseOfWalk(clonedPart, "a clone's child");
    // The change has to pass through a, b, c and the clone before it reaches the clone's child.
    root->SetLocalPosition({-1, -1, -1});
    ExpectWorldPoseOfWalk(clonedPart, "a clone's child after the root above moved");
    // This form takes a world pose although the clone is put under d, which hangs under a turned
    // parent. The local pose is derived from it, so the result is near, not exact.
    GameObject* placed = engine::Instantiate(*blueprint, glm::vec3(3, 4, 5), glm::quat(1, 0, 0, 0), d);
    EXPECT_TRUE(WorldPoseNear(placed->transform()->position(), {3, 4, 5}));
    ExpectWorldPoseOfWalk(placed->transform()->GetChild(0), "a placed clone's child");
}

}  // namespace
