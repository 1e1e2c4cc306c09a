// The physics world's contacts: gathered from Bullet's manifolds after each
// step, then dispatched to the behaviours from that snapshot.
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <unordered_map>

#include "engine/app/EngineCore.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Manifold points closer than this count as touching.
constexpr float kTouchDistance = 0.01f;

}  // namespace

// ---- contacts -----------------------------------------------------------------

void PhysicsWorld::Impl::Gather() {
    // This step's pairs are built beside `pairs` and swapped in at the end, because the loops
    // below still need last step's state to tell an Enter from a Stay and to find the Exits.
    std::unordered_map<detail::PairKey, detail::PairState, detail::PairKeyHash> now;
    // Holds positions in `events`, not pointers, since `events` may reallocate as it grows.
    std::unordered_map<detail::PairKey, std::size_t, detail::PairKeyHash> eventOf;  // this step's
    events.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // A manifold of a body may hold the points of several of its parts.
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // Bullet keeps points in a manifold for a while after the surfaces part. The distance
            // is negative in overlap, so -0.02 and 0.005 count as touching while 0.02 is skipped.
            if (p.getDistance() > kTouchDistance) continue;
            // The point's child index selects the collider when the body is a compound of several
            // parts, so each point of one manifold may belong to a different pair.
            auto* on0 = EntryOf(m->getBody0(), p.m_index0);
            auto* on1 = EntryOf(m->getBody1(), p.m_index1);
            if (on0 && on1 && !detail::LayersMeet(*on0, *on1)) {
                // Kept apart since the points were made: they must not hold
                // anything up any more.
                m->clearManifold();
                break;
            }
            if (!on0 || !on1 || !on0->handle || !on1->handle || detail::Together(*on0, *on1)) continue;
            // Told in joining order, whatever the manifold's.
            auto* a = on0->id < on1->id ? on0 : on1;
            auto* b = a == on0 ? on1 : on0;
            const bool trigger = a->trigger || b->trigger;
            // A trigger pair needs at least one moving side. A solid pair needs a dynamic side and
            // no character, so kinematic against static is left out, and so is a character against
            // a dynamic body.
            if (trigger ? !(a->moving() || b->moving())
                        : !(a->role == detail::Role::Dynamic || b->role == detail::Role::Dynamic) ||
                              a->role == detail::Role::Character || b->role == detail::Role::Character)
                continue;
            // The smaller id comes first, so a pair gets the same key each step even if Bullet
            // swaps the two bodies.
            const detail::PairKey key(a->id, b->id);
            auto found = eventOf.find(key);
            // The pair's first touching point creates its event; later points, from this or
            // another manifold, are added to that same event. `announced` is carried over from
            // last step and set only in Dispatch, so an Enter that was not dispatched is raised as
            // Enter again, not as Stay.
            if (found == eventOf.end()) {
                auto old = pairs.find(key);
                detail::PairState state{a->handle,   b->handle, a->attached,
                                        b->attached, trigger,   old != pairs.end() && old->second.announced};
                detail::ContactEvent ev;
                ev.phase = state.announced ? ContactPhase::Stay : ContactPhase::Enter;
                ev.trigger = trigger;
                ev.key = key;
                ev.a = a->handle;
                ev.b = b->handle;
                ev.bodyA = a->attached;
                ev.bodyB = b->attached;
                if (!trigger) {
                    // Each side gets the other's velocity as seen from itself: with a at (1,0,0)
                    // and b at rest, a is given (-1,0,0) and b (1,0,0).
                    const glm::vec3 va = VelocityOf(*a), vb = VelocityOf(*b);
                    ev.forA.relativeVelocity = vb - va;
                    ev.forB.relativeVelocity = va - vb;
                }
                now.emplace(key, state);
                found = eventOf.emplace(key, events.size()).first;
                events.push_back(std::move(ev));
            }
            // Taken only after the push_back above, which could have left an earlier reference
            // dangling.
            detail::ContactEvent& ev = events[found->second];
            if (ev.trigger) continue;
            glm::vec3 n = ToGlm(p.m_normalWorldOnB);  // from body 1 towards body 0
            // From here on n points from b towards a, whichever of them was body 0.
            if (a != on0) n = -n;
            Collider* ca = a->collider;
            Collider* cb = b->collider;
            const glm::vec3 at = ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            ev.forA.contacts.push_back({at, n, p.getDistance(), ca, cb});
            ev.forB.contacts.push_back({at, -n, p.getDistance(), cb, ca});
            // Summed over the pair's points and opposite for the two sides: two points of impulse
            // 2 along (0,1,0) give a (0,4,0) and b (0,-4,0).
            ev.forA.impulse += n * p.getAppliedImpulse();
            ev.forB.impulse -= n * p.getAppliedImpulse();
        }
    }
    // Pairs known from the last step that had no accepted point in this one have ended.
    for (auto& [key, state] : pairs) {
        if (now.count(key)) continue;
        if (!state.a || !state.b) {
            // Destruction was asked for: the exit goes out as it leaves.
            now.emplace(key, state);
            continue;
        }
        // A pair whose Enter was not dispatched ends silently, so no listener gets an Exit without
        // an Enter.
        if (!state.announced) continue;
        detail::ContactEvent ev;
        ev.phase = ContactPhase::Exit;
        ev.trigger = state.trigger;
        ev.key = key;
        ev.a = state.a;
        ev.b = state.b;
        ev.bodyA = state.bodyA;
        ev.bodyB = state.bodyB;
        events.push_back(std::move(ev));
    }
    pairs.swap(now);
}

