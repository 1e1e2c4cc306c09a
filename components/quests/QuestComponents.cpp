/*
 * Checks quest data, gets a holder asset on demand and keeps a quest's reward entities from
 * creation to destruction. A holder set directly comes before one loaded earlier, and a load
 * starts only when both are missing. Reward entities are made from containers, receive commands
 * through ExecuteRewards and are given to their world for destruction in Dispose.
 */
#include "components/quests/QuestComponents.h"

#include "commands/CommandBus.h"
#include "commands/records/RewardCommands.h"
#include "commands/records/WorldCommands.h"
#include "core/blueprints/BluePrintFields.h"
#include "core/bridge/ActorExtentions.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World.h"
#include "engine/base/Log.h"

namespace Components {

using ZEMTFramework::Core::AliveEntity;

// A quest that requires no others passes.
bool QuestInfoComponent::IsValid() {
    for (const RequiredQuest& required : RequiredQuestsForStart)
        if (!required.IsValid()) {
            engine::Log::Error("we have invalid id " + std::to_string(required.QuestContainerIndex));
            return false;
        }
    return true;
}

bool BaseQuestsHolderComponent::IsValid() {
    if (!QuestsHolderBluePrintReference) {
        engine::Log::Warning(std::string("we dont have reference on ") + HolderKind());
        return false;
    }
    if (!QuestsHolderBluePrintReference->assetGUID.empty()) return true;
    engine::Log::Warning(std::string("we dont have valid asset reference on ") + HolderKind());
    return false;
}

engine::Task<Components::QuestsHolderBluePrint*> BaseQuestsHolderComponent::GetQuestsHolder() {
    if (QuestsHolderBluePrint) return Ready(QuestsHolderBluePrint.get());
    // The loaded holder is recorded only when a load ends, so calls made before that each go to
    // Load.
    if (loaded->holder) return Ready(loaded->holder);
    return Load(loaded, QuestsHolderBluePrintReference.value_or(engine::AssetReference{}));
}

engine::Task<Components::QuestsHolderBluePrint*> BaseQuestsHolderComponent::Ready(
    Components::QuestsHolderBluePrint* holder) {
    co_return holder;
}

// Static, with its state passed by value: the coroutine keeps its own share of `loaded` and its
// own reference, so it never touches the component after a suspension.
engine::Task<Components::QuestsHolderBluePrint*> BaseQuestsHolderComponent::Load(std::shared_ptr<Loaded> loaded,
                                                                                 engine::AssetReference reference) {
    engine::AssetHandle<Components::QuestsHolderBluePrint> handle =
        engine::Addressables::Current()->LoadAsync<Components::QuestsHolderBluePrint>(reference);
    Components::QuestsHolderBluePrint* holder = co_await handle;
    // The last load to finish wins; its handle keeps the asset loaded.
    loaded->handle = std::move(handle);
    loaded->holder = holder;
    co_return holder;
}

void RewardsLocalHolderComponent::Init() {
    rewards.clear();
    rewards.reserve(Rewards.size());
    for (ZEMTFramework::Engine::EntityContainer* container : Rewards) AddReward(container);
}

// The world comes from the owner, so without an owner nothing is added.
void RewardsLocalHolderComponent::AddReward(ZEMTFramework::Engine::EntityContainer* container) {
    Entity* owner = GetOwner();
    if (!container || !owner) return;
    Entity* reward = ZEMTFramework::Core::ActorExtentions::GetEntity(container, owner->GetWorld(), true);
    // Initialised before it enters the list, so ExecuteRewards does not meet a half-made reward.
    reward->Init();
    rewards.emplace_back(reward);
}

void RewardsLocalHolderComponent::ExecuteRewards(Entity* owner, Entity* target) {
    Commands::ExecuteReward command;
    command.Owner = owner;
    command.Target = target;
    for (const AliveEntity& reward : rewards)
        if (reward.IsAlive()) reward.Entity->Command(command);
}

void RewardsLocalHolderComponent::Dispose() {
    // At shutdown the entity manager may be gone first; the reward entities are then left alone.
    if (!ZEMTFramework::Core::EntityManager::IsAlive()) return;
    for (const AliveEntity& reward : rewards)
        if (reward.IsAlive() && reward.Entity->GetWorld())
            reward.Entity->GetWorld()->Command(Commands::DestroyEntityWorldCommand{.Entity = reward.Entity});
    // With the list empty, a second Dispose sends no commands.
    rewards.clear();
}

}  // namespace Components

namespace ZEMTFramework::Engine {

const FieldList<::Components::QuestsHolderComponent>& StoredFields<::Components::QuestsHolderComponent>::Get() {
    using ::Components::QuestsHolderComponent;
    // Built on the first call and shared afterwards. The setter always creates a reference, so an
    // empty key gives one that is present but has no id, which IsValid refuses.
    static const FieldList<QuestsHolderComponent> list{MakeField<QuestsHolderComponent, std::string>(
        "QuestsHolderBluePrintReference",
        [](const QuestsHolderComponent& c) {
            return c.QuestsHolderBluePrintReference ? c.QuestsHolderBluePrintReference->assetGUID : std::string();
        },
        [](QuestsHolderComponent& c, std::string key) {
            c.QuestsHolderBluePrintReference = engine::AssetReference{std::move(key)};
        })};
    return list;
}

}  // namespace ZEMTFramework::Engine
