/*
 * Finds touching pairs of 2D colliders by testing them against one another each step, and turns
 * the difference from the last step into enter, stay and exit events. Colliders join in OnEnable
 * and leave in OnDisable or their destructor. Step measures body velocities, tests the pairs,
 * swaps in the new pair table and hands its events to Dispatch. The table, keyed by collider ids,
 * is the memory between steps, and its announced flag limits exits to pairs whose enter went out.
 * Callbacks can change the world during a dispatch, so events hold handles that are resolved at
 * delivery.
 */
#include "engine/physics/Physics2DWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/app/EngineCore.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The smaller id goes in the high half, so (7, 3) and (3, 7) give the same key. Remove splits the
// key again to find a collider's pairs.
std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t(a) << 32 | b) : (std::uint64_t(b) << 32 | a);
}

// Where two 2D colliders touch: a point and the normal from `b` towards `a`.
struct Touch {
    bool touching = false;
    glm::vec2 point{0.f}, normal{0.f};
};

glm::vec2 Direction(glm::vec2 d, glm::vec2 fallback) {
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Nearly coincident centres have no usable direction; the fallback avoids dividing by zero.
    return len > 1e-6f ? d / len : fallback;
}

// Circles that just meet count as touching. The point lies on b's rim: with a at x = 0, b at x = 3
// and both radii 2, the normal is (-1, 0) and the point is at x = 1.
Touch CircleCircle(glm::vec2 ca, float ra, glm::vec2 cb, float rb) {
    Touch t;
    const glm::vec2 d = ca - cb;
    if (d.x * d.x + d.y * d.y > (ra + rb) * (ra + rb)) return t;
    t.touching = true;
    t.normal = Direction(d, {0.f, 1.f});
    t.point = cb + t.normal * rb;
    return t;
}

// `a` is the circle; the normal points from the box to it.
Touch CircleBox(glm::vec2 c, float r, glm::vec2 bc, glm::vec2 half) {
    Touch t;
    // The clamp gives the box point nearest to the circle's centre, which is the centre itself
    // when that lies inside the box.
    const glm::vec2 nearest = glm::clamp(c, bc - half, bc + half);
    const glm::vec2 d = c - nearest;
    if (d.x * d.x + d.y * d.y > r * r) return t;
    t.touching = true;
    t.point = nearest;
    if (nearest != c) {
        t.normal = Direction(d, {0.f, 1.f});
    } else {
        // The centre is inside: out through the nearest side.
        const glm::vec2 rel = c - bc;
        // Distance from the centre to the nearer side on each axis. With half (2, 1) and rel (1.5,
        // 0.2) the gap is (0.5, 0.8), so the normal is (1, 0).
        const glm::vec2 gap = half - glm::abs(rel);
        t.normal = gap.x < gap.y ? glm::vec2(rel.x < 0 ? -1.f : 1.f, 0.f) : glm::vec2(0.f, rel.y < 0 ? -1.f : 1.f);
    }
    return t;
}

// Works on the rectangle the boxes share; a common edge is enough to touch. The normal takes the
// axis with the smaller overlap, y on a tie. Boxes of half size 1 at (0, 0) and (1.5, 0.5) share
// (0.5, -0.5) to (1, 1): the point is (0.75, 0.25), the overlap (0.5, 1.5) and the normal (-1, 0).
Touch BoxBox(glm::vec2 ca, glm::vec2 ha, glm::vec2 cb, glm::vec2 hb) {
    Touch t;
    const glm::vec2 lo = glm::max(ca - ha, cb - hb), hi = glm::min(ca + ha, cb + hb);
    if (lo.x > hi.x || lo.y > hi.y) return t;
    t.touching = true;
    t.point = (lo + hi) * 0.5f;
    const glm::vec2 overlap = hi - lo, d = ca - cb;
    t.normal = overlap.x < overlap.y ? glm::vec2(d.x < 0 ? -1.f : 1.f, 0.f) : glm::vec2(0.f, d.y < 0 ? -1.f : 1.f);
    return t;
}

