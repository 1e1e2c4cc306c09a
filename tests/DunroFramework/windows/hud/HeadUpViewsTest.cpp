// The head-up views on a real body and real tweens: the scheme's colours and
// drop buttons follow the body, a cataclysm warning pulses for its kind's
// time, a free booster button needs no ad once; the inventory view fills its
// slots in table order and keeps one item on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DunroFramework/windows/hud/BodyPartsViews.h"
#include "DunroFramework/windows/hud/CataclysmUIView.h"
#include "DunroFramework/windows/hud/InventoryView.h"
#include "DunroFramework/windows/hud/PartOnGroundUiView.h"
#include "DunroFramework/windows/hud/RewardedView.h"
#include "DunroFramework/windows/player/PlayerLinks.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "commands/records/AdCommands.h"
#include "engine/app/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/data/InventoryService.h"
#include "game/services/SettingVariable.h"
#include "gameplay/player/body/BodyPartOnGround.h"
#include "gameplay/player/body/BodyPartPlace.h"
#include "gameplay/player/body/IBodyPartsFactory.h"
#include "support/GameTestKit.h"

namespace {

using namespace Scripts::UI;
using Parkour::PartType;

// A dropped part is normally handed to this factory to appear in the world. Here the request is
// swallowed, so a drop changes the body and nothing else in the scene.
struct NoGround : Parkour::IBodyPartsFactory {
    void CreateBodyPartInRandomDir(const Parkour::BodyPart&, const glm::vec3&, bool) override {}
};

class HeadUpViewsTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        body = MakeBody("Player");
    }
    // Builds a body with a socket for each part type. Each socket has meshes for Noobie and
    // CatGirl alone, so a test that attaches a part of another type must add its mesh here first.
    Parkour::Body* MakeBody(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The object stays inactive while it is put together, so the body is not activated before
        // its places are filled.
        go->SetActive(false);
        auto* made = go->AddComponent<Parkour::Body>();
        for (int i = 0; i < Parkour::PartTypeCount; ++i) {
            engine::GameObject* socket = engine::GameObject::Create("Socket", go->transform());
            auto* place = socket->AddComponent<Parkour::BodyPartPlace>();
            for (Game::BodyType type : {Game::BodyType::Noobie, Game::BodyType::CatGirl})
                place->meshes[type] = engine::GameObject::Create(Game::ToString(type), socket->transform());
            made->bodyPartPlaces[PartType(i)] = place;
        }
        go->SetActive(true);
        // The body's own type is Noobie. This decides the colours below: a Noobie part is its own
        // and shows green, a CatGirl part is foreign and shows red.
        made->Construct(&ground, Game::BodyType::Noobie);
        return made;
    }
    template <class V>
    V* Scheme(bool withDropButtons) {
        // Pictures and buttons are put in place before Construct, which binds the view to the
        // fixture's body and sets their first state.
        engine::GameObject* go = engine::GameObject::Create("Scheme");
        auto* view = go->AddComponent<V>();
        for (int i = 0; i < Parkour::PartTypeCount; ++i) {
            engine::GameObject* picture = engine::GameObject::Create("Part", go->transform());
            view->partsImages[PartType(i)] = picture->AddComponent<engine::Image>();
            // The compile-time test drops this branch when V is the widget, so the widget type
            // needs no dropButtons member.
            if constexpr (std::is_same_v<V, BodyPartsUIView>)
                if (withDropButtons) view->dropButtons[PartType(i)] = picture->AddComponent<engine::Button>();
        }
        view->Construct(body);
        return view;
    }
    // Turns each picture's colour into a word, in the map's key order, so that an index in the
    // result is a part type. "red" is the fallback for a colour that is neither of the two named
    // ones.
    template <class V>
    std::vector<std::string> Colours(V* view) {
        std::vector<std::string> out;
        for (const auto& [part, image] : view->partsImages) {
            const engine::Color c = image->color;
            out.push_back(c == view->colors.noPartColor         ? "grey"
                          : c == view->colors.fittablePartColor ? "green"
                                                                : "red");
        }
        return out;
    }

    NoGround ground;
    Parkour::Body* body = nullptr;
};

