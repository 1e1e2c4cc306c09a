// Cataclysms: the spawn cycle over a reshuffled list, the movers and their
// end, bots that hide until a cataclysm ends, the screen tint, and a kill of
// the player on the bundled course after which the course goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/helpers/RandomHelpers.h"
#include "engine/physics/CharacterActor.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "gameplay/cataclysm/CataclysmCycle.h"
#include "gameplay/cataclysm/Cataclysms.h"
#include "gameplay/course/LevelManager.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/character/ParkourPlayer.h"
#include "gameplay/player/character/PlayerDeath.h"
#include "support/CourseTestKit.h"
#include "support/GameplayTestKit.h"
#include "support/TestFiles.h"

namespace {

using namespace Parkour;

// Makes a bare object of the kind asked for and remembers the order.
class RecordingFactory final : public ICataclysmFactory {
public:
    ICataclysm* CreateCataclysm(Cataclysm kind) override {
        made.push_back(kind);
        // A null result stands for a kind that could not be made, so the manager's counting and
        // announcing are tested without a real cataclysm object.
        return nullptr;
    }
    // Kinds in the order of the requests, kept across passes. The shuffle test cuts the latest
    // pass off its end.
    std::vector<Cataclysm> made;
};

// The level's effects image, off.
Gameplay::UIEffects* ScreenTint() {
    // The component and its image share one object, so destroying that object takes both away at
    // once. The image starts disabled, so a later enabled() shows that something turned it on.
    engine::GameObject* screen = engine::GameObject::Create("UIEffects");
    auto* tint = screen->AddComponent<Gameplay::UIEffects>();
    tint->effectImage = screen->AddComponent<engine::Image>();
    tint->effectImage->SetEnabled(false);
    return tint;
}

class CataclysmTest : public TestSupport::PlayerServicesFixture {
protected:
    // Adds each end to the fixture's shared counter, whichever manager raised it, so a test that
    // makes several managers has to reset the counter itself. The tests that pass a null factory
    // make their movers by hand and run for far less than the interval, so no spawn falls due in
    // them.
    CataclysmManager* Manager(std::vector<Cataclysm> kinds, float interval, ICataclysmFactory* factory) {
        auto* m = engine::GameObject::Create("Manager")->AddComponent<CataclysmManager>();
        m->Construct(factory, std::move(kinds), interval);
        m->CataclysmEnded.Add([this] { ++ended; });
        return m;
    }

    template <class T>
    T* Mover(const glm::vec3& at) {
        // The trigger collider and the kinematic body go on before T, so they are already there
        // when T is added. T comes back without a manager or a target: the caller has to call
        // Construct before the next frame runs.
        engine::GameObject* go = engine::GameObject::Create("Mover");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return go->AddComponent<T>();
    }

