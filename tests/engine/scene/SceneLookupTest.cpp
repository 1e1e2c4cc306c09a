// A kept search of the scene finds what a fresh search finds, after every
// kind of change the scene goes through between two looks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/driver/Engine.h"
#include "engine/scene/SceneLookup.h"

namespace {

using namespace engine;

// Two distinct types, so that adding an Other changes the scene without changing the right answer
// for Watched.
struct Watched : Behaviour {};
struct Other : Behaviour {};

// The reference answer, searched from nothing on each call. The vectors are compared element by
// element, so a kept result must match in order as well as in content.
std::vector<Watched*> Fresh(const Scene& scene, bool includeInactive) {
    std::vector<Watched*> found;
    scene.FindObjectsOfType(found, includeInactive);
    return found;
}

TEST(SceneLookupTest, FindsWhatAFreshSearchFindsAfterEachChange) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Watched>();
    GameObject* b = GameObject::Create("b");
    GameObject* child = b->CreateChild("child");
    child->AddComponent<Watched>();
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Watched>();
    // The template must outlive the steps. The clone step captures it by reference because a
    // unique_ptr cannot be copied into a std::function.
    std::unique_ptr<GameObject> model = GameObject::CreateTemplate("model");
    model->CreateChild("inner")->AddComponent<Watched>();

    // Declared outside the loop so that each step meets the result kept from the one before; a new
    // lookup per step could not be stale.
    SceneLookup<Watched> lookup;
    // The steps build on one another, so their order matters. a is inactive by the time child
    // moves under it, which takes child out of the active search until it returns to the roots.
    // The two destructions are asked for first and carried out in a later step, so the searches in
    // between meet objects that are marked but not yet freed.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"nothing", [] {}},
        {"an object with one is created", [] { GameObject::Create("new")->AddComponent<Watched>(); }},
        {"one is added to an object", [b] { b->AddComponent<Watched>(); }},
        {"another type is added", [a] { a->AddComponent<Other>(); }},
        {"a clone brings one", [&model] { Instantiate(*model); }},
        {"an object is deactivated", [a] { a->SetActive(false); }},
        {"an object is activated", [hidden] { hidden->SetActive(true); }},
        {"the order of roots changes", [b] { b->transform()->SetAsFirstSibling(); }},
        {"one moves under another parent", [child, a] { child->transform()->SetParent(a->transform()); }},
        {"one moves back to the roots", [child] { child->transform()->SetParent(nullptr); }},
        {"an object's destruction is asked for", [hidden] { Object::Destroy(hidden); }},
        {"a component's destruction is asked for", [child] { Object::Destroy(child->GetComponent<Watched>()); }},
        {"the destructions are carried out", [&scene] { scene.ProcessDestroyed(); }},
        {"a destroyed one is replaced in the same frame",
         [&scene] {
             // One Watched goes and another comes with no look in between. Their number is the
             // same as before, so a lookup that compared counts would hand out a pointer to a
             // freed component.
             std::vector<Watched*> found;
             scene.FindObjectsOfType(found, true);
             Object::Destroy(found.front()->gameObject());
             scene.ProcessDestroyed();
             GameObject::Create("replacement")->AddComponent<Watched>();
         }},
    };
    for (const auto& step : changes) {
        step.make();
        // Both searches go through the same lookup, so the result for one flag must not be served
        // for the other.
        for (bool includeInactive : {false, true}) {
            EXPECT_EQ(lookup.Find(scene, includeInactive), Fresh(scene, includeInactive))
                << "after: " << step.change << (includeInactive ? " (inactive too)" : "");
        }
    }
}

TEST(SceneLookupTest, AnotherSceneIsSearchedAnew) {
    Engine engine;
    GameObject::Create("first")->AddComponent<Watched>();
    SceneLookup<Watched> lookup;
    ASSERT_EQ(lookup.Find(engine.scene()).size(), 1u);
    Scene other("other");
    EXPECT_TRUE(lookup.Find(other).empty());
    // Going back after the empty answer shows that the result for one scene does not stand in for
    // the other's.
    EXPECT_EQ(lookup.Find(engine.scene()).size(), 1u);
}

}  // namespace