TEST_F(HeadUpViewsTest, TheSchemeColoursOwnAndForeignPartsAndOnlyPlacedOnesCanDrop) {
    auto* widget = Scheme<BodyPartsUIWidget>(false);
    auto* view = Scheme<BodyPartsUIView>(true);
    // The body starts with no part placed, so there is nothing to drop yet.
    for (const auto& [part, button] : view->dropButtons) EXPECT_FALSE(button->interactable());

    // The left hand matches the body's Noobie type and the right leg does not, which gives green
    // at index 0 and red at index 4. Both can be dropped, since the buttons depend on a part being
    // placed and not on whose it is.
    body->AttachBodyPart({PartType::LeftHand, Game::BodyType::Noobie});
    body->AttachBodyPart({PartType::RightLeg, Game::BodyType::CatGirl});
    // In part order: LeftHand, RightHand, Body, LeftLeg, RightLeg.
    const std::vector<std::string> expected{"green", "grey", "grey", "grey", "red"};
    EXPECT_EQ(Colours(widget), expected);
    EXPECT_EQ(Colours(view), expected);
    std::vector<bool> clickable;
    for (const auto& [part, button] : view->dropButtons) clickable.push_back(button->interactable());
    EXPECT_EQ(clickable, (std::vector<bool>{true, false, false, false, true}));

    // Dropping through the button greys its picture and disables it.
    view->dropButtons[PartType::LeftHand]->onClick.Invoke();
    EXPECT_FALSE(body->IsPartPlaced(PartType::LeftHand));
    EXPECT_EQ(Colours(view)[0], "grey");
    EXPECT_FALSE(view->dropButtons[PartType::LeftHand]->interactable());

    // A destroyed view stops listening.
    engine::Object::Destroy(widget->gameObject());
    Frame();
    // This change reaches the body's listeners after the widget has gone. The remaining view must
    // still follow it, so one view leaving must not disturb the other; index 2 is the body part.
    body->AttachBodyPart({PartType::Body, Game::BodyType::Noobie});
    EXPECT_EQ(Colours(view)[2], "green");
}

// Made again for another body, the view follows and drops from that one only.
TEST_F(HeadUpViewsTest, ASchemeMadeAgainForAnotherBodyLeavesTheFirst) {
    auto* view = Scheme<BodyPartsUIView>(true);
    Parkour::Body* other = MakeBody("Other");
    // Scheme has already bound the view to the first body, so this second Construct has to undo
    // that binding as well as make the new one.
    view->Construct(other);
    other->AttachBodyPart({PartType::RightLeg, Game::BodyType::CatGirl});
    // If the view still listened to the first body, this Noobie hand would turn index 0 green. It
    // has to stay grey.
    body->AttachBodyPart({PartType::LeftHand, Game::BodyType::Noobie});
    EXPECT_EQ(Colours(view), (std::vector<std::string>{"grey", "grey", "grey", "grey", "red"}));

    // Now both bodies hold a left hand, so one click shows which of them the button acts on. A
    // handler left over from the first Construct would take the first body's hand too.
    other->AttachBodyPart({PartType::LeftHand, Game::BodyType::Noobie});
    view->dropButtons[PartType::LeftHand]->onClick.Invoke();
    EXPECT_FALSE(other->IsPartPlaced(PartType::LeftHand));
    EXPECT_TRUE(body->IsPartPlaced(PartType::LeftHand));
}

