/*
 * Lets a test place boxes and movers, run a number of steps and then check which contacts were
 * reported. Objects made by the fixture carry a recorder pointing at the fixture's one log, so
 * lines from different objects stand there in the order the callbacks came. Stay callbacks are
 * only counted, which keeps the log to enters and exits.
 */
#pragma once
// The physics tests' scene: a fresh physics world at a fixed step, boxes and a
// kinematic mover that write every contact callback into one log.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/driver/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace TestSupport {

inline constexpr float kPhysicsStep = 0.02f;

// Writes every contact callback as "<object>.<call>:<other>".
struct ContactLog : engine::Behaviour {
    std::vector<std::string>* log = nullptr;
    std::function<void(ContactLog&, const std::string&)> onContact;
    // A mover "M" entering a trigger "T" gives "M.TriggerEnter:T". The line is stored before
    // onContact runs, so the hook already finds it in the log; with a null log the hook still
    // runs.
    void Note(const char* what, const engine::Component& other) {
        const std::string line = gameObject()->name() + "." + what + ":" + other.gameObject()->name();
        if (log) log->push_back(line);
        if (onContact) onContact(*this, line);
    }
    void OnTriggerEnter(engine::Component& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay(engine::Component&) override { ++stays; }
    void OnTriggerExit(engine::Component& o) override { Note("TriggerExit", o); }
    int stays = 0;
    void OnCollisionEnter(const engine::Collision& c) override {
        // Stored before Note, so an onContact hook can read the details of the collision it is
        // told about.
        lastEnter = c;
        Note("CollisionEnter", *c.collider);
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", *c.collider); }
    engine::Collision lastEnter;
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Physics::Reset();
        engine::Time::SetFixedDeltaTime(kPhysicsStep);
    }
    void TearDown() override { engine::Physics::Reset(); }

    // Has a collider but no Rigidbody, so a contact between two of these needs a body added to one
    // of them.
    engine::GameObject* Box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<engine::BoxCollider>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        go->AddComponent<ContactLog>()->log = &log;
        return go;
    }
    // A kinematic mover: contacts need a body on one side.
    engine::GameObject* Mover(const std::string& name, glm::vec3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        go->AddComponent<ContactLog>()->log = &log;
        return go;
    }
    // Matches the entire line, so the two sides of a contact, "A.TriggerEnter:B" and
    // "B.TriggerEnter:A", are counted separately.
    int Count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }
    // One frame lasts one fixed step: Steps(50) advances 1 second.
    void Steps(int n) { engine.RunFrames(n, kPhysicsStep); }

    engine::Engine engine;
    std::vector<std::string> log;
};

}  // namespace TestSupport
