// Dressing figures: the player's follows its applicator (replace, remove,
// the pet's hover), bots' empty-slot chances, and the course stands' draw,
// purchase and trigger.
#include <gtest/gtest.h>

#include <cmath>

#include "DunroFramework/cases/AppSettings.h"
#include "DunroFramework/skins/SkinHandlers.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "support/CosmeticsTestKit.h"

namespace {

using namespace DunroFramework::Modules::DunroSkin;

// Builds small figures in memory and checks which skin models hang on their anchors. A figure is a
// handler on a template root with one child anchor per skin type; it is set up on the template and
// then copied, and the tests work with the copy. The player's figure is driven through the shared
// applicator, bots dress themselves by their own draw, and stands take their skin from the same
// skin data. The stand tests add a channel that announces a purchase and a variable that holds the
// stand the player is at, and both are shared by the stands of a test.
class SkinHandlersTest : public TestSupport::CosmeticsFixture {
protected:
    void SetUp() override {
        CosmeticsFixture::SetUp();
        MakeCatalogue(false);
    }
    // A figure template with one anchor per given type, and the handler T on
    // its root; `configure` sets the handler up before the copy wakes.
    template <class T>
    T* MakeFigure(std::initializer_list<SkinType> anchors, const std::function<void(T&)>& configure) {
        // The vector owns each template through a pointer, so `root` and the map entries below
        // stay valid when a later figure makes the vector grow.
        templates.push_back(engine::GameObject::CreateTemplate("Figure"));
        engine::GameObject& root = *templates.back();
        T* handler = root.AddComponent<T>();
        for (SkinType type : anchors)
            handler->targetTransformMap[type] = root.CreateChild(std::string(ToString(type)) + "Anchor")->transform();
        configure(*handler);
        return engine::Instantiate(*templates.back())->template GetComponent<T>();
    }
    // Counts only children that are still alive, so a destroyed model that is still listed under
    // its anchor does not pass for a worn one.
    static int ChildCount(engine::Transform* anchor) {
        int live = 0;
        for (engine::Transform* child : anchor->children())
            if (engine::Object::IsAlive(child)) ++live;
        return live;
    }
    static engine::Transform* Anchor(const AnchorMap& anchors, SkinType type) { return anchors.at(type).Get(); }