TEST_F(HeadUpViewsTest, AWarningPulsesForItsKindsTimeThenHides) {
    engine::GameObject* go = engine::GameObject::Create("Cataclysm");
    // The label is assigned while the object is inactive, and activation then finds it and hides
    // it, which the check after SetActive(true) relies on.
    go->SetActive(false);
    auto* view = go->AddComponent<CataclysmUIView>();
    engine::GameObject* label = engine::GameObject::Create("Warning", go->transform());
    view->warningText = label->AddComponent<engine::TextLabel>();
    go->SetActive(true);
    EXPECT_FALSE(label->activeSelf());
    engine::GameObject* manager = engine::GameObject::Create("Spawner");
    engine::Event<Game::Cataclysm> started;
    view->Construct(manager, started);

    struct Case {
        Game::Cataclysm kind;
        float seconds;
    };
    // Both kinds go through the same view in turn, so the second case also shows that a warning
    // can start again after an earlier one has hidden its label.
    for (const Case& c : {Case{Game::Cataclysm::Tsunami, 4.f}, Case{Game::Cataclysm::Lava, 10.f}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        started.Raise(c.kind);
        EXPECT_TRUE(label->activeSelf());
        // Stops two frames short of the end: for 4 seconds that is 40 - 2 = 38 frames, or 3.8
        // seconds, with the label still on. Four more frames reach 4.2 seconds and it must be off.
        // The margin on both sides absorbs rounding in the summed 0.1 steps.
        for (int i = 0; i < static_cast<int>(c.seconds * 10) - 2; ++i) Frame(0.1f);
        EXPECT_TRUE(label->activeSelf());
        for (int i = 0; i < 4; ++i) Frame(0.1f);
        EXPECT_FALSE(label->activeSelf());
    }
    // A kind outside the known ones has no warning to show. It throws even though a duration is
    // given, and the label must not be left on by the failed call.
    EXPECT_THROW(view->ShowWarning(static_cast<Game::Cataclysm>(9), 10.f), std::invalid_argument);
    EXPECT_FALSE(label->activeSelf());
    // Destroyed, the view stops listening to the spawner.
    engine::Object::Destroy(go);
    Frame();
    // The event is a local that outlives the view, so a listener left behind would be called here
    // on a destroyed object.
    EXPECT_NO_FATAL_FAILURE(started.Raise(Game::Cataclysm::Lava));
}

TEST_F(HeadUpViewsTest, ThePartLabelTellsWhoseItIsAndGrowsAndShrinksThroughItsPart) {
    engine::LocalizationTable terms;
    // Each term is translated to itself, so the labels' texts can be compared with the term names
    // directly.
    for (const char* term : {"Your", "Other", "Take", "Change", "LeftHand"}) terms.Set(term, "English", term);
    engine::LocalizationManager::AddTable(std::move(terms));

    engine::GameObject* go = engine::GameObject::Create("PartOnGround");
    go->SetActive(false);
    auto* part = go->AddComponent<Parkour::BodyPartOnGround>();
    // The part is a CatGirl's while the body is a Noobie, so the label must say "Other" and use
    // the colour for parts that are not the player's.
    part->BodyPart = {PartType::LeftHand, Game::BodyType::CatGirl};
    engine::GameObject* popup = engine::GameObject::Create("Popup", go->transform());
    part->PopUpView = popup;
    auto* view = popup->AddComponent<PartOnGroundUiView>();
    view->partOnGround = part;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", popup->transform());
    // This small scale is the label's full size. The view has to remember it before it shrinks the
    // canvas to zero, because the grown label is later expected to return to exactly 0.02.
    canvas->transform()->SetLocalScale(glm::vec3(0.02f));
    view->canvas = canvas->transform();
    view->pcTipContainer = engine::GameObject::Create("PcTip", canvas->transform());
    view->yoursText = engine::GameObject::Create("Yours", canvas->transform())->AddComponent<engine::TextLabel>();
    view->bodyTypeText = engine::GameObject::Create("Part", canvas->transform())->AddComponent<engine::TextLabel>();
    view->actionText = engine::GameObject::Create("Action", canvas->transform())->AddComponent<engine::TextLabel>();
    go->SetActive(true);

    view->Construct(body, nullptr);
    // Right after Construct the label is both shrunk and switched off, though its texts are
    // already filled in.
    EXPECT_EQ(canvas->transform()->localScale(), glm::vec3(0.f));
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_FALSE(view->pcTipContainer->activeSelf());  // mobile
    EXPECT_EQ(view->yoursText->text(), "Other");
    EXPECT_EQ(view->yoursText->color, view->notYourTextColor);
    EXPECT_EQ(view->bodyTypeText->text(), "LeftHand");

    // The player walking in shows the label through the view, which fills
    // the texts again.
    body->AttachBodyPart({PartType::LeftHand, Game::BodyType::Noobie});
    // The tag and the part's Construct both come before the trigger call, so that the part can
    // recognise the entering body as its player.
    body->gameObject()->SetTag(Parkour::BodyPartOnGround::PlayerTag);
    part->Construct(nullptr, part->BodyPart, body->gameObject(), body);
    part->OnTriggerEnter(*body);
    // The body already holds a left hand, attached just above, so taking this one is worded as a
    // change.
    EXPECT_EQ(view->actionText->text(), "Change");
    // Twenty frames of 0.02 are 0.4 seconds, enough for the growing tween to finish. The same span
    // after the exit covers the shrinking, which ends with the canvas switched off.
    for (int i = 0; i < 20; ++i) Frame(0.02f);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_NEAR(canvas->transform()->localScale().x, 0.02f, 1e-6f);
    part->OnTriggerExit(*body);
    for (int i = 0; i < 20; ++i) Frame(0.02f);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_TRUE(popup->activeSelf());  // the view hides its canvas, not the part's popup
    // The localization tables are global, so they are cleared for the next test. The checks above
    // are all EXPECTs and never return early; an ASSERT added there could skip this line.
    engine::LocalizationManager::Reset();
}

// Keeps each ad request without answering it, so the test can count the requests and call an
// answer itself at a moment it chooses.
struct AdRecorder : ZEMTFramework::Core::BaseSystem,
                    ZEMTFramework::Core::IReactGlobalCommand<Commands::ShowRewardedAdCommand> {
    std::vector<Commands::ShowRewardedAdCommand> asked;
    void InitSystem() override {}
    void CommandGlobalReact(const Commands::ShowRewardedAdCommand& c) override { asked.push_back(c); }
};

TEST_F(HeadUpViewsTest, AFreeBoosterButtonActivatesOnceWithoutAnAdThenAsksForOne) {
    auto ads = std::make_shared<AdRecorder>();
    ZEMTFramework::Core::Entity* logic = WorldAt(0)->GetEntityFromPool("Ads");
    logic->AddZemtSystem(ads);
    logic->Init();
    // The world is given a plain pointer to the recorder. The local shared pointer keeps the
    // recorder alive to the end of the test.
    WorldAt(0)->AddGlobalReactCommand<Commands::ShowRewardedAdCommand>(ads.get());

    engine::GameObject* go = engine::GameObject::Create("Hint");
    auto* view = go->AddComponent<RewardedView>();
    view->id = RewardedId::Hint;
    view->activateButton = go->AddComponent<engine::Button>();
    view->currencyImage = engine::GameObject::Create("Ad", go->transform())->AddComponent<engine::Image>();
    view->Construct(nullptr);
    view->SetFree(true);
    EXPECT_FALSE(view->currencyImage->gameObject()->activeSelf());
    // A single half-second step lands inside the pulse, where the scale is above 1. The check asks
    // only for growth, not for an exact size.
    Frame(0.5f);
    EXPECT_GT(go->transform()->localScale().x, 1.f);  // pulsing

    // The first click uses up the free state and sends no request. The scale is compared straight
    // away, with no frame in between, so the click itself must stop the tween and reset the size.
    view->activateButton->onClick.Invoke();
    EXPECT_TRUE(ads->asked.empty());
    EXPECT_FALSE(view->IsFree());
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(1.f));  // the pulse ends at scale 1
    view->activateButton->onClick.Invoke();
    // Only the second click asks for an ad. This is an ASSERT because the lines below index the
    // list.
    ASSERT_EQ(ads->asked.size(), 1u);
    EXPECT_EQ(ads->asked[0].PlacementId, 0);

    // An answer after the view is gone finds nothing.
    engine::Object::Destroy(go);
    Frame();
    // The recorded command still holds its callback although the button is destroyed, so the
    // callback must notice that its view has gone before it touches it.
    EXPECT_NO_FATAL_FAILURE(ads->asked[0].OnRewarded(true));
}