// Sends each event to both sides. Receivers may destroy objects or change the world while the list
// is walked, so colliders and bodies are looked up through handles just before use. A leaving
// event also accepts destroyed objects, as it reports their departure.
void PhysicsWorld::Impl::Dispatch(std::vector<detail::ContactEvent>& list) {
    Scene& scene = engine->scene();
    for (detail::ContactEvent& ev : list) {
        Collider* a = ev.leaving ? ev.a.GetEvenIfDestroyed() : ev.a.Get();
        Collider* b = ev.leaving ? ev.b.GetEvenIfDestroyed() : ev.b.Get();
        // Gone, or out of the world, since the step (that sent its exits).
        if (!a || !b) continue;
        // Destroy clears `entry_`, so a null here means the collider has lost its simulation
        // object since the event was gathered.
        if (!ev.leaving && (!a->entry_ || !b->entry_)) continue;
        if (ev.phase == ContactPhase::Enter) {
            // An Enter is dropped when its pair is no longer tracked. The mark is set before
            // anything is sent, so the next Gather sees the pair as announced whatever the
            // receivers do.
            auto it = pairs.find(ev.key);
            if (it == pairs.end()) continue;
            it->second.announced = true;
        }
        // Tested again after each send, because the receiver just called may have destroyed either
        // collider.
        const Handle<Collider> ha = a, hb = b;
        // Each side hears it on the collider's object and, when a body on
        // another object moves it, there too.
        auto tell = [&](Collider* self, const Handle<Rigidbody>& body, auto&& send) {
            GameObject* go = self->gameObject();
            send(go);
            Rigidbody* rb = ev.leaving ? body.GetEvenIfDestroyed() : body.Get();
            if (rb && rb->gameObject() != go && (ev.leaving || (ha && hb))) send(rb->gameObject());
        };
        if (ev.trigger) {
            tell(a, ev.bodyA, [&](GameObject* go) { scene.SendTrigger(go, ev.phase, *b); });
            if (!ev.leaving && !(ha && hb)) continue;
            tell(b, ev.bodyB, [&](GameObject* go) { scene.SendTrigger(go, ev.phase, *a); });
        } else {
            // Each side's record describes the other one: forA, sent to a's objects, names b with
            // its object and body.
            ev.forA.collider = b;
            ev.forA.gameObject = b->gameObject();
            ev.forB.collider = a;
            ev.forB.gameObject = a->gameObject();
            ev.forA.rigidbody = ev.leaving ? ev.bodyB.GetEvenIfDestroyed() : ev.bodyB.Get();
            ev.forB.rigidbody = ev.leaving ? ev.bodyA.GetEvenIfDestroyed() : ev.bodyA.Get();
            tell(a, ev.bodyA, [&](GameObject* go) { scene.SendCollision(go, ev.phase, ev.forA); });
            if (!ev.leaving && !(ha && hb)) continue;
            tell(b, ev.bodyB, [&](GameObject* go) { scene.SendCollision(go, ev.phase, ev.forB); });
        }
    }
}

bool PhysicsWorld::Impl::Accepts(const detail::PhysicsEntry* e, int layerMask, bool hitTriggers) {
    if (!e || !e->handle) return false;
    if (e->trigger && !hitTriggers) return false;
    const int layer = e->collider->gameObject()->layer();
    // The range test keeps the shift defined, and the unsigned cast lets a mask of -1 accept all
    // 32 layers. With mask 8, layer 3 passes (8 >> 3 is 1) and layer 2 does not (8 >> 2 is 2,
    // whose low bit is 0).
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

}  // namespace engine
