/*
 * Connects an entity to the access component on its actor's scene object and serves graph UI nodes
 * through it. A node calls ProviderAccess, which finds or adds the provider on the entity, then
 * passes the returned access component to the lookup methods, which forward to it by id. A static
 * initialiser registers the object that answers the nodes.
 */
#include "ui/system/UIAccessProviderComponent.h"

#include <memory>

#include "components/view/BaseProviderComponent-inl.h"
#include "core/base/Exceptions.h"
#include "core/bridge/ActorExtentions.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "strategies/nodes/UINodeAccess.h"
#include "ui/system/UIAccess.h"
#include "ui/tweens/TweenSequencer.h"

namespace Components {

namespace {

// The UI layer's side of the graph UI nodes.
class UINodeAccess final : public Strategies::IUINodeAccess {
public:
    UIAccessMonoComponent* ProviderAccess(ZEMTFramework::Core::Entity* entity, bool addWhenMissing) override {
        if (!entity) throw ZEMTFramework::Core::InvalidOperationException("a UI node ran without an entity");
        auto* provider = entity->GetComponent<UIAccessProviderComponent>();
        // Only a caller that did not ask for adding gets this exception; for the others a provider
        // is made below.
        if (!provider && !addWhenMissing)
            throw ZEMTFramework::Core::InvalidOperationException("entity " + entity->GetID() +
                                                                 " has no UIAccessProviderComponent");
        if (!provider) {
            provider = entity->AddComponent<UIAccessProviderComponent>();
            // On an inited entity the provider is set up here, actor first because Init reads it.
            // On one not yet inited, access is still empty and Get below returns null.
            if (entity->IsInited()) {
                provider->SetActor(ZEMTFramework::Core::ActorExtentions::AsActor(entity));
                provider->Init();
            }
        }
        return provider->Get();
    }
    UIAccessMonoComponent* GetUIAccess(const UIAccessMonoComponent& a, int id) override { return a.GetUIAccess(id); }
    ZEMTFramework::Core::Actor* GetActor(const UIAccessMonoComponent& a, int id) override { return a.GetActor(id); }
    engine::Button* GetButton(const UIAccessMonoComponent& a, int id) override { return a.GetButton(id); }
    engine::Image* GetImage(const UIAccessMonoComponent& a, int id) override { return a.GetImage(id); }
    engine::RectTransform* GetRectTransform(const UIAccessMonoComponent& a, int id) override {
        return a.GetRectTransform(id);
    }
    engine::TextLabel* GetTextLabel(const UIAccessMonoComponent& a, int id) override { return a.GetTextLabel(id); }
    void PlayTweenScenario(ZEMTFramework::Engine::TweenSequencer& sequencer, int id,
                           std::function<void()> onComplete) override {
        sequencer.Play(id, std::move(onComplete));
    }
};

// This file is linked whenever the component is, which the generated tables
// make sure of, so the UI nodes always find their access.
const bool registered = [] {
    Strategies::IUINodeAccess::Register(std::make_shared<UINodeAccess>());
    return true;
}();

}  // namespace

void UIAccessProviderComponent::Init() {
    // A missing body or access component leaves access null, so whoever calls Get has to expect
    // null.
    engine::GameObject* body = ZEMTFramework::Core::ActorExtentions::LiveGameObject(actor);
    access = body ? body->GetComponent<UIAccessMonoComponent>() : nullptr;
}

UIAccessMonoComponent* UIAccessProviderComponent::Get() const { return access.Get(); }

void UIAccessProviderComponent::Set(UIAccessMonoComponent* value) { access = value; }

// Instantiated here, where the member bodies and the full UIAccessPrefabs type are both visible.
template class BaseProviderComponent<UIAccessPrefabs>;

}  // namespace Components