// ---- the inventory view ----------------------------------------------------

using namespace Scripts::UI::Inventory;

// Records flight calls in order, so a test can tell a direct change of vehicle from a landing
// followed by a new start. Landing clears only the flag: VehicleId() still returns the last
// vehicle.
struct Flight : DunroFramework::IVehicleFlight {
    int vehicle = 0;
    bool flying = false;
    std::vector<std::string> log;
    void EnableFlying(int id) override {
        vehicle = id;
        flying = true;
        log.push_back("fly " + std::to_string(id));
    }
    void DisableFlying() override {
        flying = false;
        log.push_back("land");
    }
    int VehicleId() const override { return vehicle; }
};

class InventoryViewTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Game::ServiceAssets assets;
        // Each setting name gets the same stored string, and saving does nothing, so the inventory
        // starts from the empty value and writes nowhere.
        assets.stringSetting = [this](const std::string&) { return storage; };
        assets.saveStore = [] {};
        inventory = std::make_unique<Game::InventoryService>(assets);
        inventory->Init();

        engine::GameObject* root = engine::GameObject::Create("Inventory");
        // The view is fully wired while its root is inactive, and is switched on only when its
        // templates, flight, event and callback are set.
        root->SetActive(false);
        view = root->AddComponent<InventoryView>();
        view->slotsPatent = engine::GameObject::Create("Slots", root->transform())->transform();
        engine::GameObject* slot = engine::GameObject::Create("Slot", root->transform());
        slot->SetActive(false);
        view->slotTemplate = slot->AddComponent<ItemSlot>();
        view->vehicleItemTemplate = Item<VehicleInventoryItem>(root, "Vehicle");
        view->grabHookItemTemplate = Item<GrabHookInventoryItem>(root, "Hook");
        view->playerFly = &flight;
        view->enableAimIndicatorEvent = &aim;
        // Equip requests are kept as text in one list, so their order and direction can be
        // compared together.
        view->itemEquip = [this](int id, bool equip) {
            equips.push_back((equip ? "equip " : "unequip ") + std::to_string(id));
        };
        // Four is the smallest number of slots shown: two owned items still give four slots, while
        // six items make the view add two.
        view->defaultSlotCount = 4;
        root->SetActive(true);
    }
    // Makes an inactive item template. The button and the icon sit on the item's own object and
    // the outline on a child, so the outline can be switched without touching the icon.
    template <class T>
    T* Item(engine::GameObject* root, const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, root->transform());
        go->SetActive(false);
        auto* item = go->AddComponent<T>();
        item->interactButton = go->AddComponent<engine::Button>();
        item->image = go->AddComponent<engine::Image>();
        item->activeImage = engine::GameObject::Create("Outline", go->transform())->AddComponent<engine::Image>();
        return item;
    }
    // Writes a count of one for each id straight into the inventory's table. The view is not told,
    // so call this before Construct or follow it with RedrawInventory. The grab hook's id goes
    // through the same table.
    void Own(std::vector<int> ids) {
        for (int id : ids) inventory->Inventory().Vehicles.Set(id, 1);
    }
    // There is no bounds check, so the index must be below Slots().size().
    InventoryItem* ItemIn(std::size_t slot) { return view->Slots()[slot]->Item.Get(); }
    // Gives null when the item in the slot is not a toggled one, so call it only for slots known
    // to hold a vehicle or the hook.
    ToggledInventoryItem* Toggled(std::size_t slot) { return dynamic_cast<ToggledInventoryItem*>(ItemIn(slot)); }
    // Counts lit outlines over all slots and passes over those without a toggled item. A result of
    // 1 therefore shows that turning one item on has turned the others off.
    int OutlinesOn() {
        int on = 0;
        for (const auto& s : view->Slots())
            if (auto* item = dynamic_cast<ToggledInventoryItem*>(s->Item.Get()))
                on += item->activeImage->enabled() ? 1 : 0;
        return on;
    }

    std::shared_ptr<Game::SettingValue<std::string>> storage = std::make_shared<Game::SettingValue<std::string>>("");
    std::unique_ptr<Game::InventoryService> inventory;
    InventoryView* view = nullptr;
    // The view is given the addresses of this member and of the aim event, so both must stay in
    // place for as long as the view may use them.
    Flight flight;
    MorvaneFramework::EnableAimIndicatorPanelEvent aim;
    std::vector<std::string> equips;
    ItemCatalogue catalogue;
};

