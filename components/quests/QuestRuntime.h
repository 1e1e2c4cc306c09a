#pragma once
// Building and retiring quest entities, and rebuilding the saved ones.
#include <vector>

#include "commands/records/QuestInfos.h"
#include "core/Fwd.h"
#include "core/types/AliveEntity.h"
#include "engine/base/Task.h"

namespace Components {

class QuestData;

// A quest entity filled from the container in the default world and
// initialised. A quest read from content (its data holds the container)
// also gets what its container cannot name before it initialises: its
// identity in the QuestInfoComponent, and its own predicates as the
// completion test of the component that receives them.
ZEMTFramework::Core::Entity* BuildQuestEntity(ZEMTFramework::Engine::EntityContainer* container,
                                              const QuestData* data = nullptr);
void DestroyQuestEndOfFrame(ZEMTFramework::Core::Entity* quest);
// Rebuilds the saved quests of the manager, one at a time, skipping those
// already active or starting. A saved stage or group index outside the
// holder, or a missing quest data, logs the error "we dont have quest
// container for index ..." and the next one is tried.
engine::Task<> RestoreQuests(ZEMTFramework::Core::AliveEntity manager, std::vector<QuestDataInfo> saved);

}  // namespace Components
