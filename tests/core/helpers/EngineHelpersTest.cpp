/*
 * Exercises the engine-facing helpers on real engine objects: pruning maps, finding or adding
 * components, changing an image's alpha, and converting or drawing vectors. The tests that need
 * game objects create a scene and make it active before adding anything to it. Destruction is
 * expected to take effect for the helpers as soon as Object::Destroy returns, before the scene
 * processes it.
 */
#include "core/helpers/EngineExtensions.h"
#include "core/helpers/ImageExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/base/Exceptions.h"
#include "core/base/Random.h"
#include "engine/scene/Scene.h"

using ::Helpers::ComponentExtensions;
using ::Helpers::EngineExtensions;

namespace {

class Marker : public engine::Behaviour {};

struct TestBounds {
    glm::vec3 center, extents;
};

TEST(EngineHelpersTest, RemoveDestroyedValues) {
    engine::Object a("a"), b("b"), c("c");
    std::map<int, engine::Object*> live{{1, &a}, {2, &b}, {3, &c}};
    EngineExtensions::RemoveDestroyedValues(live);
    EXPECT_EQ(live.size(), 3u);

    std::map<int, engine::Object*> mixed{{1, &a}, {2, nullptr}, {3, &b}, {4, &c}};
    // Key 2 holds a null and key 3 a destroyed object that is still in memory. Both must go, which
    // leaves keys 1 and 4.
    engine::Object::Destroy(&b);
    EngineExtensions::RemoveDestroyedValues(mixed);
    EXPECT_EQ(mixed, (std::map<int, engine::Object*>{{1, &a}, {4, &c}}));

    engine::Object::Destroy(&a);
    engine::Object::Destroy(&c);
    // The handles are made after all three objects were destroyed, so every entry is already stale
    // and the map must end up empty.
    std::unordered_map<std::string, engine::Handle<engine::Object>> handles{{"a", &a}, {"b", &b}, {"c", &c}};
    EngineExtensions::RemoveDestroyedValues(handles);
    EXPECT_TRUE(handles.empty());
}

TEST(EngineHelpersTest, GetOrAddComponentAddsOnceAndRefusesMissingObjects) {
    engine::Scene scene;
    scene.SetActive();
    engine::GameObject* go = scene.CreateGameObject("holder");
    Marker* first = EngineExtensions::GetOrAddMonoComponent<Marker>(go);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(EngineExtensions::GetOrAddMonoComponent<Marker>(go), first);
    EXPECT_EQ(ComponentExtensions::GetOrAddComponent<Marker>(go), first);
    // The same lookup through the other namespace must return the existing component, not add a
    // second one.
    EXPECT_EQ(SelmFrameWork::Helpers::EngineExtensions::GetOrAddMonoComponent<Marker>(go), first);

    EXPECT_THROW(EngineExtensions::GetOrAddMonoComponent<Marker>(nullptr), ZEMTFramework::Core::ArgumentNullException);
    EXPECT_THROW(ComponentExtensions::GetOrAddComponent<Marker>(nullptr), ZEMTFramework::Core::ArgumentNullException);
    engine::Object::Destroy(go);  // counts as missing at once
    EXPECT_THROW(EngineExtensions::GetOrAddMonoComponent<Marker>(go), ZEMTFramework::Core::ArgumentNullException);
    scene.ProcessDestroyed();
}

TEST(EngineHelpersTest, SetAlphaKeepsTheColourChannels) {
    engine::Scene scene;
    scene.SetActive();
    auto* image = scene.CreateGameObject("icon")->AddComponent<engine::Image>();
    // The three colour channels differ, so a swapped or overwritten one would show. All the values
    // are exact in binary, which is why the comparison can be exact.
    image->color = {0.25f, 0.5f, 0.75f, 1.f};
    ::Helpers::ImageExtensions::SetAlpha(image, 0.125f);
    EXPECT_EQ(image->color, (engine::Color{0.25f, 0.5f, 0.75f, 0.125f}));
    EXPECT_THROW(::Helpers::ImageExtensions::SetAlpha(nullptr, 0.f), ZEMTFramework::Core::ArgumentNullException);
}

TEST(EngineHelpersTest, ConversionsAndRandomDraws) {
    // The flat form keeps x and z and drops y, so (1, 2, 3) becomes (1, 3). AsV3 goes back by
    // placing its second argument in y.
    EXPECT_EQ(EngineExtensions::AsV2(glm::vec3(1, 2, 3)), glm::vec2(1, 3));
    EXPECT_EQ(EngineExtensions::AsV3(glm::vec2(1, 3), 7), glm::vec3(1, 7, 3));
    EXPECT_EQ(SelmFrameWork::Helpers::EngineExtensions::AsV3(glm::vec2(1, 3), 7), glm::vec3(1, 7, 3));

    ZEMTFramework::Core::Random::Seed(1);
    // Zero extents in x and y pin the point; z is always 0.
    EXPECT_EQ(EngineExtensions::GetRandomPositionInBounds(TestBounds{{1, 2, 3}, {0, 0, 5}}), glm::vec3(1, 2, 0));
    for (int i = 0; i < 100; ++i) {
        // Extents reach to either side of the centre, so x may lie from -2 to 2 and y from -1 to
        // 1. The z extent of 9 must have no effect.
        const glm::vec3 p = EngineExtensions::GetRandomPositionInBounds(TestBounds{{0, 0, 0}, {2, 1, 9}});
        EXPECT_LE(std::abs(p.x), 2.f);
        EXPECT_LE(std::abs(p.y), 1.f);
        EXPECT_EQ(p.z, 0.f);
        const float f = EngineExtensions::GetRandomFloat({-1.f, 1.f});
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
}

}  // namespace
