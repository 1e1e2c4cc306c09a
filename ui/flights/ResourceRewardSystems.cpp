/*
 * Carries a reward from its payment to the number on screen through a chain of commands. One local
 * command becomes a world command per drop, which changes the player's counter and then starts the
 * drawing. The counter on the UI entity is changed by a different command, so the shown number can
 * trail the real one while particles are still flying. The label is written last and takes its
 * text from the UI entity's counter, so that counter has to change first.
 */
#include "ui/flights/ResourceRewardSystems.h"

#include <string>

#include "commands/CommandBus.h"
#include "components/base/EntityTags.h"
#include "components/counters/CountersHolderComponent.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/EntitiesFilter.h"
#include "ui/flights/ResourceRewardComponents.h"

namespace Systems {

using ZEMTFramework::Core::AliveEntity;
using ZEMTFramework::Core::Entity;

namespace {

// The "Text" access identifier's id, computed once.
int TextAccessId() {
    static const int id = Components::UIAccessIdentifier("Text").Id();
    return id;
}

bool Usable(Entity* entity) { return entity && entity->IsAlive() && !entity->IsDisposed(); }

Components::UIAccessMonoComponent* AccessOf(Entity* entity) {
    if (auto* provider = entity->GetComponent<Components::UIAccessProviderComponent>()) return provider->Get();
    return nullptr;
}

}  // namespace

// Scans the filter in order, so with two UI entities for one counter the first wins. A tag without
// a container reports id 0 and is therefore found when counterId is 0.
Entity* FindCounterUIEntity(ZEMTFramework::Core::World* world, int counterId) {
    if (!world) return nullptr;
    ZEMTFramework::Core::EntitiesFilter* filter = world->GetFilter<Components::CounterUITagComponent>();
    for (int i = 0; i < filter->Count(); ++i) {
        Entity* entity = (*filter)[i];
        auto* tag = entity ? entity->GetComponent<Components::CounterUITagComponent>() : nullptr;
        if (tag && tag->CounterId() == counterId) return entity;
    }
    return nullptr;
}

void ResourceDropRewardSystem::CommandReact(const Commands::ExecuteReward& command) {
    Entity* self = GetOwner();
    // Owner and target fall back to this entity independently, so a command with only one usable
    // entity keeps that one.
    const AliveEntity owner(Usable(command.Owner) ? command.Owner : self);
    const AliveEntity target(Usable(command.Target) ? command.Target : self);
    auto* reward = self->GetOrAddComponent<Components::ResourceDropRewardComponent>();
    // Copied: a reaction may change the drops while they are paid.
    const auto drops = reward->RewardDrops;
    for (const auto& drop : drops) {
        // A drop without an identifier still goes out, with 0 in place of the missing id.
        self->GetWorld()->Command(Commands::GlobalResourceRewardCommand{
            .From = owner,
            .To = target,
            .CounterID = drop.CounterIdentifierContainer ? drop.CounterIdentifierContainer->Id() : 0,
            .DrawRule = drop.DrawRulesIdentifier ? drop.DrawRulesIdentifier->Id() : 0,
            .Amount = drop.Amount});
    }
}

void GlobalCounterRewardSystem::CommandGlobalReact(const Commands::GlobalResourceRewardCommand& command) {
    ZEMTFramework::Core::World* world = GetOwner()->GetWorld();
    Components::PlayerTagComponent* player = nullptr;
    // Without a player the reward ends here: no counter changes and nothing is drawn.
    if (!world->TryGetSingleComponent(player) || !player || !player->GetOwner()) {
        ZEMTFramework::Core::ZEMTDebug::LogError("[GlobalCounterRewardSystem] no player for counter " +
                                                 std::to_string(command.CounterID));
        return;
    }
    auto* counters = player->GetOwner()->GetOrAddComponent<Components::CountersHolderComponent>();
    auto counter = counters->GetOrAddIntCounter(command.CounterID);
    // Both values are read from the counter around the change, so the draw command reports what
    // the counter held before and after it.
    const int previous = counter->Value();
    counter->ChangeValue(command.Amount);
    const int current = counter->Value();
    GetOwner()->GetOrAddComponent<Components::DrawRuleEntitiesHolderComponent>()->Draw(
        Commands::DrawGlobalResourceRewardCommand{
            .GlobalResourceRewardCommand = command, .PreviousValue = previous, .CurrentValue = current});
}

// The counter changed here is the one held by the UI entity. If no UI entity shows this id, the
// command has no effect and no follow-up is sent.
void GlobalUICountersSystem::CommandGlobalReact(const Commands::UpdateVisualRewardCounterCommand& command) {
    Entity* ui = FindCounterUIEntity(GetOwner()->GetWorld(), command.CounterID);
    if (!ui) return;
    auto counter = ui->GetOrAddComponent<Components::CountersHolderComponent>()->GetOrAddIntCounter(command.CounterID);
    const int old = counter->Value();
    counter->ChangeValue(command.Amount);
    // With the counter at 40 and an Amount of 5, the UI entity is told Value 45 and PreviousValue
    // 40.
    ui->Command(Commands::DiffCounterCommand<int>{
        .Id = command.CounterID, .Value = old + command.Amount, .PreviousValue = old, .MaxValue = 0});
    // Sent only after the change, because the reaction to it reads the new value back from the
    // counter.
    GetOwner()->Command(Commands::AfterUpdateVisualRewardCounterCommand{.Value = command});
}

// Looks the UI entity up again, since the command carries the counter id and not the entity. An
// entity without an access provider or a text label is left as it is.
void GlobalUICountersSystem::CommandReact(const Commands::AfterUpdateVisualRewardCounterCommand& command) {
    Entity* ui = FindCounterUIEntity(GetOwner()->GetWorld(), command.Value.CounterID);
    if (!ui) return;
    Components::UIAccessMonoComponent* access = AccessOf(ui);
    engine::TextLabel* label = access ? access->GetTextLabel(TextAccessId()) : nullptr;
    if (!label) return;
    int value = 0;
    ui->GetOrAddComponent<Components::CountersHolderComponent>()->TryGetValue(command.Value.CounterID, value);
    label->SetText(std::to_string(value));
}

}  // namespace Systems
