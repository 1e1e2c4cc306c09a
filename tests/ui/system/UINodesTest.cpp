// The decision-graph UI nodes on a window's access component: lookups,
// the provider they add, click reactions and the scene-object meta node.
#include <gtest/gtest.h>

#include <memory>

#include "core/base/Exceptions.h"
#include "core/bridge/Actor.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "engine/driver/Engine.h"
#include "engine/ui/UI.h"
#include "strategies/graph/StrategyGraph.h"
#include "strategies/nodes/UINodes.h"
#include "ui/system/UIAccess-inl.h"
#include "ui/system/UIAccessProviderComponent.h"

namespace {

using namespace ZEMTFramework;
using namespace Strategies;
using Components::UIAccessIdentifier;

// Counts the runs that reach it.
struct Counter : InterDecision {
    int runs = 0;
    std::string TitleOfNode() const override { return "Counter"; }

protected:
    void Run(Entity*) override { ++runs; }
};

template <typename T>
struct Constant : GenericNode<T> {
    // Read on each evaluation, so a test can set it after the node has been added to the graph.
    T value{};
    std::string TitleOfNode() const override { return "Constant"; }
    T Value(Entity*) override { return value; }
};

// The graph's node list owns the node through a shared pointer. The raw pointer returned is for
// wiring only and is good for as long as the graph keeps the node.
template <typename N>
N* Add(BaseStrategy& graph) {
    auto node = std::make_shared<N>();
    graph.nodes.push_back(node);
    return node.get();
}

class UINodesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine comes first because the game objects below are created in its scene, and the
        // entity manager must be fresh before the actor asks for its world.
        engine = std::make_unique<engine::Engine>();
        Core::EntityManager::RecreateInstance();
        window = engine::GameObject::Create("Window");
        image = engine::GameObject::Create("Bar", window->transform())->AddComponent<engine::Image>();
        button = engine::GameObject::Create("Ok", window->transform())->AddComponent<engine::Button>();
        auto* access = window->AddComponent<Components::UIAccessMonoComponent>();
        access->Images.push_back({bar, image, ""});
        access->Buttons.push_back({ok, button, ""});
        Core::Actor* actor = window->AddComponent<Core::Actor>();
        actor->InitActorWithoutEntity(Core::EntityManager::Default());
        actor->InitEntity();
        // The entity is read only after InitEntity, since the call before it sets the actor up
        // without one.
        ui = actor->Entity;
    }
    void TearDown() override {
        // The scene goes first, while the world behind the window's actor still exists; the engine
        // goes last because its scene is needed for the clearing.
        engine->scene().Clear();
        Core::EntityManager::DestroyOwnedInstance();
        engine.reset();
    }
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<UIAccessIdentifier> bar = std::make_shared<UIAccessIdentifier>("Bar");
    std::shared_ptr<UIAccessIdentifier> ok = std::make_shared<UIAccessIdentifier>("Ok");
    engine::GameObject* window = nullptr;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    Core::Entity* ui = nullptr;
    Strategy graph;
};

TEST_F(UINodesTest, LookupsAddTheProviderOrRefuseWithoutIt) {
    GetButtonNode getButton;
    getButton.AccessIdentifier = ok->Id();
    // This check has to come before any image lookup: GetImage adds the provider to the entity,
    // and from then on the button lookup works too, as the last line of this block shows.
    EXPECT_THROW(getButton.Value(ui), Core::InvalidOperationException);  // unguarded: no provider yet
    GetImage getImage;
    getImage.AccessIdentifier = UIAccessIdentifier("Missing").Id();
    EXPECT_EQ(getImage.Value(ui), nullptr);
    EXPECT_TRUE(ui->HasComponent<Components::UIAccessProviderComponent>());  // added by the lookup
    getImage.AccessIdentifier = bar->Id();
    EXPECT_EQ(getImage.Value(ui), image);
    EXPECT_EQ(getButton.Value(ui), button);

    // Fill set and read back; a lookup that finds nothing fails its consumer.
    auto* fill = Add<SetImageFillAmountNode>(graph);
    auto* found = Add<GetImage>(graph);
    found->AccessIdentifier = bar->Id();
    auto* progress = Add<Constant<float>>(graph);
    progress->value = 0.4f;
    fill->Image = found;
    fill->Progress = progress;
    // Gives the run a node to go on to once the fill has been set.
    fill->Next = Add<Counter>(graph);
    fill->Execute(ui);
    GetImageFillAmount read;
    read.Image = found;
    EXPECT_FLOAT_EQ(read.Value(ui), 0.4f);
    // The fill node asks its image source again on each run, so changing the id here affects the
    // next Execute without any rewiring. No entry has this id, so the source yields null.
    found->AccessIdentifier = 0;
    EXPECT_THROW(fill->Execute(ui), Core::InvalidOperationException);
}

TEST_F(UINodesTest, EachRunAddsAClickListenerAndTheMetaNodeFollowsTheLastLookup) {
    auto* react = Add<ReactOnButtonByNode>(graph);
    auto* getButton = Add<GetButtonNode>(graph);
    getButton->AccessIdentifier = ok->Id();
    auto* getImage = Add<GetImage>(graph);
    getImage->AccessIdentifier = bar->Id();
    auto* meta = Add<GetGameObjectMetaNode>(graph);
    EXPECT_THROW(meta->Value(ui), Core::InvalidOperationException);  // no lookup hooked yet
    getButton->SceneObject = meta;
    getImage->SceneObject = meta;
    auto* reaction = Add<Counter>(graph);
    react->Button = getButton;
    react->ReactionNode = reaction;
    react->Next = Add<Counter>(graph);
    // Init is what hooks the lookups to their meta node. Both share one, and it keeps a single
    // object, so the order of initialisation decides whether it gives the button's object or the
    // image's.
    graph.Init();
    EXPECT_EQ(meta->Value(ui), image->gameObject());  // the image lookup initialised last

    // The button lookup does not add the provider itself, so it is set by hand before the first
    // run.
    ui->AddComponent<Components::UIAccessProviderComponent>()->Set(
        window->GetComponent<Components::UIAccessMonoComponent>());
    react->Execute(ui);
    react->Execute(ui);
    button->onClick.Invoke();
    // One click gives two runs because each Execute added its own listener. A graph that passes
    // this node repeatedly therefore repeats the reaction as often. The node after it is a
    // separate counter, so its runs are not mixed in.
    EXPECT_EQ(reaction->runs, 2);

    auto* enable = Add<EnableDisableGameObjectNode>(graph);
    enable->In = meta;
    enable->Enable = false;
    enable->Next = react->Next;
    // The object to switch off is reached through the meta node, so this also shows that other
    // nodes can use what a lookup left there.
    enable->Execute(ui);
    EXPECT_FALSE(image->gameObject()->activeSelf());
}

}  // namespace