TEST_F(InventoryViewTest, SlotsFollowTheTableAndOnlyGrow) {
    Own({11, 22});
    // Only 22 gets a catalogue entry. Item 11 must still take its slot, just without a picture.
    catalogue.Items = {{22, engine::Sprite::Register("Icons/Plane", {64, 64})}};
    view->Construct(inventory.get(), &catalogue, nullptr);
    ASSERT_EQ(view->Slots().size(), 4u);
    EXPECT_EQ(ItemIn(0)->Id, 11);
    EXPECT_EQ(ItemIn(1)->Id, 22);
    EXPECT_TRUE(view->Slots()[2]->IsEmpty);
    EXPECT_TRUE(view->Slots()[3]->IsEmpty);
    EXPECT_EQ(Toggled(0)->image->sprite(), nullptr);  // no catalogue entry: no icon
    EXPECT_EQ(Toggled(1)->image->sprite()->key, "Icons/Plane");

    // Clearing the log first leaves out the slots made by Construct, so the count below covers
    // only the redraw.
    debug->lines.clear();
    // Four more vehicles make six items against four slots. The redraw fills the two empty slots
    // and adds 6 - 4 = 2 new ones, hence two "Add Slot" lines after the opening one.
    Own({33, 44, 55, 66});
    view->RedrawInventory();
    EXPECT_EQ(view->SlotCount, 6);
    EXPECT_EQ(view->Slots().size(), 6u);
    EXPECT_EQ(std::count(debug->lines.begin(), debug->lines.end(), "Add Slot"), 2);
    EXPECT_EQ(debug->lines.front(), "redraw inventory");
}