Touch Between(const Collider2D& a, const Collider2D& b) {
    const auto* circleA = dynamic_cast<const CircleCollider2D*>(&a);
    const auto* circleB = dynamic_cast<const CircleCollider2D*>(&b);
    const auto* boxA = dynamic_cast<const BoxCollider2D*>(&a);
    const auto* boxB = dynamic_cast<const BoxCollider2D*>(&b);
    if (circleA && circleB)
        return CircleCircle(a.worldCenter(), circleA->worldRadius(), b.worldCenter(), circleB->worldRadius());
    if (circleA && boxB)
        return CircleBox(a.worldCenter(), circleA->worldRadius(), b.worldCenter(), boxB->worldHalfSize());
    if (boxA && circleB) {
        Touch t = CircleBox(b.worldCenter(), circleB->worldRadius(), a.worldCenter(), boxA->worldHalfSize());
        // CircleBox points from box to circle, which is from a to b here, so it is flipped to keep
        // the b towards a rule.
        t.normal = -t.normal;
        return t;
    }
    if (boxA && boxB) return BoxBox(a.worldCenter(), boxA->worldHalfSize(), b.worldCenter(), boxB->worldHalfSize());
    return {};
}

}  // namespace

// ---- colliders ----------------------------------------------------------------

Collider2D::~Collider2D() {
    // The derived shape is already gone at this point, so the pairs are dropped without telling
    // anyone.
    if (world_) world_->Remove(*this, false);
}

void Collider2D::OnEnable() {
    if (Physics2DWorld* world = Physics2DWorld::Current()) world->Add(*this);
}

void Collider2D::OnDisable() {
    // Uses the world it joined, not the current one, and does nothing if it never joined.
    if (world_) world_->Remove(*this, true);
}

glm::vec2 Collider2D::worldCenter() const {
    const glm::vec3 p = transform()->position();
    const glm::vec3 s = transform()->lossyScale();
    return glm::vec2(p.x, p.y) + offset * glm::vec2(s.x, s.y);
}

// Takes the nearest enabled body on this object or an ancestor; a disabled one is passed over and
// the search goes on upwards.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

float CircleCollider2D::worldRadius() const {
    const glm::vec3 s = transform()->lossyScale();
    // The larger axis keeps the shape a circle under uneven scale: radius 0.5 with scale (2, -3)
    // gives 1.5.
    return std::abs(radius) * std::max(std::abs(s.x), std::abs(s.y));
}

glm::vec2 BoxCollider2D::worldHalfSize() const {
    const glm::vec3 s = transform()->lossyScale();
    // size is the full extent, hence the half. Only scale is applied, so the box stays aligned to
    // the world axes, as the clamp and overlap tests expect.
    return glm::abs(size * glm::vec2(s.x, s.y)) * 0.5f;
}

bool CircleCollider2D::OverlapsCircle(const glm::vec2& point, float r) const {
    const float reach = worldRadius() + r;
    const glm::vec2 d = worldCenter() - point;
    return d.x * d.x + d.y * d.y <= reach * reach;
}

bool BoxCollider2D::OverlapsCircle(const glm::vec2& point, float r) const {
    const glm::vec2 half = worldHalfSize();
    const glm::vec2 c = worldCenter();
    const glm::vec2 nearest = glm::clamp(point, c - half, c + half);
    const glm::vec2 d = nearest - point;
    return d.x * d.x + d.y * d.y <= r * r;
}

// ---- the world ----------------------------------------------------------------

Physics2DWorld::~Physics2DWorld() {
    // Colliders may outlive the world; clearing the back pointer keeps their OnDisable or
    // destructor from calling into it.
    for (const Handle<Collider2D>& h : colliders_)
        if (Collider2D* c = h.GetEvenIfDestroyed()) c->world_ = nullptr;
}

Physics2DWorld* Physics2DWorld::Current() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? &world->world2D() : nullptr;
}

void Physics2DWorld::Add(Collider2D& collider) {
    if (collider.world_) return;
    collider.world_ = this;
    // A fresh id for each joining means a collider that was disabled and enabled again matches
    // none of its old pairs and gets new enters.
    collider.id_ = nextId_++;
    colliders_.emplace_back(&collider);
}