    std::vector<std::unique_ptr<engine::GameObject>> templates;
};

TEST_F(SkinHandlersTest, AHeadModelReplacesTheOldOneAndNoneTakesItOff) {
    HeadSkin* cap = MakeMeshSkin<HeadSkin>("Cap", SkinType::HEAD);
    HeadSkin* crown = MakeMeshSkin<HeadSkin>("Crown", SkinType::HEAD);
    // An offset and a scale of the crown's own let the checks below prove that both reach the worn
    // model: local height 0.3 and scale 2.
    crown->offset = glm::vec3(0.f, 0.3f, 0.f);
    crown->scale = glm::vec3(2.f);
    auto* player =
        MakeFigure<PlayerSkinHandler>({SkinType::HEAD}, [&](PlayerSkinHandler& h) { h.skinApplicator = applicator; });
    engine::Transform* head = Anchor(player->targetTransformMap, SkinType::HEAD);

    applicator->SetSkin(SkinType::HEAD, cap);
    // Counting a frame after each change leaves room for the old model to go; the test does not
    // ask for it to vanish inside SetSkin.
    Frame();
    ASSERT_EQ(ChildCount(head), 1);
    EXPECT_EQ(head->GetChild(0)->gameObject()->name(), "CapModel (Clone)");

    applicator->SetSkin(SkinType::HEAD, crown);
    Frame();
    ASSERT_EQ(ChildCount(head), 1);
    engine::Transform* worn = head->GetChild(0);
    EXPECT_EQ(worn->gameObject()->name(), "CrownModel (Clone)");
    EXPECT_NEAR(worn->localPosition().y, 0.3f, 1e-5f);
    EXPECT_NEAR(worn->localScale().x, 2.f, 1e-5f);

    // A null skin is how a slot is emptied; the crown has to go without anything taking its place.
    applicator->SetSkin(SkinType::HEAD, nullptr);
    Frame();
    EXPECT_EQ(ChildCount(head), 0);
}

TEST_F(SkinHandlersTest, AnAttachedPetHoversBetweenItsPlaceAndItsFlightHeight) {
    PetSkin* cat = MakeMeshSkin<PetSkin>("Cat", SkinType::PET);
    // The hover settings go on the skin's template, so the model hung on the anchor brings them
    // along.
    DunroFramework::Pet* pet = cat->skinTemplate->AddComponent<DunroFramework::Pet>();
    pet->flightHeight = 0.2f;
    pet->flightDuration = 1.f;
    pet->flightEase = engine::Ease::Linear;
    cat->offset = glm::vec3(0.f, 0.5f, 0.f);
    auto* player =
        MakeFigure<PlayerSkinHandler>({SkinType::PET}, [&](PlayerSkinHandler& h) { h.skinApplicator = applicator; });

    applicator->SetSkin(SkinType::PET, cat);
    // The model is fetched with no frame in between, so SetSkin itself has to hang it on the
    // anchor.
    engine::Transform* model = Anchor(player->targetTransformMap, SkinType::PET)->GetChild(0);
    // Both extremes start far outside the expected heights, so the first frame replaces them. With
    // a place of 0.5 and a flight height of 0.2 the model should range from 0.5 to 0.7; the 0.02
    // allows for frames that miss the exact turning points.
    float low = 10.f, high = -10.f;
    for (int i = 0; i < 180; ++i) {
        Frame();
        low = std::min(low, model->localPosition().y);
        high = std::max(high, model->localPosition().y);
    }
    EXPECT_NEAR(low, 0.5f, 0.02f);
    EXPECT_NEAR(high, 0.7f, 0.02f);
}

TEST_F(SkinHandlersTest, AnEmptySlotChanceOfAHundredNeverDressesTheSlotAndZeroAlwaysDoes) {
    HeadSkin* cap = MakeMeshSkin<HeadSkin>("Cap", SkinType::HEAD);
    BackSkin* cape = MakeMeshSkin<BackSkin>("Cape", SkinType::BACK);
    // With one skin per type the choice of skin cannot vary, which leaves only the question of
    // whether the slot is filled.
    data->EditSkinsList()[SkinType::HEAD] = {cap};
    data->EditSkinsList()[SkinType::BACK] = {cape};
    int draw = 0;
    auto* bot = MakeFigure<BotSkinHandler>({SkinType::HEAD, SkinType::BACK}, [&](BotSkinHandler& h) {
        h.skinsData = data;
        h.FillMaps();
        // The chances are written after FillMaps, so these two values are the ones in place when
        // the figure is copied.
        h.emptySkinChanceMap[SkinType::HEAD] = 100;
        h.emptySkinChanceMap[SkinType::BACK] = 0;
        // The draw is read through a reference to the test's own variable, so the loop can step it
        // without building a new bot.
        h.emptySlotDraw = [&draw] { return draw; };
    });
    // Both ends count: a draw of 0 must still dress the slot with chance 0, and a draw of 100 must
    // still leave the slot with chance 100 empty.
    for (draw = 0; draw <= 100; ++draw) {
        // Undressing first keeps a cape from the previous draw from satisfying the check for this
        // one.
        bot->TakeOffAllSkins();
        bot->CreateRandomSkin();
        EXPECT_FALSE(bot->instancedSkinsMap[SkinType::HEAD].Get()) << "draw " << draw;
        EXPECT_TRUE(bot->instancedSkinsMap[SkinType::BACK].Get()) << "draw " << draw;
    }
    // The bot's own material, untouched by the player's applicator.
    ASSERT_TRUE(bot->_material);
    EXPECT_EQ(applicator->GetSkin(SkinType::HEAD), nullptr);
}

class ShopStandTest : public SkinHandlersTest {
protected:
    void SetUp() override {
        SkinHandlersTest::SetUp();
        auto& assets = MorvaneFramework::ScriptableAssets::Current();
        channel = assets.Add<MorvaneFramework::VoidEventChannel>("OnStandSkinUnlocked");
        current = assets.Add<ShopStandVariable>("CurrentStand");
        cap = MakeMeshSkin<HeadSkin>("Cap", SkinType::HEAD);
        cape = MakeMeshSkin<BackSkin>("Cape", SkinType::BACK);
        // One skin per type means that unlocking it leaves the type with nothing to sell.
        data->EditSkinsList()[SkinType::HEAD] = {cap};
        data->EditSkinsList()[SkinType::BACK] = {cape};
    }
    // Gives a handle and not a plain pointer, because a stand may remove itself and the tests must
    // be able to ask whether it still exists. The figure has both anchors, but the single entry in
    // `skinTypes` fixes which type is drawn.
    engine::Handle<ShopStand> Stand(SkinType type) {
        ShopStand* stand = MakeFigure<ShopStand>({SkinType::HEAD, SkinType::BACK}, [&](ShopStand& s) {
            s.skinTypes = {type};
            s.skinsData = data;
            s.onSkinUnlocked = channel;
            s.currentStand = current;
            s.price = 150;
        });
        // The price test reads skin and price with no frame after this call, so both must be
        // settled when it returns, with the 150 above replaced by the skin's own price.
        stand->Init();
        return stand;
    }
    MorvaneFramework::VoidEventChannel* channel = nullptr;
    ShopStandVariable* current = nullptr;
    HeadSkin* cap = nullptr;
    BackSkin* cape = nullptr;
};

TEST_F(ShopStandTest, AStandWhoseDrawnTypeIsFullyOwnedRemovesItself) {
    cap->Unlock();
    engine::Handle<ShopStand> owned = Stand(SkinType::HEAD);
    engine::Handle<ShopStand> offering = Stand(SkinType::BACK);
    Frame();
    EXPECT_FALSE(owned.Get());
    ASSERT_TRUE(offering.Get());
    EXPECT_EQ(offering->skin, cape);
    EXPECT_TRUE(offering->instancedSkinsMap[SkinType::BACK].Get());
}

// A skin has one price wherever it is offered: the stand asks the skin's
// own, whatever it held before, and shows it.
TEST_F(ShopStandTest, AStandOffersItsSkinAtTheSkinsOwnPrice) {
    cap->UnlockPrice = 10;
    engine::Handle<ShopStand> stand = Stand(SkinType::HEAD);
    ASSERT_TRUE(stand.Get());
    EXPECT_EQ(stand->skin, cap);
    EXPECT_EQ(stand->price, 10);
}

TEST_F(ShopStandTest, ABoughtSkinRemovesOnlyTheStandsThatOfferedIt) {
    engine::Handle<ShopStand> head = Stand(SkinType::HEAD);
    engine::Handle<ShopStand> back = Stand(SkinType::BACK);
    Frame();

    // Unlocking alone is not the signal; the channel is. It carries no skin, so each stand has to
    // look at its own: the cape is now owned and the cap is not.
    cape->Unlock();
    channel->Invoke();
    Frame();

    EXPECT_TRUE(head.Get());
    EXPECT_FALSE(back.Get());
    // The removed stand must take its listener with it, which leaves one of the two.
    EXPECT_EQ(channel->ListenerCount(), 1u);
}

TEST_F(ShopStandTest, LeavingAnyStandsTriggerClearsTheCurrentStand) {
    engine::Handle<ShopStand> head = Stand(SkinType::HEAD);
    engine::Handle<ShopStand> back = Stand(SkinType::BACK);
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->SetTag("Player");
    // SendTrigger takes a component as the other party, so the player's transform will do and no
    // physics step is needed.
    engine::Component& collider = *player->transform();

    engine.scene().SendTrigger(head->gameObject(), engine::ContactPhase::Enter, collider);
    engine.scene().SendTrigger(back->gameObject(), engine::ContactPhase::Enter, collider);
    // The triggers overlap here, and the stand entered last is the current one.
    EXPECT_EQ(current->Value(), back.Get());
    // The exit comes from the head stand while the back stand is current, and the variable is
    // cleared all the same.
    engine.scene().SendTrigger(head->gameObject(), engine::ContactPhase::Exit, collider);
    EXPECT_EQ(current->Value(), nullptr);

    // A stand removed while the player stands at it is no longer offered.
    engine.scene().SendTrigger(back->gameObject(), engine::ContactPhase::Enter, collider);
    // No exit is sent after this purchase, so the variable can only be cleared by the stand's
    // removal.
    cape->Unlock();
    channel->Invoke();
    Frame();
    EXPECT_EQ(current->Value(), nullptr);
}

}  // namespace
