/*
 * Saves and restores the two nodes whose data is an object, an action or a strategy, by turning it
 * into bytes. In fills the record from a node and Out rebuilds the node from the record, so the
 * two methods of a record must agree on the byte format.
 */
#include "strategies/nodes/ActionNodeResolvers.h"

#include <nlohmann/json.hpp>

#include "core/base/Exceptions.h"
#include "core/ecs/EntityManager.h"
#include "serialization/entities/ResolversMap.h"
#include "serialization/wire/MessagePackReader.h"
#include "strategies/predicates/ObjectForms.h"

namespace ZEMTFramework::Core {

ReactOnButtonByStrategyResolver ReactOnButtonByStrategyResolver::In(Strategies::ReactOnButtonByStrategy& node) {
    // The node keeps ownership; only a raw pointer is passed.
    StrategyOnClick =
        EntityManager::RequireResolversMap().SerializeCustom<Strategies::Strategy>(node.StrategyOnClick.get());
    return *this;
}

void ReactOnButtonByStrategyResolver::Out(Strategies::ReactOnButtonByStrategy& node) {
    node.StrategyOnClick =
        StrategyOnClick ? EntityManager::RequireResolversMap().Deserialize<Strategies::Strategy>(*StrategyOnClick)
                        : nullptr;
}

ExecuteActionNodeResolver ExecuteActionNodeResolver::In(Strategies::ExecuteActionNode& node) {
    IAction* action = node.ActionBluePrint ? node.ActionBluePrint->GetAction() : nullptr;
    if (action) Action = nlohmann::json::to_msgpack(Strategies::ActionForms::Write(*action));
    else Action.reset();
    return *this;
}

void ExecuteActionNodeResolver::Out(Strategies::ExecuteActionNode& node) {
    // Cleared first, so a record without an action also removes a blueprint the node already had.
    node.ActionBluePrint.reset();
    if (!Action) return;
    std::shared_ptr<IAction> action;
    // Bytes that don't parse and content that doesn't fit an action leave as the same exception
    // type, so a caller can handle both as one failed load.
    try {
        action = Strategies::ActionForms::Read(nlohmann::json::from_msgpack(*Action));
    } catch (const nlohmann::json::exception& e) {
        throw Serialize::MessagePackSerializationException(std::string("a saved action is not MessagePack: ") +
                                                           e.what());
    } catch (const Engine::ContentFieldError& e) {
        throw Serialize::MessagePackSerializationException("a saved action: " + e.Describe());
    }
    node.ActionBluePrint = std::make_shared<Strategies::HeldActionBluePrint>(std::move(action));
}

}  // namespace ZEMTFramework::Core