void Physics2DWorld::Remove(Collider2D& collider, bool sendExits) {
    if (collider.world_ != this) return;
    // Cleared before any callback runs, so a nested Remove returns at once and a Step dispatch
    // under way skips this collider's remaining events.
    collider.world_ = nullptr;
    std::erase_if(colliders_, [&](const Handle<Collider2D>& h) { return h.GetEvenIfDestroyed() == &collider; });
    // Exits are collected first and sent after the loop, since a callback may call Remove again
    // and change pairs_ under the iterator.
    std::vector<Event> exits;
    const std::uint32_t id = collider.id_;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (std::uint32_t(it->first >> 32) != id && std::uint32_t(it->first) != id) {
            ++it;
            continue;
        }
        if (sendExits && it->second.announced) {
            Event e;
            e.key = it->first;
            e.phase = ContactPhase::Exit;
            e.trigger = it->second.trigger;
            // Makes Dispatch accept colliders that are being destroyed or, like this one, no
            // longer belong to the world.
            e.leaving = true;
            e.a = it->second.a;
            e.b = it->second.b;
            if (Collider2D* a = e.a.GetEvenIfDestroyed()) e.bodyA = a->attachedRigidbody();
            if (Collider2D* b = e.b.GetEvenIfDestroyed()) e.bodyB = b->attachedRigidbody();
            exits.push_back(std::move(e));
        }
        it = pairs_.erase(it);
    }
    if (!exits.empty()) Dispatch(exits);
}

void Physics2DWorld::Step(float dt) {
    // Who takes part this step, with its body and centre, measured once.
    struct Entry {
        Collider2D* collider;
        Rigidbody2D* body;
    };
    std::vector<Entry> live;
    std::vector<Rigidbody2D*> bodies;
    for (const Handle<Collider2D>& h : colliders_) {
        Collider2D* c = h.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Rigidbody2D* rb = c->attachedRigidbody();
        live.push_back({c, rb});
        // A body shared by several colliders is listed once; measuring it twice would make the
        // second velocity zero, as lastPosition_ is already updated.
        if (rb && std::find(bodies.begin(), bodies.end(), rb) == bodies.end()) bodies.push_back(rb);
    }
    for (Rigidbody2D* rb : bodies) {
        const glm::vec3 p = rb->transform()->position();
        const glm::vec2 now(p.x, p.y);
        // Velocity comes from the change in position, so moving 0.1 in a 0.02 s step gives 5. The
        // first measurement has nothing to compare with and gives zero.
        rb->velocity_ = rb->measured_ && dt > 0.f ? (now - rb->lastPosition_) / dt : glm::vec2(0.f);
        rb->lastPosition_ = now;
        rb->measured_ = true;
    }

    std::unordered_map<std::uint64_t, Pair> now;
    std::vector<Event> events;
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            const Entry &a = live[i], &b = live[j];
            // At least one side needs a body, and parts of the same body or object never meet each
            // other.
            if (!a.body && !b.body) continue;
            if (a.body == b.body || a.collider->gameObject() == b.collider->gameObject()) continue;
            if (Physics2D::GetIgnoreLayerCollision(a.collider->gameObject()->layer(),
                                                   b.collider->gameObject()->layer()))
                continue;
            const bool trigger = a.collider->isTrigger || b.collider->isTrigger;
            const bool dynamic = (a.body && !a.body->isKinematic) || (b.body && !b.body->isKinematic);
            if (!trigger && !dynamic) continue;
            const Touch t = Between(*a.collider, *b.collider);
            if (!t.touching) continue;
            const std::uint64_t key = KeyOf(a.collider->id_, b.collider->id_);
            auto old = pairs_.find(key);
            // A pair whose enter was not delivered is not known, so it is sent as an enter again
            // rather than a stay.
            const bool known = old != pairs_.end() && old->second.announced;
            now.emplace(key, Pair{a.collider, b.collider, trigger, known});
            Event e;
            e.key = key;
            e.phase = known ? ContactPhase::Stay : ContactPhase::Enter;
            e.trigger = trigger;
            e.a = a.collider;
            e.b = b.collider;
            e.bodyA = a.body;
            e.bodyB = b.body;
            if (!trigger) {
                const glm::vec2 va = a.body ? a.body->velocity_ : glm::vec2(0.f);
                const glm::vec2 vb = b.body ? b.body->velocity_ : glm::vec2(0.f);
                // Each side gets the other's velocity relative to its own: if a moves at (2, 0)
                // and b rests, a is told (-2, 0) and b (2, 0).
                e.forA.relativeVelocity = vb - va;
                e.forB.relativeVelocity = va - vb;
                e.forA.normal = t.normal;
                e.forB.normal = -t.normal;
                e.forA.contacts.push_back(t.point);
                e.forB.contacts.push_back(t.point);
            }
            events.push_back(std::move(e));
        }
    }
    // What is left in the old table no longer touches or lost a side. Pairs with a destroyed side
    // are carried over because Remove looks for them in pairs_ when it sends the exits.
    for (auto& [key, pair] : pairs_) {
        if (now.count(key)) continue;
        if (!pair.a || !pair.b) {
            // Destruction was asked for: the exit goes out as it leaves.
            now.emplace(key, pair);
            continue;
        }
        if (!pair.announced) continue;
        Event e;
        e.key = key;
        e.phase = ContactPhase::Exit;
        e.trigger = pair.trigger;
        e.a = pair.a;
        e.b = pair.b;
        e.bodyA = pair.a->attachedRigidbody();
        e.bodyB = pair.b->attachedRigidbody();
        events.push_back(std::move(e));
    }
    // The swap must come before the dispatch: Dispatch marks enters in the new table, and a Remove
    // from a callback must erase from it.
    pairs_.swap(now);
    Dispatch(events);
}

