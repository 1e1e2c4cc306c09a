/*
 * Checks how JSON becomes game objects, both as templates built on their own and as the object
 * list of a scene. The fixture owns an engine and registers a small behaviour with a static
 * registry, which it resets after each test so that no registration leaks into the next. Content
 * goes from parsing through building to the first Awake; broken content must instead raise an
 * error that locates the fault and leave the scene empty. The last test watches engine names and
 * game names compete for the same registry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/driver/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Prefab.h"

namespace {

using namespace engine;

// sawChildInAwake records whether children were already attached when Awake ran, which tells a
// hierarchy woken as a whole from one woken while still being built.
struct Spin : Behaviour {
    float speed = 0;
    bool sawChildInAwake = false;
    void Awake() override { sawChildInAwake = transform()->childCount() > 0; }
};

class PrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine member is constructed before SetUp, so Spin is registered with the engine
        // already running. The reader uses at(), which throws when "speed" is absent; a case of
        // bad content below relies on that.
        ComponentRegistry::Register<Spin>(
            "Spin", [](Spin& s, const nlohmann::json& j) { s.speed = j.at("speed").get<float>(); });
    }
    // Runs before the fixture's members are destroyed, so the registry is reset while the engine
    // still exists.
    void TearDown() override { ComponentRegistry::Reset(); }
    Engine engine;
};

const char* kCoin = R"({
  "name": "Coin", "tag": "Pickup", "layer": 2, "position": [1, 2, 3], "euler": [0, 90, 0],
  "components": [{"type": "Spin", "speed": 4.5}],
  "children": [{"name": "Glow", "active": false, "scale": [2, 2, 2]}]
})";

TEST_F(PrefabTest, TemplatesAndScenesAreBuiltFromJson) {
    auto coin = BuildTemplate(nlohmann::json::parse(kCoin));
    EXPECT_TRUE(coin->isTemplate());
    EXPECT_EQ(coin->tag(), "Pickup");
    EXPECT_EQ(coin->layer(), 2);
    // 90 degrees about Y turns +Z into +X; the tolerance absorbs the rounding of the rotation.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(coin->transform()->forward(), glm::vec3(1, 0, 0), 1e-5f)));
    ASSERT_NE(coin->GetComponent<Spin>(), nullptr);
    EXPECT_FLOAT_EQ(coin->GetComponent<Spin>()->speed, 4.5f);
    ASSERT_NE(coin->transform()->Find("Glow"), nullptr);
    EXPECT_FALSE(coin->transform()->Find("Glow")->gameObject()->activeSelf());

    GameObject* live = Instantiate(*coin);
    EXPECT_TRUE(live->GetComponent<Spin>()->sawChildInAwake);

    // The coin's text is spliced in as the first array element, giving two objects: Coin and
    // Empty.
    auto objects =
        LoadSceneObjects(nlohmann::json::parse(std::string(R"({"objects": [)") + kCoin + R"(, {"name": "Empty"}]})"));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->name(), "Coin");
    EXPECT_TRUE(objects[0]->activeInHierarchy());
    EXPECT_TRUE(objects[0]->GetComponent<Spin>()->sawChildInAwake) << "wakes once the hierarchy is complete";
    EXPECT_EQ(objects[1]->transform()->childCount(), 0);
}

TEST_F(PrefabTest, BadContentNamesTheObjectAndFieldAndLeavesNothing) {
    // part is a piece of the expected message, such as the path "A/B" followed by the component's
    // index and the field.
    struct Case {
        const char* json;
        const char* part;
    };
    // In the third case A is sound and precedes the failing C, so it must not survive either.
    // Spin's missing "speed" raises the JSON library's own exception, which is no
    // std::runtime_error, so the loader has to translate it to be caught here.
    for (const Case& c :
         {Case{R"({"objects": [{"name": "A", "position": [1, 2]}]})", "A: field \"position\""},
          Case{R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
               "A/B component 0: field \"type\" names an unknown component Nope"},
          Case{R"({"objects": [{"name": "A"}, {"name": "C", "components": [{"type": "Spin"}]}]})",
               "C component 0 (Spin)"},
          Case{R"({"objects": [{"name": "A", "active": "yes"}]})", "field \"active\""},
          Case{R"({"things": []})", "\"objects\""}}) {
        try {
            LoadSceneObjects(nlohmann::json::parse(c.json));
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
        }
        // A frame gives pending destructions the chance to be carried out before the objects are
        // counted.
        engine.RunFrame(0.02f);
        EXPECT_EQ(engine.scene().objectCount(), 0u) << c.json;
    }
}

// The engine's own readers come from their rooms through the driver; a
// game's type under one of their names wins until the registry is reset, also
// over a later engine run.
TEST_F(PrefabTest, EngineTypesOutliveAResetAndYieldToAGameTypeOfTheirName) {
    const auto build = [](const std::string& type) {
        return BuildTemplate(nlohmann::json::parse(R"({"components": [{"type": ")" + type + R"("}]})"));
    };
    EXPECT_NE(build("BoxCollider")->GetComponent<BoxCollider>(), nullptr);
    EXPECT_NE(build("NavMeshAgent")->GetComponent<NavMeshAgent>(), nullptr);
    for (const char* type : {"Canvas", "MeshFilter", "Rigidbody"}) EXPECT_TRUE(ComponentRegistry::Has(type)) << type;

    // Takes the engine's name without a reader. Starting and ending another engine must not put
    // the engine's own type back.
    ComponentRegistry::Register<Spin>("BoxCollider");
    { Engine another; }
    auto replaced = build("BoxCollider");
    EXPECT_NE(replaced->GetComponent<Spin>(), nullptr);
    EXPECT_EQ(replaced->GetComponent<BoxCollider>(), nullptr);

    // The reset drops both of Spin's names, but "BoxCollider" falls back to the engine's type
    // instead of vanishing.
    ComponentRegistry::Reset();
    EXPECT_NE(build("BoxCollider")->GetComponent<BoxCollider>(), nullptr);
    EXPECT_FALSE(ComponentRegistry::Has("Spin"));
}

}  // namespace
