#pragma once
// The components of a quest entity (its identity, tags and rewards) and of
// the quest manager (the holder asset of its quests).
#include <memory>
#include <optional>
#include <vector>

#include "commands/records/QuestInfos.h"
#include "components/quests/QuestModel.h"
#include "core/Fwd.h"
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/types/AliveEntity.h"
#include "core/types/BaseComponent.h"
#include "engine/app/Addressables.h"
#include "engine/base/Task.h"

namespace Components {

ZEMT_DOC(Doc::Quests, "the data of a quest")
ZEMT_COMPONENT
class QuestInfoComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IValidate {
public:
    Components::QuestDataInfo QuestDataInfo;
    std::vector<RequiredQuest> RequiredQuestsForStart;

    // Every required quest names a known container; the first that does not
    // is logged ("we have invalid id ...").
    bool IsValid() override;
};

ZEMT_DOC(Doc::Quests, Doc::Tag, "marks a quest")
ZEMT_COMPONENT
class QuestTagComponent : public ZEMTFramework::Core::BaseComponent {};
// Finished, waiting for the player to claim it.
ZEMT_DOC(Doc::Quests, Doc::Tag, "marks a completed quest")
ZEMT_COMPONENT
class QuestCompletedTagComponent : public ZEMTFramework::Core::BaseComponent {};
ZEMT_DOC(Doc::Quests, Doc::Tag, "the quest is started by hand")
ZEMT_COMPONENT
class QuestManualStartTagComponent : public ZEMTFramework::Core::BaseComponent {};
// Lives for the current run only: left out when the active quests are saved.
ZEMT_DOC(Doc::Quests, Doc::Tag, "the quest lives for the current run only")
ZEMT_COMPONENT
class RunTimeQuestTagComponent : public ZEMTFramework::Core::BaseComponent {};

// The quests of the manager entity: set in code or content, or loaded
// through the asset reference on first use.
class BaseQuestsHolderComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IValidate {
public:
    // None until authored or set; an authored one may still lack an id.
    std::optional<engine::AssetReference> QuestsHolderBluePrintReference;
    std::shared_ptr<Components::QuestsHolderBluePrint> QuestsHolderBluePrint;

    // The holder at once when set, else after loading it (a failed load
    // fails the task). The load outlives the component safely.
    engine::Task<Components::QuestsHolderBluePrint*> GetQuestsHolder();
    void ChangeQuests(std::shared_ptr<Components::QuestsHolderBluePrint> holder) {
        QuestsHolderBluePrint = std::move(holder);
    }
    // The reference is there and has an asset id; warns, naming the
    // component, when there is none or it has no id.
    bool IsValid() override;

protected:
    virtual const char* HolderKind() const = 0;

private:
    struct Loaded {
        engine::AssetHandle<Components::QuestsHolderBluePrint> handle;
        Components::QuestsHolderBluePrint* holder = nullptr;
    };
    static engine::Task<Components::QuestsHolderBluePrint*> Load(std::shared_ptr<Loaded> loaded,
                                                                 engine::AssetReference reference);
    static engine::Task<Components::QuestsHolderBluePrint*> Ready(Components::QuestsHolderBluePrint* holder);
    std::shared_ptr<Loaded> loaded = std::make_shared<Loaded>();
};

// Content names the holder by its asset key:
// {"class": "QuestsHolderComponentBluePrint", "fields": {"QuestsHolderBluePrintReference": "MainQuests"}}.
ZEMT_DOC(Doc::Quests, "the quests of the entity")
ZEMT_COMPONENT
class QuestsHolderComponent : public BaseQuestsHolderComponent {
protected:
    const char* HolderKind() const override { return "QuestsHolderComponent"; }
};
ZEMT_DOC(Doc::Quests, Doc::DailyQuests, "the daily quests")
ZEMT_COMPONENT
class DailyQuestsHolderComponent : public BaseQuestsHolderComponent {
protected:
    const char* HolderKind() const override { return "DailyQuestsHolderComponent"; }
};

// State of the daily quest set; nothing drives it yet.
ZEMT_DOC(Doc::Quests, Doc::DailyQuests, "the state of the daily quests")
ZEMT_COMPONENT
class DailyQuestsStateComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::vector<int> ActiveStages;
    std::vector<int> ActiveGroups;
    std::vector<ZEMTFramework::Core::AliveEntity> ActiveQuests;
};

// The reward entities of a quest, built from `Rewards` when it initialises
// and destroyed with it.
ZEMT_DOC(Doc::Quests, "the rewards of the entity")
ZEMT_COMPONENT
class RewardsLocalHolderComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IDisposable {
public:
    std::vector<ZEMTFramework::Engine::EntityContainer*> Rewards;

    void Init() override;
    void AddReward(ZEMTFramework::Engine::EntityContainer* container);
    // A local ExecuteReward to every reward entity, in order.
    void ExecuteRewards(Entity* owner, Entity* target);
    void Dispose() override;
    const std::vector<ZEMTFramework::Core::AliveEntity>& RewardEntities() const { return rewards; }

private:
    std::vector<ZEMTFramework::Core::AliveEntity> rewards;
};

}  // namespace Components

namespace ZEMTFramework::Engine {
template <>
struct StoredFields<::Components::QuestsHolderComponent> {
    static const std::vector<StoredField<::Components::QuestsHolderComponent>>& Get();
};
}  // namespace ZEMTFramework::Engine