void Physics2DWorld::Dispatch(std::vector<Event>& list) {
    Scene& scene = engine_->scene();
    for (Event& e : list) {
        Collider2D* a = e.leaving ? e.a.GetEvenIfDestroyed() : e.a.Get();
        Collider2D* b = e.leaving ? e.b.GetEvenIfDestroyed() : e.b.Get();
        if (!a || !b) continue;
        // Left the world since the step (and sent its exits then).
        if (!e.leaving && (a->world_ != this || b->world_ != this)) continue;
        if (e.phase == ContactPhase::Enter) {
            // The pair is gone if a callback made a collider leave and join again under a new id.
            // Marking it announced before sending lets a Remove from inside the enter callback
            // send the matching exit.
            auto it = pairs_.find(e.key);
            if (it == pairs_.end()) continue;
            it->second.announced = true;
        }
        const Handle<Collider2D> ha = a, hb = b;
        // Sends to the collider's own object, then to its body's object if that is a different
        // one. The body is resolved after the first send, because that callback may have destroyed
        // it.
        auto tell = [&](Collider2D* self, const Handle<Rigidbody2D>& body, auto&& send) {
            GameObject* go = self->gameObject();
            send(go);
            Rigidbody2D* rb = e.leaving ? body.GetEvenIfDestroyed() : body.Get();
            if (rb && rb->gameObject() != go && (e.leaving || (ha && hb))) send(rb->gameObject());
        };
        if (e.trigger) {
            tell(a, e.bodyA, [&](GameObject* go) { scene.SendTrigger2D(go, e.phase, *b); });
            // If the first side's callback destroyed either collider, the other side is not told.
            // A leaving event still reaches both sides.
            if (!e.leaving && !(ha && hb)) continue;
            tell(b, e.bodyB, [&](GameObject* go) { scene.SendTrigger2D(go, e.phase, *a); });
        } else {
            // Seen from each receiver, collider and rigidbody are the other side's and
            // otherCollider is its own, so forA is filled from b and forB from a.
            e.forA.collider = b;
            e.forA.otherCollider = a;
            e.forA.gameObject = b->gameObject();
            e.forA.rigidbody = e.leaving ? e.bodyB.GetEvenIfDestroyed() : e.bodyB.Get();
            e.forB.collider = a;
            e.forB.otherCollider = b;
            e.forB.gameObject = a->gameObject();
            e.forB.rigidbody = e.leaving ? e.bodyA.GetEvenIfDestroyed() : e.bodyA.Get();
            tell(a, e.bodyA, [&](GameObject* go) { scene.SendCollision2D(go, e.phase, e.forA); });
            if (!e.leaving && !(ha && hb)) continue;
            tell(b, e.bodyB, [&](GameObject* go) { scene.SendCollision2D(go, e.phase, e.forB); });
        }
    }
}

}  // namespace engine
