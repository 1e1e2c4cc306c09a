/*
 * Supplies a reader that parses each form into a new predicate and gives its blueprint shared
 * ownership; PredicateForms' errors pass through to the caller.
 */
#include "strategies/predicates/QuestPredicateContent.h"

#include <memory>

#include "strategies/predicates/ObjectForms.h"

namespace Strategies {

Components::QuestPredicateReader QuestPredicatesFromContent() {
    return [](const nlohmann::json& form) -> std::shared_ptr<ZEMTFramework::Engine::PredicateBluePrint> {
        return std::make_shared<HeldPredicateBluePrint>(PredicateForms::Read(form));
    };
}

}  // namespace Strategies