    // Ends reported by the managers that Manager() made.
    int ended = 0;
};

TEST_F(CataclysmTest, EveryPassSpawnsEachEntryOnceInAFreshOrder) {
    ::Scripts::Extensions::ListExtensions::random().Seed(5);
    RecordingFactory factory;
    // Lava is listed twice on purpose: duplicates are separate entries and both must come up in a
    // pass. That leaves three orders that can be told apart, with the Tornado first, second or
    // third.
    const std::vector<Cataclysm> kinds{Cataclysm::Tornado, Cataclysm::Lava, Cataclysm::Lava};
    CataclysmManager* manager = Manager(kinds, 60.f, &factory);
    std::vector<Cataclysm> started;
    manager->CataclysmStarted.Add([&](Cataclysm k) { started.push_back(k); });
    std::set<std::vector<Cataclysm>> orders;
    // Spawns are driven by hand and no frame runs, so the 60 s timer plays no part. Twelve passes
    // of three give the 36 spawns checked at the end.
    for (int pass = 0; pass < 12; ++pass) {
        for (int i = 0; i < 3; ++i) manager->SpawnCataclysm();
        // Exactly three kinds were added in this pass, so the last three entries are this pass and
        // nothing of the one before.
        const std::vector<Cataclysm> last(factory.made.end() - 3, factory.made.end());
        // Drawing at random with repeats could give two Tornadoes or none in a pass. Walking a
        // shuffled list gives one Tornado and two Lavas each time.
        EXPECT_EQ(std::count(last.begin(), last.end(), Cataclysm::Tornado), 1) << "pass " << pass;
        EXPECT_EQ(std::count(last.begin(), last.end(), Cataclysm::Lava), 2) << "pass " << pass;
        orders.insert(last);
    }
    // Reshuffled at the start of every pass: more than one order comes up.
    EXPECT_GT(orders.size(), 1u);
    // Equal lists mean one announcement for each request, with the same kind and in the same
    // order.
    EXPECT_EQ(started, factory.made);
    EXPECT_EQ(manager->SpawnedTimes(), 36);
    // The kinds a factory cannot make still count and are announced.
    EXPECT_EQ(manager->CurrentCataclysm(), nullptr);
}

TEST_F(CataclysmTest, TheFirstSpawnComesAtSixtySecondsAndTheTimerRestarts) {
    RecordingFactory factory;
    CataclysmManager* manager = Manager({Cataclysm::Tornado}, 60.f, &factory);
    // The clock time checks the first spawn against 60 s, and the frame number checks the gap to
    // the second, because whole frames carry no rounding error.
    std::vector<float> at;
    std::vector<int> frames;
    manager->CataclysmStarted.Add([&](Cataclysm) {
        at.push_back(engine::Time::time());
        frames.push_back(engine::Time::frameCount());
    });
    Frames(2990);  // 59.8 s
    EXPECT_TRUE(at.empty());
    while (at.empty() && engine::Time::time() < 61.f) Frames(1);
    // The wait above also ends at 61 s, so a cycle that never spawns fails here and does not loop
    // for ever.
    ASSERT_EQ(at.size(), 1u);
    // The first frame with 60 s summed (a float sum may land a frame late).
    EXPECT_GE(at[0], 60.f - 1e-3f);
    // One step past the interval is the latest a timer checked once a frame may fire; the extra
    // 0.001 covers rounding in the summed time.
    EXPECT_LE(at[0], 60.f + kStep + 1e-3f);
    // The overshoot is dropped: the next one is a whole interval later.
    while (at.size() < 2 && engine::Time::time() < 122.f) Frames(1);
    ASSERT_EQ(at.size(), 2u);
    // 60 s in steps of 0.02 s is 3000 frames. One frame of tolerance covers a float sum that lands
    // just under the interval.
    EXPECT_NEAR(frames[1] - frames[0], 3000, 1);
    // A stopped clock stops the cycle.
    engine::Time::SetTimeScale(0.f);
    // At normal speed 4000 frames are 80 s, more than a whole interval, so a timer that ignored
    // the time scale would have spawned here.
    Frames(4000);
    EXPECT_EQ(at.size(), 2u);
}

// The fault: a step of 0.2 or more could jump over the 0.1 stop zone and
// the mover never ended. It ends once a step passes the stop point.
TEST_F(CataclysmTest, ALavaOrTsunamiEndsOnceAtItsStopPointWhateverItsSpeed) {
    struct Case {
        float speed;  // per second; a step is 0.02 s
        bool lava;
    };
    // A step is the speed times 0.02. At 12 the eighth step reaches 1.92 and the ninth 2.16, which
    // are 0.13 short of 2.05 and 0.11 beyond it, so neither lies within 0.1. At 60 the steps go
    // from 1.2 to 2.4. At 10 the tenth step lands on 2.0, inside the zone, so the slower cases
    // cover a normal arrival.
    for (const Case c : {Case{1.f, true}, Case{10.f, true}, Case{12.f, true}, Case{12.f, false}, Case{15.f, false},
                         Case{25.f, true}, Case{60.f, false}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        // The cases share one fixture object, so the count of the case before has to be cleared.
        ended = 0;
        CataclysmManager* manager = Manager({Cataclysm::Lava}, 60.f, nullptr);
        const glm::vec3 stop{0.f, 0.f, 2.05f};
        StraightCataclysm* mover = nullptr;
        if (c.lava) {
            auto* lava = Mover<Lava>({0, 0, 0});
            // Mind the argument order: Lava takes the speed before the stop point, Tsunami the
            // stop point before the speed.
            lava->Construct(manager, nullptr, c.speed, stop);
            mover = lava;
        } else {
            auto* tsunami = Mover<Tsunami>({0, 0, 0});
            tsunami->Construct(manager, stop, c.speed, nullptr);
            mover = tsunami;
        }
        // The handle turns false once the object is destroyed, so the loop can poll it. The raw
        // mover pointer must not be used after that.
        const engine::Handle<engine::GameObject> object(mover->gameObject());
        EXPECT_EQ(mover->MoveDirection(), glm::vec3(0, 0, 1));
        // Whole steps to the stop point plus three spare ones. At speed 60 that is 1 + 3 = 4, and
        // the loop allows five more, so a mover that misses its end is caught after nine frames.
        const int steps = int(2.05f / (c.speed * kStep)) + 3;
        for (int i = 0; i < steps + 5 && object; ++i) Frames(1);
        EXPECT_FALSE(object) << "the mover is still there";
        EXPECT_EQ(ended, 1);
        // More frames after the end show that it is not reported a second time.
        Frames(10);
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(CataclysmTest, ATornadoAtItsOnlyWaypointStaysThereUntilItsLifetimeEnds) {
    CataclysmManager* manager = Manager({Cataclysm::Tornado}, 60.f, nullptr);
    auto* tornado = Mover<Tornado>({0, 0, 0});
    // Speed 5 is 0.1 a frame, so the waypoint one unit away is reached in ten frames. The lifetime
    // of 1 s lasts 50 frames, long after the arrival.
    tornado->Construct(manager, {{0, 0, 1}}, 5.f, 1.f, nullptr);
    const engine::Handle<engine::GameObject> object(tornado->gameObject());
    Frames(20);  // 0.4 s: there after 0.2 s
    ASSERT_TRUE(object);
    // The tolerance is one step of 0.1 plus a little rounding, as the tornado may stop a step
    // short of the waypoint or swing around it.
    EXPECT_NEAR(glm::distance(object->transform()->position(), glm::vec3(0, 0, 1)), 0.f, 0.11f);
    const glm::vec3 resting = object->transform()->position();
    Frames(20);
    ASSERT_TRUE(object);
    // A tornado that moved on would cover up to 2 units in these 20 frames; one that stays remains
    // within a single step.
    EXPECT_LT(glm::distance(object->transform()->position(), resting), 0.11f);
    EXPECT_EQ(ended, 0);
    // 55 frames in all, or 1.1 s, so the lifetime of 1 s has run out. At the check before, after
    // 0.8 s, it had not.
    Frames(15);
    EXPECT_FALSE(object);
    EXPECT_EQ(ended, 1);
}

TEST_F(CataclysmTest, ABotHiddenByAHitShowsAgainThreeSecondsAfterTheEnd) {
    CataclysmManager* manager = Manager({Cataclysm::Lava}, 600.f, nullptr);
    engine::GameObject* bot = engine::GameObject::Create("Bot");
    engine::GameObject* model = engine::GameObject::Create("Model", bot->transform());
    auto* death = bot->AddComponent<BotDeath>();
    // The model is a child of the object that carries BotDeath. Hiding switches off the child
    // alone, so the component stays active and can still hear the end of the cataclysm.
    death->botModel = {model};
    death->SetManager(manager);
    engine::GameObject* hazard = engine::GameObject::Create("Lava");
    // The tag is what makes a touch deadly. The rock below has the same kind of collider but no
    // tag, and does no harm.
    hazard->SetTag("Cataclysm");
    auto* hazardCollider = hazard->AddComponent<engine::BoxCollider>();
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    auto* rockCollider = rock->AddComponent<engine::BoxCollider>();
    Frames(1);

    Engine().scene().SendTrigger(bot, engine::ContactPhase::Enter, *rockCollider);
    EXPECT_FALSE(death->IsDead());
    Engine().scene().SendTrigger(bot, engine::ContactPhase::Enter, *hazardCollider);
    // A second touch while the bot is dead must change nothing: it stays hidden, and a single end
    // still brings it back.
    Engine().scene().SendTrigger(bot, engine::ContactPhase::Enter, *hazardCollider);
    EXPECT_TRUE(death->IsDead());
    EXPECT_FALSE(model->activeSelf());
    Frames(100);
    EXPECT_FALSE(model->activeSelf());

    manager->RiseCataclysmEndedEvent();
    EXPECT_FALSE(death->IsDead());  // at once
    Frames(145);                    // 2.9 s
    // By now 4.9 s have passed since the hit but just 2.9 s since the end, so the three seconds
    // are counted from the end.
    EXPECT_FALSE(model->activeSelf());
    Frames(10);
    EXPECT_TRUE(model->activeSelf());
    // A bot never hit shows after an end all the same.
    manager->RiseCataclysmEndedEvent();
    // 3.2 s, long enough for a delayed show to have run for this bot as well.
    Frames(160);
    EXPECT_TRUE(model->activeSelf());
}

TEST_F(CataclysmTest, TheTintFollowsThePlayerBodyInAndOutAndGoesWithTheZone) {
    Gameplay::UIEffects* tint = ScreenTint();
    engine::Image* image = tint->effectImage.Get();
    engine::GameObject* body = engine::GameObject::Create("PlayerBody");
    auto* bodyCollider = body->AddComponent<engine::CapsuleCollider>();
    engine::GameObject* other = engine::GameObject::Create("Bot");
    auto* otherCollider = other->AddComponent<engine::CapsuleCollider>();
    engine::GameObject* lava = engine::GameObject::Create("Lava");
    auto* zone = lava->AddComponent<EffectZone>();
    zone->effectType = EffectType::Fire;
    zone->Construct(tint);
    // The zone is told which object is the player's body. Neither the body nor the bot has a tag
    // here, so the zone has to go by the object.
    zone->SetPlayerBody(body);
    Frames(1);
    auto& scene = Engine().scene();
    scene.SendTrigger(lava, engine::ContactPhase::Enter, *otherCollider);
    EXPECT_FALSE(image->enabled());
    scene.SendTrigger(lava, engine::ContactPhase::Enter, *bodyCollider);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->color, tint->lavaColor);
    scene.SendTrigger(lava, engine::ContactPhase::Exit, *bodyCollider);  // out through the far side
    EXPECT_FALSE(image->enabled());
    // Leaving also clears the zone's own state; if it stayed set, the next entry could be taken
    // for a repeat and give no tint.
    EXPECT_FALSE(zone->IsTurnedOn());
    scene.SendTrigger(lava, engine::ContactPhase::Enter, *bodyCollider);
    EXPECT_TRUE(image->enabled());
    // No Exit is sent here, so the zone has to take its tint away as it is destroyed. The frame
    // that follows carries the destruction out.
    engine::Object::Destroy(lava);  // the lava ends with the player inside
    Frames(1);
    EXPECT_FALSE(image->enabled());

    // A zone that outlives the effects image (the level's UI is cleaned up first) tints nothing.
    engine::GameObject* tsunami = engine::GameObject::Create("Tsunami");
    auto* water = tsunami->AddComponent<EffectZone>();
    water->Construct(tint);
    water->SetPlayerBody(body);
    Frames(1);
    // The effects object goes first and the zone stays. From here on tint and image point to
    // destroyed objects and must not be read.
    engine::Object::Destroy(tint->gameObject());
    Frames(1);
    EXPECT_NO_THROW(scene.SendTrigger(tsunami, engine::ContactPhase::Enter, *bodyCollider));
    // Destroying the zone now also runs its own clean-up without an image to switch off.
    engine::Object::Destroy(tsunami);
    Frames(1);
}

TEST_F(CataclysmTest, ALaterLevelsCycleIsTheOneBotsFind) {
    // The cycle reads its static data from this folder, among them the 60 s interval checked
    // below, so the path has to be set before a cycle starts.
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    auto cycleObject = [] {
        auto* cycle = engine::GameObject::Create("Cataclysms")->AddComponent<CataclysmCycle>();
        cycle->playerTransform.clear();
        return cycle;
    };
    CataclysmCycle* first = cycleObject();
    // The manager is made as the cycle starts, on its first frame, not when the component is
    // added.
    Frames(1);
    ASSERT_NE(first->Manager(), nullptr);
    EXPECT_EQ(ICourseFactory::Current()->GetCataclysmManager(), first->Manager());
    EXPECT_EQ(first->Factory()->StaticData().CataclysmInterval, 60.f);
    engine::Object::Destroy(first->gameObject());
    Frames(1);
    // Current() must still give a factory after the cycle is gone, since it is called through
    // here; that factory just has no manager any more.
    EXPECT_EQ(ICourseFactory::Current()->GetCataclysmManager(), nullptr);

    CataclysmCycle* second = cycleObject();
    engine::GameObject* bot = engine::GameObject::Create("Bot");
    // Unlike the bot in the test above, this one gets no SetManager call. It has to find the
    // manager through the current course factory, and must not end up with the first level's
    // destroyed one.
    auto* death = bot->AddComponent<BotDeath>();
    death->botModel = {engine::GameObject::Create("Model", bot->transform())};
    Frames(1);
    ASSERT_NE(second->Manager(), nullptr);
    EXPECT_EQ(ICourseFactory::Current()->GetCataclysmManager(), second->Manager());
    engine::GameObject* hazard = engine::GameObject::Create("Lava");
    hazard->SetTag("Cataclysm");
    death->OnTriggerEnter(*hazard->AddComponent<engine::BoxCollider>());
    ASSERT_TRUE(death->IsDead());
    second->Manager()->RiseCataclysmEndedEvent();  // the bot listens to this level's manager
    EXPECT_FALSE(death->IsDead());
}

// A scene's cycle where the game's own factory is registered leaves the
// cataclysms to it: one manager, not two.
TEST_F(CataclysmTest, ACycleStandsDownWhereTheGameFactoryRuns) {
    // It returns null for everything, the manager too, so the cycle has to stand down because a
    // factory is registered and not because that factory has a manager.
    struct GameFactoryStandIn final : ICourseFactory {
        engine::GameObject* Player() const override { return nullptr; }
        Body* PlayerBody() const override { return nullptr; }
        Game::CinemachineCameraController* CameraController() const override { return nullptr; }
        CataclysmManager* GetCataclysmManager() const override { return nullptr; }
    };
    auto game = std::make_shared<GameFactoryStandIn>();
    // Registered before the cycle's first frame, which is when a cycle makes its own manager.
    Game::ServiceLocator::SetService<ICourseFactory>(game);
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    auto* cycle = engine::GameObject::Create("Cataclysms")->AddComponent<CataclysmCycle>();
    cycle->playerTransform.clear();
    Frames(2);
    EXPECT_EQ(cycle->Manager(), nullptr);
    std::vector<CataclysmManager*> managers;
    // The whole scene is searched, as the cycle's own null pointer would not show a manager made
    // elsewhere.
    Engine().scene().FindObjectsOfType(managers);
    EXPECT_TRUE(managers.empty());
    // The cycle must not replace the registered factory with one of its own.
    EXPECT_EQ(ICourseFactory::Current(), game.get());
    engine::Object::Destroy(cycle->gameObject());
    Frames(1);
}

// The bundled course with the bundled player: each kind, made by the
// factory from the bundled templates, kills the player by its rule.
class CataclysmOnCourseTest : public CataclysmTest {
protected:
};

TEST_F(CataclysmOnCourseTest, ACataclysmKillsThePlayerByItsRuleAndTheCourseGoesOn) {
    TestSupport::LoadBundledGameTypes();
    ZEMTFramework::Engine::ContentStore content;
    TestSupport::LoadCourseTemplates(content, false);
    for (const char* key : {"Tornado", "MrBlack", "Tsunami", "Lava"})
        content.LoadAsset(key, "Template",
                          TestSupport::ReadBundledJson(std::string("Templates/Cataclysms/") + key + ".json"), key);
    content.LoadAsset("PlayerCharacter", "Template",
                      TestSupport::ReadBundledJson("Templates/Course/PlayerCharacter.json"), "PlayerCharacter");
    TestSupport::LoadCourseScene(content, Engine());
    auto prefab = content.BuildTemplate("PlayerCharacter");
    // glm::quat takes w first, so this is the identity rotation.
    engine::GameObject* hero = engine::Instantiate(*prefab, glm::vec3(0, 50, 0), glm::quat(1, 0, 0, 0));
    auto* player = hero->GetComponent<Parkour::Scripts::ParkourPlayer>();
    auto* death = hero->GetComponent<PlayerDeath>();
    const glm::vec3 resetPoint{0, 2, 9};
    // Each point lies about 2.06 from the reset point and 1 from the other, so a distance below
    // 0.1 tells for certain where the player was put.
    const std::vector<glm::vec3> safePoints{{0.5f, 2, 11}, {-0.5f, 2, 11}};
    death->Construct(resetPoint, safePoints);

    CataclysmCycle* cycle = nullptr;
    LevelManager* manager = TestSupport::StartCourse(content, Engine(), 3, kStep, [&](engine::GameObject* root) {
        // The callback may be called for several roots; the first cycle found is kept.
        if (!cycle) cycle = root->GetComponent<CataclysmCycle>();
    });
    ASSERT_TRUE(manager && manager->Started());
    ASSERT_TRUE(cycle && cycle->Manager());
    // 1.2 s for the player to settle, since the start position of the first cataclysm is read from
    // where it stands.
    Frames(60);
    ASSERT_TRUE(hero->GetComponent<engine::CharacterActor>()->IsGrounded());
    CourseFactory* factory = cycle->Factory();
    ASSERT_EQ(factory->Player(), hero);
    // The level's UI, made after the cycle started: the factory finds its effects image.
    engine::Image* image = ScreenTint()->effectImage.Get();

    struct Case {
        Cataclysm kind;
        bool safe;
        bool tints;
    };
    for (const Case c : {Case{Cataclysm::Tsunami, true, true}, Case{Cataclysm::Lava, true, true},
                         Case{Cataclysm::Tornado, false, false}, Case{Cataclysm::MrBlack, false, false}}) {
        // A MrBlack reports its kill under the Tornado's name, so the event to count is mapped to
        // that name.
        const std::string name(CataclysmName(c.kind == Cataclysm::MrBlack ? Cataclysm::Tornado : c.kind));
        SCOPED_TRACE(std::string(CataclysmName(c.kind)));
        // Each kind starts on the player and stops just past it.
        const glm::vec3 at = hero->transform()->position();
        // A copy of the current data with just the places, speeds and lifetimes replaced. It has
        // to be set before CreateCataclysm, which builds from it.
        Game::CataclysmStaticData data = factory->StaticData();
        data.TsunamiStartingPos = data.LavaStartingPos = at;
        data.TsunamiEndPos = data.LavaEndPos = at + glm::vec3(0, 0, 0.5f);
        data.TornadoWayPoints = {at};
        data.TornadoSpeed = data.MrBlackSpeed = 100.f;
        // 0.2 s is ten frames, so the two kinds without a stop point end soon after the kill.
        data.TornadoLifetime = data.MrBlackLifetime = 0.2f;
        factory->SetStaticData(data);
        const std::string event = "Cataclysm:" + name + ":KillPlayer";
        // Counted before the cataclysm is made: the Tornado's kill is already in the count when
        // MrBlack's round begins.
        const int kills = probe->Count(event);
        // ICataclysm gives no way to the object here, so the cast goes across to the engine
        // component that the same object also is.
        auto* made = dynamic_cast<engine::Component*>(factory->CreateCataclysm(c.kind));
        ASSERT_NE(made, nullptr);
        const engine::Handle<engine::GameObject> object(made->gameObject());
        bool tinted = false;
        for (int i = 0; i < 30 && probe->Count(event) == kills; ++i) {
            Frames(1);
            // Checked after each frame and remembered, since the kill moves the player out of the
            // zone and the tint may be gone by the end of the loop.
            tinted = tinted || image->enabled();
        }
        ASSERT_EQ(probe->Count(event), kills + 1);
        const glm::vec3 now = hero->transform()->position();
        const bool onSafe = std::any_of(safePoints.begin(), safePoints.end(),
                                        [&](const glm::vec3& p) { return glm::distance(p, now) < 0.1f; });
        // The Tsunami and the Lava put the player at one of safePoints, either of the two. The
        // Tornado and MrBlack send it back to the reset point.
        EXPECT_EQ(onSafe, c.safe);
        if (!c.safe) {
            EXPECT_LT(glm::distance(now, resetPoint), 0.1f);
        }
        EXPECT_EQ(tinted, c.tints);
        for (int i = 0; i < 200 && object; ++i) Frames(1);
        EXPECT_FALSE(object) << "the cataclysm did not end";
        EXPECT_FALSE(image->enabled());
        // Time for the moved player to settle before the next round starts a cataclysm at its
        // position.
        Frames(30);
    }
    // The course goes on: not failed, the manager's course still stands, and
    // the cycle keeps its clock.
    EXPECT_FALSE(player->Failed());
    EXPECT_TRUE(manager->Started());
    EXPECT_FALSE(manager->currentCheckpointList.empty());
    // The cataclysms were asked for from the factory directly, past the manager, and the rounds
    // take much less than its interval, so its own count is still zero.
    EXPECT_EQ(cycle->Manager()->SpawnedTimes(), 0);
    Frames(60);
    EXPECT_FALSE(player->Failed());
}

}  // namespace
