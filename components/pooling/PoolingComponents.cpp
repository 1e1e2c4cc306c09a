/*
 * Implements the behaviours that sit on pooled views. Taking a view runs the start hooks found on
 * it, which restart effects, begin the timed return and refresh the collision actor; giving it
 * back runs the stop hooks. Effects and renderers are gathered once in Awake and kept as handles,
 * so parts destroyed later are skipped. Contact callbacks go straight to the entity's commands,
 * and are dropped while no living actor is known.
 */
#include <vector>

#include "commands/CommandBus.h"
#include "commands/records/CollisionCommands.h"
#include "components/pooling/CollisionProvider.h"
#include "components/pooling/EnableFxOnPoolingComponent.h"
#include "components/pooling/PoolViewWithRender.h"
#include "components/pooling/PoolableMonoComponent.h"
#include "components/pooling/RemoveToPoolAfterDelay.h"
#include "core/base/Exceptions.h"
#include "core/bridge/Actor.h"
#include "core/bridge/ActorExtentions.h"
#include "core/bridge/IViewPool.h"

namespace Components {

using ZEMTFramework::Core::Actor;
using ZEMTFramework::Core::ActorExtentions;

// ---- PoolViewWithRender ----------------------------------------------------

const engine::AssetReference& PoolViewWithRender::AssetReference() const {
    // An empty GUID would give the view no template to be filed under, so it is refused here, with
    // the object's name in the message to help find it.
    if (assetReference.assetGUID.empty())
        throw ZEMTFramework::Core::InvalidOperationException("this go doesnt have asset reference " +
                                                             (gameObject() ? gameObject()->name() : std::string()));
    return assetReference;
}

void PoolViewWithRender::Awake() {
    std::vector<engine::Renderer*> found;
    gameObject()->GetComponentsInChildren<engine::Renderer>(found, false);
    // The list is rebuilt from nothing, so a repeated call cannot enter a renderer twice.
    renderers.clear();
    for (engine::Renderer* r : found) renderers.emplace_back(r);
}

void PoolViewWithRender::SetRenderers(bool enabled) {
    for (auto& r : renderers)
        if (engine::Renderer* renderer = r.Get()) renderer->enabled = enabled;
}

// ---- PoolableMonoComponent -------------------------------------------------

void PoolableMonoComponent::StartView() {
    std::vector<IStartOnPooling*> hooks;
    gameObject()->GetComponentsInChildren<IStartOnPooling>(hooks, false);
    for (IStartOnPooling* hook : hooks) hook->StartOnPooling();
}

void PoolableMonoComponent::StopView() {
    std::vector<IStopOnPooling*> hooks;
    gameObject()->GetComponentsInChildren<IStopOnPooling>(hooks, false);
    for (IStopOnPooling* hook : hooks) hook->Stop();
}

// ---- EnableFxOnPoolingComponent --------------------------------------------

void EnableFxOnPoolingComponent::Awake() {
    // The object may have no clip player; the handle is then empty and the later Get checks skip
    // the clip.
    animationClip = engine::Handle<engine::Animation>(gameObject()->GetComponent<engine::Animation>());
    std::vector<engine::ParticleSystem*> found;
    gameObject()->GetComponentsInChildren<engine::ParticleSystem>(found, false);
    particleSystems.clear();
    for (engine::ParticleSystem* p : found) particleSystems.emplace_back(p);
}

void EnableFxOnPoolingComponent::PlayParticles() {
    for (auto& p : particleSystems)
        if (engine::ParticleSystem* particles = p.Get()) particles->Play();
}

void EnableFxOnPoolingComponent::StartOnPooling() {
    switch (objectsToEnable) {
        case ObjectsToEnable::ParticlesOnly: PlayParticles(); break;
        case ObjectsToEnable::ParticlesAndAnimationClip:
            PlayParticles();
            if (engine::Animation* clip = animationClip.Get()) clip->Play();
            break;
        case ObjectsToEnable::AnimationClipOnly:
            if (engine::Animation* clip = animationClip.Get()) clip->Play();
            break;
    }
}

// Stops the particles whatever objectsToEnable says, and leaves the clip alone.
void EnableFxOnPoolingComponent::Stop() {
    for (auto& p : particleSystems)
        if (engine::ParticleSystem* particles = p.Get()) particles->Stop();
}

// ---- RemoveToPoolAfterDelay ------------------------------------------------

void RemoveToPoolAfterDelay::StartOnPooling() { ReleaseLater(static_cast<int>(delay * 1000.f), ++takes).Forget(); }

// A member coroutine of the behaviour: its wait ends with the object.
engine::Task<> RemoveToPoolAfterDelay::ReleaseLater(int milliseconds, int take) {
    // The delay arrives as whole milliseconds, the fraction cut off: 1.2345 s becomes 1234 ms and
    // waits 1.234 s.
    co_await engine::Delay(milliseconds / 1000.0);
    // With a delay of 4 s, a view taken at 0 s and again at 2 s has two waits running. The one
    // ending at 4 s holds take 1 while takes is 2, so it quits; the one ending at 6 s matches and
    // releases the view.
    if (!alive || take != takes) co_return;
    // The worlds may have been torn down during the wait, so this is asked before any system is
    // looked up.
    if (!ZEMTFramework::Core::EntityManager::IsAlive()) co_return;
    auto* pooling = ZEMTFramework::Core::EntityManager::GetSingleSystem<ZEMTFramework::Core::IViewPool>(0);
    if (pooling) pooling->ReleaseView(gameObject());
}

// ---- CollisionProvider -----------------------------------------------------

Actor* CollisionProvider::GetActor() const { return static_cast<Actor*>(actor.Get()); }

// The one place that writes the handle. It accepts nothing but an Actor, which is what makes the
// static_cast in GetActor valid.
void CollisionProvider::SetActor(Actor* value) { actor = engine::Handle<engine::Object>(value); }

void CollisionProvider::FindActor() {
    // An actor that is set and whose object still lives is kept, so one assigned through SetActor
    // survives later takes from the pool.
    if (actor.Get()) {
        Actor* current = GetActor();
        if (current->gameObject() && engine::Object::IsAlive(current->gameObject())) return;
    }
    Actor* found = gameObject()->GetComponent<Actor>();
    if (!found) found = gameObject()->GetComponentInParent<Actor>();
    // Stores null when neither search finds an actor, which also drops a stale one.
    SetActor(found);
}

Actor* CollisionProvider::LiveActor() const {
    Actor* a = GetActor();
    // Checked at each callback, since the actor or its entity can go between two contacts.
    return ActorExtentions::IsAlive(a) ? a : nullptr;
}

void CollisionProvider::OnCollisionEnter(const engine::Collision& collision) {
    // The command points at the engine's own collision data, borrowed for this callback; a handler
    // that needs it later must copy what it wants.
    if (Actor* a = LiveActor()) a->Command(Commands::CollisionCommand{.Collision = &collision});
}
void CollisionProvider::OnCollisionExit(const engine::Collision& collision) {
    if (Actor* a = LiveActor()) a->Command(Commands::CollisionExitCommand{.Collision = &collision});
}
void CollisionProvider::OnTriggerEnter(engine::Component& other) {
    // When the other component is not a Collider the cast gives null and the command is still
    // sent, so handlers must expect a null Collider.
    if (Actor* a = LiveActor())
        a->Command(Commands::TriggerEnterCommand{.Collider = dynamic_cast<engine::Collider*>(&other)});
}
void CollisionProvider::OnTriggerExit(engine::Component& other) {
    if (Actor* a = LiveActor())
        a->Command(Commands::TriggerExitCommand{.Collider = dynamic_cast<engine::Collider*>(&other)});
}
void CollisionProvider::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (Actor* a = LiveActor()) a->Command(Commands::Collision2dCommand{.Collision = &collision});
}
void CollisionProvider::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (Actor* a = LiveActor()) a->Command(Commands::Collision2dExitCommand{.Collision = &collision});
}
void CollisionProvider::OnTriggerEnter2D(engine::Collider2D& other) {
    // The parameter is already a Collider2D, so unlike the 3D triggers this pointer is never null.
    if (Actor* a = LiveActor()) a->Command(Commands::Trigger2dEnterCommand{.Collider = &other});
}
void CollisionProvider::OnTriggerExit2D(engine::Collider2D& other) {
    if (Actor* a = LiveActor()) a->Command(Commands::Trigger2dExitCommand{.Collider = &other});
}

}  // namespace Components
