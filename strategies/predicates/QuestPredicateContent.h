#pragma once
// The reader of the predicates a quests holder file names: each is a
// predicate's content form, held by a blueprint of its own.
#include "components/quests/QuestContent.h"

namespace Strategies {

Components::QuestPredicateReader QuestPredicatesFromContent();

}  // namespace Strategies
