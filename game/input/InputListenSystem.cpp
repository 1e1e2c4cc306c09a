/*
 * Links the actions of an input asset to entity commands. InitSystem wraps each action that has an
 * identifier and subscribes to the wrapper's four events; PriorityUpdateLocal then drives the
 * wrappers. Each event handler packs the id and the callback context into its own command type and
 * sends it to the tagged entities of every world.
 */
#include "game/input/InputListenSystem.h"

#include <string>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "engine/input/InputActions.h"
#include "game/input/InputActionsComponent.h"
#include "game/input/InputTags.h"

namespace Systems {

using ZEMTFramework::Core::ZEMTDebug;

// The wrappers were given raw pointers to actions of the asset, so they are cleared while the
// asset is still held.
InputListenSystem::~InputListenSystem() { actions.clear(); }

void InputListenSystem::InitSystem() {
    Components::InputActionsComponent* component = nullptr;
    if (!GetOwner() || !GetOwner()->TryGetComponent(component) || !component->Actions()) {
        ZEMTDebug::LogError(std::string("[Input] no input actions on the input entity; no action is linked"));
        return;
    }
    // Sharing ownership keeps those action pointers valid even if the component is later given
    // another asset.
    asset = component->actions;
    if (asset->actionMaps().empty()) {
        ZEMTDebug::LogError("[Input] the input actions \"" + asset->name() + "\" have no action map");
        return;
    }
    engine::InputActionMap& map = *asset->actionMaps().front();
    map.Enable();
    for (const auto& action : map.actions()) {
        // The link is by name: an action without a settings row, or whose row has no identifier,
        // is skipped with a warning and the rest are still linked.
        const Components::InputActionSettings* settings = component->FindSettings(action->name());
        if (!settings || !settings->Identifier) {
            ZEMTDebug::LogWarning("[Input] action \"" + action->name() + "\" has no input identifier; not linked");
            continue;
        }
        action->Enable();
        auto updateable = std::make_unique<Game::UpdateableAction>(settings->Identifier->Id(), action.get());
        // The callbacks capture this, which holds because the system owns the wrappers and they
        // are destroyed with it.
        updateable->OnStart.Subscribe([this](int i, const engine::InputCallbackContext& c) { OnActionStart(i, c); });
        updateable->OnEnd.Subscribe([this](int i, const engine::InputCallbackContext& c) { OnActionEnd(i, c); });
        updateable->OnUpdate.Subscribe([this](int i, const engine::InputCallbackContext& c) { OnActionUpdate(i, c); });
        updateable->OnPerformed.Subscribe([this](int i, const engine::InputCallbackContext& c) { OnPerformed(i, c); });
        actions.push_back(std::move(updateable));
    }
}

void InputListenSystem::Dispose() {
    BaseSystem::Dispose();
    // Disposed wrappers stay in the list, so Actions() still returns them until destruction.
    for (auto& action : actions) action->Dispose();
}

void InputListenSystem::PriorityUpdateLocal() {
    for (auto& action : actions) action->UpdateAction();
}

template <typename T>
void InputListenSystem::SendCommandToAllListeners(const T& command) {
    using namespace ZEMTFramework::Core;
    if (!EntityManager::IsAlive()) return;
    // Built once, on the first call that gets past the check above, and shared by later calls for
    // the same command type.
    static const Filter tag = Filter::Get<Components::InputListenerTagComponent>();
    for (const auto& world : EntityManager::Worlds()) {
        if (!world) continue;
        EntitiesFilter* filter = world->GetFilter(tag);
        for (int i = 0; i < filter->Count(); ++i) {
            Entity* entity = (*filter)[i];
            if (entity && entity->IsAlive()) entity->Command(command);
        }
    }
}

// The template body is visible in this file alone, so a command type sent from elsewhere needs an
// instantiation here or it fails to link.
template void InputListenSystem::SendCommandToAllListeners(const Commands::InputStartedCommand&);
template void InputListenSystem::SendCommandToAllListeners(const Commands::InputCommand&);
template void InputListenSystem::SendCommandToAllListeners(const Commands::InputPerformedCommand&);
template void InputListenSystem::SendCommandToAllListeners(const Commands::InputEndedCommand&);

void InputListenSystem::OnActionStart(int index, const engine::InputCallbackContext& context) {
    // The command holds the address of the caller's context, not a copy. A receiver should read it
    // while handling the command and not keep the pointer.
    SendCommandToAllListeners(Commands::InputStartedCommand{.Index = index, .Context = &context});
}
void InputListenSystem::OnActionUpdate(int index, const engine::InputCallbackContext& context) {
    SendCommandToAllListeners(Commands::InputCommand{.Index = index, .Context = &context});
}
void InputListenSystem::OnPerformed(int index, const engine::InputCallbackContext& context) {
    SendCommandToAllListeners(Commands::InputPerformedCommand{.Index = index, .Context = &context});
}
void InputListenSystem::OnActionEnd(int index, const engine::InputCallbackContext& context) {
    SendCommandToAllListeners(Commands::InputEndedCommand{.Index = index, .Context = &context});
}

}  // namespace Systems
