/*
 * Copies the quest position list to and from the resolver, leaving the active sets and entity
 * handles alone.
 */
#include "components/QuestsStateComponent.h"

#include "serialization/resolvers/QuestsStateComponentResolver.h"

namespace Components {

void QuestsStateComponent::Save(ZEMTFramework::Core::QuestsStateComponentResolver& resolver) {
    resolver.QuestIndeces = QuestIndeces;
}

void QuestsStateComponent::Load(ZEMTFramework::Core::QuestsStateComponentResolver& resolver) {
    // Replaces the whole list.
    QuestIndeces = resolver.QuestIndeces;
}

}  // namespace Components