TEST_F(InventoryViewTest, OneItemIsOnAtATimeInTheOrderOfEffects) {
    // The hook comes last in the table, so it takes index 2, after the two vehicles. The clicks
    // below rely on these positions.
    Own({11, 22, GrabHookInventoryItem::GrabHookId});
    std::vector<bool> aimShown;
    // The listener is added before Construct, so an event raised while the view is being built
    // would also show up in the exact list compared later.
    aim.AddListener([&aimShown](const bool& shown) { aimShown.push_back(shown); });
    view->Construct(inventory.get(), &catalogue, nullptr);
    ASSERT_NE(dynamic_cast<GrabHookInventoryItem*>(ItemIn(2)), nullptr);

    Toggled(0)->interactButton->onClick.Invoke();  // vehicle 11 on
    Toggled(1)->interactButton->onClick.Invoke();  // vehicle 22 replaces it; flight stays on
    // There is no "land" between the two entries: switching from one vehicle to another starts the
    // new flight over the old one, without a stop in the middle.
    EXPECT_EQ(flight.log, (std::vector<std::string>{"fly 11", "fly 22"}));
    EXPECT_TRUE(flight.flying);
    EXPECT_EQ(OutlinesOn(), 1);

    // Going from a vehicle to the hook crosses item kinds, so here the flight does have to end.
    // The old vehicle's outline goes off as the hook's comes on.
    Toggled(2)->interactButton->onClick.Invoke();  // the hook on: vehicle 22 lands
    EXPECT_EQ(equips, (std::vector<std::string>{"equip 1706843635"}));
    EXPECT_EQ(flight.log.back(), "land");
    EXPECT_EQ(OutlinesOn(), 1);

    Toggled(0)->interactButton->onClick.Invoke();  // a vehicle on while the hook is on
    // Turning the vehicle on releases the hook. The aim list then holds true from the hook's click
    // and false from this one, which shows that the vehicle clicks before them raised no aim
    // event.
    EXPECT_EQ(equips.back(), "unequip 1706843635");
    EXPECT_EQ(aimShown, (std::vector<bool>{true, false}));
    // A click on the item that is already on turns it off and puts nothing in its place, so the
    // flight stops and no outline is left.
    Toggled(0)->interactButton->onClick.Invoke();  // the same vehicle again: off
    EXPECT_FALSE(flight.flying);
    EXPECT_EQ(OutlinesOn(), 0);
}

}  // namespace
